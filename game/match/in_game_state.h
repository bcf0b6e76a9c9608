#pragma once

#include "engine/content/data_asset.h"
#include "engine/scene/event.h"
#include "game/layer.h"

namespace game {

/// Where the match stands. Components hear its changes with `Listen`.
class InGameState : public DataAsset {
public:
    enum class StateEnum { IDLE, MATCHMAKING, INTRO, CAM_INTRO_SWITCH, PLAYING, END_GAME, END_GAME_COMPLETED };
    using Listener = Callback<StateEnum>;

    static void Describe(Type<InGameState>& type);

    StateEnum State() const { return _stateEnum; }
    bool IsPlaying() const { return _stateEnum == StateEnum::PLAYING; }
    /// A listener may set it again; that change is heard to its end before the rest of the listeners hear this one.
    void SetState(StateEnum state);

    void AddEventListener(Listener listener) { _ludexAction.AddListener(std::move(listener)); }
    void RemoveEventListener(const Listener& listener) { _ludexAction.RemoveListener(listener); }

private:
    StateEnum _stateEnum = StateEnum::IDLE;
    Event<StateEnum> _ludexAction;
};

void Describe(EnumType<InGameState::StateEnum>& type);

}  // namespace game
