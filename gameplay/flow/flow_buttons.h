#pragma once

#include "engine/ui/button.h"
#include "gameplay/flow/game_flow_parameter.h"

namespace gameplay {

class GameFlow;

/// While enabled, does something to the flow when the button beside it is clicked.
class FlowButton : public Component {
protected:
    void OnCreated() override { _button = GetComponent<Button>(); }
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void Apply(GameFlow& flow) const = 0;

private:
    void OnClick() const;

    Ref<Button> _button;
};

/// Sets a parameter of the flow.
class SetGameFlowParameter : public FlowButton {
public:
    static void Describe(Type<SetGameFlowParameter>& described);

private:
    void Apply(GameFlow& flow) const override;

    GameFlowParameterId parameterId;
    GameFlowParameterType type = GameFlowParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

/// Forces the flow into a state.
class SetGameStateButton : public FlowButton {
public:
    static void Describe(Type<SetGameStateButton>& type);

private:
    void Apply(GameFlow& flow) const override;

    int gameStateId = 0;
};

}  // namespace gameplay
