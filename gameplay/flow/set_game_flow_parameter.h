/*
 * Declares a flow button that carries one parameter id, a type and a value slot for each kind of
 * value.
 */
#pragma once

#include "gameplay/flow/flow_button.h"
#include "gameplay/flow/game_flow_parameter.h"

namespace gameplay {

/// Sets a parameter of the flow.
class SetGameFlowParameter : public FlowButton {
public:
    static void Describe(Type<SetGameFlowParameter>& described);

private:
    void Apply(GameFlow& flow) const override;

    GameFlowParameterId parameterId;
    // Selects which of the values below is sent; Trigger uses none of them.
    GameFlowParameterType type = GameFlowParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

}  // namespace gameplay
