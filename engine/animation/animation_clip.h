#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/tween/tween_ease.h"

namespace engine {

/// Where a part stands relative to its parent.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// One value of one scene object that a clip can drive.
struct AnimatedProperty {
    enum class Kind { POSITION, ROTATION, SCALE, ACTIVE, ENABLED, MEMBER };

    /// From the animator's scene object, which is "".
    std::string path;
    Kind kind = Kind::POSITION;
    /// For `ENABLED` and `MEMBER`.
    const TypeInfo* component = nullptr;
    /// For `MEMBER`, one of the two.
    const FieldInfo* field = nullptr;
    const PropertyInfo* property = nullptr;

    const ValueType& GetValueType() const;

    bool operator==(const AnimatedProperty&) const = default;
};

/// The keys of one property. Whatever its type, a value is held as up to four numbers.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value;
        /// Of the way from the key before.
        TweenEase ease = TweenEase::LINEAR;
    };

    AnimatedProperty target;
    /// In order of time, and never empty.
    std::vector<Key> keys;
    /// The values are added to the one at rest.
    bool relative = false;

    /// Constant before the first key and after the last. A rotation comes as Euler angles, so that two keys can be a
    /// full turn apart.
    Vec4 Sample(float time) const;
};

/// A call to a registered method at one moment of a clip.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string method;
    /// A path from the animator. The method is looked for on that object's components, and then above it.
    std::string target;
};

/// Keyframed movement of a tree of parts, and of their registered members. docs/animation.md has the format.
class AnimationClip : public DataAsset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// In seconds.
    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    std::span<const AnimationTrack> Tracks() const { return _tracks; }
    /// In order of time.
    std::span<const AnimationEvent> Events() const { return events; }

    /// The pose of the part at `path` after playing for `seconds`: wrapped if the clip loops, held at its end if not.
    /// It needs no scene, so that a model can be baked from it.
    LocalPose SamplePose(std::string_view path, float seconds, const LocalPose& rest) const;

protected:
    void OnLoaded() override;

private:
    /// Left at 0, it becomes the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// For the keys that name none.
    TweenEase ease = TweenEase::IN_OUT;
    /// By path, then by property.
    NamedList<NamedList<JsonValue>> tracks;
    std::vector<AnimationEvent> events;

    std::vector<AnimationTrack> _tracks;
};

}  // namespace engine
