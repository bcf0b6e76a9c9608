/*
 * Runs an action and, on each reported failure, schedules it again after a longer wait until a
 * limit is reached.
 */
#include "core/toolkit/exponential_back_off.h"

namespace core {

ExponentialBackOff::ExponentialBackOff(Callback<int> actionToRepeat, float intitialTimeToWait, float multiplicator,
                                       int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition) {
    Reset();
}

void ExponentialBackOff::Start() {
    Reset();
    _hasSucceded = false;
    // Comes last because the action may report its result before returning.
    Attempt();
}

void ExponentialBackOff::Failed() {
    _hasSucceded = false;
    ++_nbRepeated;
    if (_maximumRepetition != UNLIMITED && _nbRepeated >= _maximumRepetition) {
        _hasFailed = true;
        return;
    }
    CancelRetry();
    // The wait is used before it grows: with 1 second, a factor of 2 and a limit of 3, retries
    // wait 1 and 2 seconds and the third failure gives up.
    _currentSequence = Sequence::Create().AddDelay(_currentDelay).AddAction({this, &ExponentialBackOff::Attempt});
    _currentSequence.Run();
    _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
    _hasSucceded = true;
    _hasFailed = false;
    _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
    CancelRetry();
    Succeded();
    _nbRepeated = 0;
}

void ExponentialBackOff::CancelRetry() {
    if (_currentSequence.IsRunning()) _currentSequence.StopNow();
}

}  // namespace core
