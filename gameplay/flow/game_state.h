#pragma once

#include <span>
#include <vector>

#include "engine/scene/event.h"
#include "gameplay/flow/game_flow_node.h"
#include "gameplay/flow/game_flow_parameter.h"

namespace gameplay {

class GameTransition;

/// One screen of the game.
class GameState : public GameFlowNode {
public:
    static void Describe(Type<GameState>& type);

    void Enable() const { onEnable.Invoke(); }
    void Disable() const { onDisable.Invoke(); }

    /// Through the first transition that fires. Later ones are not asked.
    Ref<GameState> GetNextState(std::span<GameFlowParameter> parameters) const;
    /// That state, if a transition leads there, whatever its conditions.
    Ref<GameState> ForceNextState(int stateId) const;

    Event<> onEnable;
    Event<> onDisable;

private:
    /// In the order in which they are tried.
    std::vector<Ref<GameTransition>> output;
};

}  // namespace gameplay
