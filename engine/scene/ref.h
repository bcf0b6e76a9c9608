#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/object.h"

namespace engine {

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

/// A weak reference to an `Object`, or to an interface that one implements. It tests false when unset or destroyed,
/// and following it then throws. It stays usable as a key after its target is gone, and orders by age.
/// `T` may be incomplete wherever a `Ref` is only held, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            _handle = target->Handle();
        } else {
            _handle = dynamic_cast<const Object&>(*target).Handle();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.Handle()) {}

    explicit operator bool() const { return _handle.IsAlive(); }
    /// Null when unset or destroyed. Do not keep it.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive()) [[unlikely]]
            ThrowDeadReference(typeid(T*), WasSet());
        return _target;
    }

    /// Unset when the target is gone or is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// True also when the target has since been destroyed.
    bool WasSet() const { return _handle.generation != 0; }
    ObjectHandle Handle() const { return _handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.Handle();
    }
    bool operator==(const Object* other) const { return other ? _handle == other->Handle() : !*this; }
    auto operator<=>(const Ref& other) const { return _handle <=> other._handle; }

private:
    T* _target = nullptr;
    ObjectHandle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine

/// The order of a hashed container must never affect play: use `std::map` or a vector where it is walked.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Handle().generation; }
};
