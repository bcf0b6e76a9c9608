#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

/// A target and a method. Two are equal when both are equal, and calling one whose target is gone does nothing.
///
///     Callback<int> a{this, &Hero::OnHit};                                      // takes the arguments, or none
///     Callback<int> b{this, [bonus](Hero& self, int n) { self.Heal(n + bonus); }};  // in place of capturing `this`
///     Callback<int> c = [](int n) { ... };                                      // no target: it never expires
///
/// One made from a capturing lambda equals only its own copies. A callback converts to a `std::function`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F, class C>
    requires std::is_function_v<F> Callback(T* target, F C::*method)
        : _owner(Ref<T>(target).Handle()), _target(static_cast<C*>(target)), _expires(true) {
        Keep(method);
        _call = [](const Callback& self, Args... args) {
            Call(self.template Kept<F C::*>(), *static_cast<C*>(self._target), std::forward<Args>(args)...);
        };
    }

    template <class T, class F>
    requires std::is_class_v<F> Callback(T* target, F function)
        : _owner(Ref<T>(target).Handle()),
          _target(target),
          _closure(std::make_shared<F>(std::move(function))),
          _expires(true) {
        _call = [](const Callback& self, Args... args) {
            // The call may overwrite this callback.
            const auto closure = std::static_pointer_cast<F>(self._closure);
            Call(*closure, *static_cast<T*>(self._target), std::forward<Args>(args)...);
        };
    }

    template <class T, class F>
    Callback(const Ref<T>& target, F function) : Callback(&*target, std::move(function)) {}

    template <class F>
    requires(!std::same_as<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Keep(function);
            _call = [](const Callback& self, Args... args) { self.template Kept<F>()(std::forward<Args>(args)...); };
        } else {
            _closure = std::make_shared<F>(std::move(function));
            _call = [](const Callback& self, Args... args) {
                const auto closure = std::static_pointer_cast<F>(self._closure);
                (*closure)(std::forward<Args>(args)...);
            };
        }
    }

    /// False when unset or when the target is gone.
    explicit operator bool() const { return _call && (!_expires || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (*this) _call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return _owner == other._owner && _target == other._target && _function == other._function &&
               _closure == other._closure;
    }

private:
    template <class F, class T>
    static void Call(F&& function, T& target, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<F&, T&, Args...>) {
            std::invoke(function, target, std::forward<Args>(args)...);
        } else {
            std::invoke(function, target);
        }
    }

    template <class Pointer>
    void Keep(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _function);
        std::memcpy(_function.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Kept() const {
        Pointer pointer;
        std::memcpy(&pointer, _function.data(), sizeof pointer);
        return pointer;
    }

    void (*_call)(const Callback&, Args...) = nullptr;
    ObjectHandle _owner;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _function{};
    std::shared_ptr<void> _closure;
    bool _expires = false;
};

}  // namespace engine
