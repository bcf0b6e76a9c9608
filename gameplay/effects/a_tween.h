#pragma once

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A change over scaled time that the `TweenerSequencer` steps once a frame. Make one with `std::make_shared` and
/// `Start` it; the sequencer keeps it until it ends. One whose object is destroyed ends without completing.
class ATween : public std::enable_shared_from_this<ATween> {
public:
    enum class STATE { IDLE, STARTED, COMPLETED };

    struct TweenParams {};

    struct TimedTweenParams : TweenParams {
        static void Describe(Type<TimedTweenParams>& type);

        float duration = 0;
    };

    virtual ~ATween() = default;

    STATE State() const { return _state; }
    /// Negative: it never ends by itself.
    virtual float Duration() const = 0;
    float SpentTime() const;
    /// Not clamped.
    float TimeCoef() const { return SpentTime() / Duration(); }

    /// A running one is left alone. A completed one runs again, from the values that it was made with.
    void Start();
    /// The frame in which the time is up completes it, in place of a last step.
    void Update(float deltaTime);
    void Complete();
    /// Without `complete`, it stays where it is.
    void Kill(bool complete);

protected:
    ATween(Ref<Object> subject, Callback<> completeCallback);

    virtual void DoUpdate(float deltaTime) = 0;
    virtual void DoComplete() {}

private:
    friend class TweenerSequencer;

    Ref<Object> _subject;
    Callback<> _completeCallback;
    STATE _state = STATE::IDLE;
    double _startTime = 0;
    bool _listed = false;
};

}  // namespace gameplay
