/*
 * Reads calls from JSON, copies them and runs them. `Read` resolves the target and finds the
 * method once, and checks the arguments against the event's, so a wrong call fails on loading and
 * not when the event fires. `Invoke` then only chooses which arguments to pass.
 */
#include "engine/types/bindable_event.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace engine {

namespace {

// The target itself comes first, then its components in order; the first that has the method gets
// the call.
Object& OwnerOfMethod(Object& target, std::string_view method) {
    if (target.GetType().FindMethod(method)) return target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            if (component->GetType().FindMethod(method)) return *component;
        }
    }
    throw FormatError(fmt::format("{} has no method \"{}\"", target.Path(), method));
}

bool Accepts(const ValueType* parameter, const ValueType* offered) {
    // Two types that both have a `target` fit each other, whatever those targets are.
    return *parameter->cppType == *offered->cppType || (parameter->target && offered->target);
}

}  // namespace

BoundCall BoundCall::Read(const JsonValue& json, ValueReader& reader, std::span<const ValueType* const> offered) {
    // A misspelt key throws instead of being ignored; "//" is let through.
    for (const auto& [key, value] : json.AsMembers()) {
        if (key != "target" && key != "method" && key != "argument" && key != "//") {
            throw FormatError(fmt::format("a call has no \"{}\"", key));
        }
    }
    if (!json["target"].IsText() || !json["method"].IsText()) throw FormatError("a call needs a target and a method");
    const std::string& name = json["method"].AsText();

    BoundCall call;
    call.target = OwnerOfMethod(*reader.Resolve(json["target"], TypeOf<Object>()), name);
    call.method = call.target->GetType().FindMethod(name);
    const auto& parameters = call.method->parameters;
    // A fixed argument needs exactly one parameter, and the event's own are then not compared.
    // Without one, the method must take nothing or all that is offered.
    if (const JsonValue* argument = json.Find("argument")) {
        if (parameters.size() != 1) throw FormatError(name + " does not take one argument");
        call.argument = parameters[0]->readBoxed(*argument, reader);
    } else if (!parameters.empty() && !std::ranges::equal(parameters, offered, Accepts)) {
        throw FormatError(name + " does not take this event's arguments");
    }
    return call;
}

BoundCall BoundCall::CopiedBy(const CopyMap& map) const {
    BoundCall copy = *this;
    CopyValue(copy.target, target, map);
    // The pointer form of `any_cast` gives null for any other type; such an argument stays as
    // `*this` was copied.
    if (const auto* object = std::any_cast<Ref<Object>>(&argument)) {
        CopyValue(std::any_cast<Ref<Object>&>(copy.argument), *object, map);
    }
    return copy;
}

void BoundCall::Invoke(std::span<const std::any> offered) const {
    if (!target) return;
    // Passes the event's arguments, the one fixed argument, or an empty span.
    method->Invoke(target.Get(), TakesOffered() ? offered : std::span(&argument, argument.has_value() ? 1 : 0));
}

std::vector<BoundCall> ReadBoundCalls(const JsonValue& json, ValueReader& reader,
                                      std::span<const ValueType* const> offered) {
    std::vector<BoundCall> calls;
    for (const JsonValue& item : json.AsArray()) calls.push_back(BoundCall::Read(item, reader, offered));
    return calls;
}

}  // namespace engine
