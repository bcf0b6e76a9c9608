#pragma once

#include <span>
#include <string>

#include "engine/scene/event.h"
#include "engine/types/type.h"
#include "gameplay/layer.h"

namespace gameplay {

enum class GameFlowParameterType { Float, Int, Bool, Trigger };
void Describe(EnumType<GameFlowParameterType>& type);

/// A parameter's id: the `NameHash` of its name. Content may write either.
struct GameFlowParameterId {
    operator int() const { return value; }

    int value = 0;
};

/// A named value that the flow's transitions test.
class GameFlowParameter {
public:
    static void Describe(Type<GameFlowParameter>& type);

    GameFlowParameter() = default;
    GameFlowParameter(std::string name, GameFlowParameterType type) : _name(std::move(name)), _type(type) {}

    /// (old id, new id)
    static Event<int, int>& OnNameChanged();

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    int Id() const;
    GameFlowParameterType GetType() const { return _type; }

    float ValueFloat() const { return _valueFloat; }
    void SetValueFloat(float value) { _valueFloat = value; }
    int ValueInt() const { return _valueInt; }
    void SetValueInt(int value) { _valueInt = value; }
    /// A trigger's too.
    bool ValueBool() const { return _valueBool; }
    void SetValueBool(bool value) { _valueBool = value; }

    std::string ToString() const;

private:
    std::string _name;
    GameFlowParameterType _type = GameFlowParameterType::Float;
    float _valueFloat = 0;
    int _valueInt = 0;
    bool _valueBool = false;
};

/// Null when no parameter has that id.
GameFlowParameter* FindParameter(std::span<GameFlowParameter> parameters, int id);

}  // namespace gameplay

template <>
struct engine::ValueCodec<gameplay::GameFlowParameterId> {
    static std::string Name() { return "GameFlowParameterId"; }
    static void Read(gameplay::GameFlowParameterId& id, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(gameplay::GameFlowParameterId id) { return id.value; }
};
