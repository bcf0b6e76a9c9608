/*
 * Each button turns a click into one call on the current `GameFlow`: the base class listens while
 * enabled and looks the flow up at the click, and the subclass decides in `Apply` what to do with
 * it. Setting a parameter only has the transitions checked in the flow's next `LateUpdate`, while
 * setting a state tries to move at once.
 */
#include "gameplay/flow/flow_buttons.h"

#include "engine/system/log.h"
#include "gameplay/flow/game_flow.h"

namespace gameplay {

void FlowButton::OnActivated() {
    if (_button) _button->onClick.AddListener({this, &FlowButton::OnClick});
}

void FlowButton::OnDeactivated() {
    if (_button) _button->onClick.RemoveListener({this, &FlowButton::OnClick});
}

void FlowButton::OnClick() const {
    if (const Ref<GameFlow> flow = GameFlow::Instance()) Apply(*flow);
}

void SetGameFlowParameter::Describe(Type<SetGameFlowParameter>& described) {
    described.Name("Tarvex.GameFlowNS.UI.SetGameFlowParameter")
        .Field("parameterId", &SetGameFlowParameter::parameterId)
        .Field("type", &SetGameFlowParameter::type)
        .Field("floatValue", &SetGameFlowParameter::floatValue)
        .Field("intValue", &SetGameFlowParameter::intValue)
        .Field("boolValue", &SetGameFlowParameter::boolValue);
}

void SetGameFlowParameter::Apply(GameFlow& flow) const {
    // `type` picks the one value field that counts; a trigger uses none. Each case returns, so the
    // warning is reached only by a value outside these four.
    switch (type) {
        case GameFlowParameterType::Float: return flow.SetFloat(parameterId.value, floatValue);
        case GameFlowParameterType::Int: return flow.SetInt(parameterId.value, intValue);
        case GameFlowParameterType::Bool: return flow.SetBool(parameterId.value, boolValue);
        case GameFlowParameterType::Trigger: return flow.SetTrigger(parameterId.value);
    }
    Log::Warning("[SetGameFlowParameter] GameFlowParameterType " + EnumName(type) + " is not supported!");
}

void SetGameStateButton::Describe(Type<SetGameStateButton>& type) {
    type.Name("Tarvex.GameFlowNS.UI.SetGameStateButton").Field("gameStateId", &SetGameStateButton::gameStateId);
}

void SetGameStateButton::Apply(GameFlow& flow) const { flow.SetState(gameStateId); }

}  // namespace gameplay
