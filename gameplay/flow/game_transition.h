#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "gameplay/flow/game_flow_node.h"
#include "gameplay/flow/game_flow_parameter.h"

namespace gameplay {

class GameState;

enum class GameTransitionConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };
void Describe(EnumType<GameTransitionConditionMode>& type);

/// A test of one parameter of the flow. A trigger is tested as `If`, whatever the mode says.
struct GameTransitionCondition {
    static void Describe(Type<GameTransitionCondition>& type);

    GameFlowParameterId _parameterId;
    GameTransitionConditionMode _mode = GameTransitionConditionMode::If;
    float _threshold = 0;
};

/// Leads to a state when all its conditions hold. Without conditions it can only be forced.
class GameTransition : public GameFlowNode {
public:
    using Mode = GameTransitionConditionMode;

    static void Describe(Type<GameTransition>& type);

    /// When it says yes, it has used up the triggers that it tested.
    bool ShouldTrigger(std::span<GameFlowParameter> parameters) const;
    bool ForceTrigger(int stateId) const;
    /// Warns when it leads nowhere.
    Ref<GameState> Target() const;

    /// A mode that does not suit the kind of value logs an error and does not hold.
    bool CheckCondition(float value, float threshold, Mode mode) const;
    bool CheckCondition(int value, int threshold, Mode mode) const;
    bool CheckCondition(bool value, Mode mode) const;

private:
    bool Holds(const GameTransitionCondition& condition, const GameFlowParameter& parameter) const;
    bool Refuse(Mode mode, std::string_view kind) const;

    Ref<GameState> output;
    std::vector<GameTransitionCondition> _conditions;
};

}  // namespace gameplay
