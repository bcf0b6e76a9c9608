#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/transform.h"
#include "engine/tween/tween_ease.h"

namespace engine {

struct RunningTween;
template <class T>
class TweenOf;

/// Names a sequence of timed changes to one object, without keeping it alive. It plays by itself in scaled time, from
/// the next `FrameStep::TWEENS` on, and dies with its target. Where two change the same value, the younger shows.
///
///     _bump.Kill();
///     _bump = Tween::On(GetTransform()).Scale(rest * 1.2f, 0.03f).Scale(rest, 0.07f);
///     Tween::On(_group).Fade(1, 0.2f).Wait(1).Fade(0, 0.2f).OnComplete({this, &Toast::Close});
///     Tween::On(_rect).To(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, Vec2(200), 0.1f);
class Tween {
public:
    static constexpr int FOREVER = -1;

    /// Starts an empty sequence. The steps added to it play one after another.
    template <class T>
    static TweenOf<T> On(const Ref<T>& target) {
        return On(*target);
    }
    template <std::derived_from<Object> T>
    static TweenOf<T> On(T& target) {
        return TweenOf<T>(Start(target), target);
    }

    static void KillAll(const Ref<Object>& target);

    /// Stops where it is, without completing. Does nothing once it has ended.
    void Kill() const;
    bool IsPlaying() const;

protected:
    /// `apply` gets the share of the way, and always 1 before the next step begins.
    void Append(float seconds, TweenEase ease, std::function<void(float)> apply) const;
    void SetDelay(float seconds) const;
    void SetLoops(int plays) const;
    void SetCompletion(Callback<> completed) const;

private:
    static Tween Start(Object& target);

    std::weak_ptr<RunningTween> _running;
};

/// A `Tween` that is being put together. Each step starts from the value that it finds when its turn first comes; one
/// of no length just sets its value.
template <class T>
class TweenOf : public Tween {
public:
    /// Any number, vector, colour or rotation. `get` and `set` are methods of the target, or functions that take it.
    template <class V, class Get, class Set>
    TweenOf To(Get get, Set set, V end, float seconds, TweenEase ease = TweenEase::OUT) const {
        Append(seconds, ease, [target = _target, get, set, end, start = std::optional<V>()](float way) mutable {
            if (!start) start = std::invoke(get, *target);
            std::invoke(set, *target, way == 1 ? end : Between(*start, end, way));
        });
        return *this;
    }

    // For a transform.
    TweenOf Scale(const Vec3& scale, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&Transform::LocalScale, &Transform::SetLocalScale, scale, seconds, ease);
    }
    TweenOf Move(const Vec3& position, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&Transform::Position, &Transform::SetPosition, position, seconds, ease);
    }
    TweenOf LocalMove(const Vec3& position, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds, ease);
    }
    /// To those Euler angles, the short way round.
    TweenOf LocalRotate(const Vec3& degrees, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(degrees), seconds, ease);
    }

    /// For anything with `Alpha` and `SetAlpha`.
    TweenOf Fade(float alpha, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&T::Alpha, &T::SetAlpha, alpha, seconds, ease);
    }

    /// For anything with `GetColor` and `SetColor`.
    TweenOf Tint(const Color& color, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&T::GetColor, &T::SetColor, color, seconds, ease);
    }
    // For a UI rectangle.
    TweenOf AnchoredMove(const Vec2& position, float seconds, TweenEase ease = TweenEase::OUT) const {
        return To(&T::AnchoredPosition, &T::SetAnchoredPosition, position, seconds, ease);
    }

    /// A step in which nothing changes.
    TweenOf Wait(float seconds) const {
        Append(seconds, TweenEase::LINEAR, {});
        return *this;
    }
    /// Before the first play only.
    TweenOf Delay(float seconds) const {
        SetDelay(seconds);
        return *this;
    }
    /// How often it plays in all, or `FOREVER`. It always plays once.
    TweenOf Loops(int plays) const {
        SetLoops(plays);
        return *this;
    }
    TweenOf OnComplete(Callback<> completed) const {
        SetCompletion(std::move(completed));
        return *this;
    }

private:
    friend class Tween;

    TweenOf(Tween tween, T& target) : Tween(std::move(tween)), _target(target) {}

    template <class V>
    static V Between(const V& from, const V& to, float way) {
        if constexpr (std::same_as<V, Quat>) {
            return glm::slerp(from, to, way);
        } else {
            return LerpUnclamped(from, to, way);
        }
    }

    Ref<T> _target;
};

}  // namespace engine
