#pragma once

#include "core/toolkit/sequence.h"

namespace core {

/// Retries an operation after growing waits of game time. Each attempt reports `Succeded` or `Failed`.
/// A retry that is still waiting ends with this object. Main thread only.
class ExponentialBackOff : public Object {
public:
    static constexpr int UNLIMITED = -1;

    /// The action gets the number of failures so far. It is given up at `maximumRepetition` failures.
    ExponentialBackOff(Callback<int> actionToRepeat, float intitialTimeToWait, float multiplicator,
                       int maximumRepetition);

    /// Makes the first attempt inside the call.
    void Start();
    void Failed();
    void Succeded();
    /// Cancels a waiting retry, and forgets the failures.
    void Reset();

    int RepetitionIndex() const { return _nbRepeated; }
    bool HasFailed() const { return _hasFailed; }
    /// Also before the first attempt.
    bool HasSucceded() const { return _hasSucceded; }
    bool IsPending() const { return !_hasSucceded && !_hasFailed; }
    float CurrentDelay() const { return _currentDelay; }

private:
    void Attempt() { _actionToRepeat(_nbRepeated); }
    void CancelRetry();

    Callback<int> _actionToRepeat;
    float _initialTimeToWait;
    float _multiplicator;
    int _maximumRepetition;

    float _currentDelay = 0;
    int _nbRepeated = 0;
    bool _hasSucceded = true;
    bool _hasFailed = false;
    Sequence _currentSequence;
};

}  // namespace core
