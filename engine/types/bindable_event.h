#pragma once

#include <array>

#include "engine/scene/event.h"
#include "engine/types/type.h"

namespace engine {

/// A call that content describes: {"target": "@../Menu:PanelUI", "method": "Show"}, with an "argument" if the method
/// should get a fixed one. The target may also be an asset, or a scene object one of whose components has the method.
struct BoundCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    std::any argument;

    /// `offered` are the types of the arguments that `Invoke` will be given.
    static BoundCall Read(const JsonValue& json, ValueReader& reader, std::span<const ValueType* const> offered = {});
    BoundCall CopiedBy(const CopyMap& map) const;

    bool TakesOffered() const { return !argument.has_value() && !method->parameters.empty(); }
    /// Does nothing once the target is gone.
    void Invoke(std::span<const std::any> offered = {}) const;
};

/// An event that content can wire to registered methods, as a list of `BoundCall`s. Those run before the listeners
/// added in code, and only they are carried over into a copy.
template <class... Args>
class BindableEvent : public Event<Args...> {
public:
    void Invoke(Args... args) const {
        for (const BoundCall& call : _bound) {
            if (call.TakesOffered()) {
                const std::array<std::any, sizeof...(Args)> boxed{Box<std::remove_cvref_t<Args>>(args)...};
                call.Invoke(boxed);
            } else {
                call.Invoke();
            }
        }
        Event<Args...>::Invoke(args...);
    }

private:
    friend struct ValueCodec<BindableEvent>;

    std::vector<BoundCall> _bound;
};

std::vector<BoundCall> ReadBoundCalls(const JsonValue& json, ValueReader& reader,
                                      std::span<const ValueType* const> offered);

template <class... Args>
struct ValueCodec<BindableEvent<Args...>> {
    using Value = BindableEvent<Args...>;

    static std::string Name() { return "Event"; }
    static void Read(Value& event, const JsonValue& json, ValueReader& reader) {
        const std::array<const ValueType*, sizeof...(Args)> offered{&ValueTypeOf<std::remove_cvref_t<Args>>()...};
        event._bound = ReadBoundCalls(json, reader, offered);
    }
    static JsonValue Write(const Value&) { return {}; }
    static void Copy(Value& to, const Value& from, const CopyMap& map) {
        to._bound.clear();
        for (const BoundCall& call : from._bound) to._bound.push_back(call.CopiedBy(map));
    }
};

}  // namespace engine
