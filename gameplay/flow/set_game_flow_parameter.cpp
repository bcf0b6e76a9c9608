/*
 * Writes one preset value into the flow when the button is applied. The type field selects both
 * the setter and the value field that goes with it, and the other value fields are ignored.
 */
#include "gameplay/flow/set_game_flow_parameter.h"

#include "engine/system/log.h"
#include "gameplay/flow/game_flow.h"

namespace gameplay {

void SetGameFlowParameter::Describe(Type<SetGameFlowParameter>& described) {
    described.Name("Tarvex.GameFlowNS.UI.SetGameFlowParameter")
        .Field("parameterId", &SetGameFlowParameter::parameterId)
        .Field("type", &SetGameFlowParameter::type)
        .Field("floatValue", &SetGameFlowParameter::floatValue)
        .Field("intValue", &SetGameFlowParameter::intValue)
        .Field("boolValue", &SetGameFlowParameter::boolValue);
}

void SetGameFlowParameter::Apply(GameFlow& flow) const {
    switch (type) {
        case GameFlowParameterType::Float: return flow.SetFloat(parameterId.value, floatValue);
        case GameFlowParameterType::Int: return flow.SetInt(parameterId.value, intValue);
        case GameFlowParameterType::Bool: return flow.SetBool(parameterId.value, boolValue);
        case GameFlowParameterType::Trigger: return flow.SetTrigger(parameterId.value);
    }
    // The four listed types return above, so this is reached only when type holds a number outside
    // the enum, for example after a cast.
    Log::Warning("[SetGameFlowParameter] GameFlowParameterType " + EnumName(type) + " is not supported!");
}

}  // namespace gameplay
