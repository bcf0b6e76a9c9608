/*
 * Queues callers as promises and resolves them in order of arrival from a single Drain coroutine.
 * The flag waitingForInit is set while Drain runs, so Pass starts no second one and sends
 * newcomers to the back of the queue.
 */
#include "analytics/center/provider_init_queue.h"

namespace analytics {
namespace {

constexpr double PAUSE_AFTER_RELEASE = 0.001;

}  // namespace

Promise<> ProviderInitQueue::Pass() {
    if (!_state->waitingForInit && _state->isOpen()) return Promise<>::Resolved();
    const Promise<> waiter = _state->initWaitQueue.emplace_back();
    if (!_state->waitingForInit) Drain(_state);
    return waiter;
}

Task<> ProviderInitQueue::Drain(std::shared_ptr<State> state) {
    state->waitingForInit = true;
    while (!state->initWaitQueue.empty()) {
        // Asked before every release, because a reset may close the gate again.
        if (!state->isOpen()) {
            co_await Delay(state->pollSeconds);
            continue;
        }
        const Promise<> waiter = state->initWaitQueue.front();
        state->initWaitQueue.pop_front();
        waiter.Resolve();
        // The flag stays set during this pause even when the queue is empty, so a caller arriving
        // now is queued and served by the next round.
        co_await Delay(PAUSE_AFTER_RELEASE);
    }
    state->waitingForInit = false;
}

}  // namespace analytics
