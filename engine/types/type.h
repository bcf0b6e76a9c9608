#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/types/field_limits.h"
#include "engine/types/value_type.h"

namespace engine {

/// The half of `Type<T>` that does not depend on `T`.
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

protected:
    using Pointer = MemberInfo::Pointer;

    template <class P>
    static Pointer Pack(P pointer) {
        static_assert(sizeof pointer <= sizeof(Pointer));
        Pointer bytes{};
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
        return bytes;
    }
    template <class P>
    static P Unpack(const Pointer& bytes) {
        P pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    void AddBase(const TypeInfo& base, void* (*upcast)(void*));
    MemberInfo& AddField(const char* name, const ValueType& type, Link link, Pointer pointer,
                         decltype(FieldInfo::locate) locate);
    PropertyInfo& AddProperty(const char* name, const ValueType& type);
    MethodInfo& AddMethod(const char* name);

    TypeInfo& _info;
};

/// States once what a type is called and what it holds. Content, copying, records in JSON, services by name and the
/// in-game editor all follow from it.
///
///     void Spinner::Describe(Type<Spinner>& type) {
///         type.Name("Utils.Spinner").Field("_speed", &Spinner::_speed).Method("Stop", &Spinner::Stop);
///     }
///
/// Anything after a member is a mark on it.
template <class T>
class Type : TypeBuilder {
public:
    using TypeBuilder::TypeBuilder;

    Type& Name(std::string_view fullName) {
        _info.name = fullName;
        return *this;
    }

    /// A base class, whose members are inherited, or an interface. `Component` and `DataAsset` go without saying.
    template <class B>
    Type& Base() {
        AddBase(TypeOf<B>(), [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
        return *this;
    }

    /// For a class template: the name that all its instances share.
    Type& Generic(std::string_view templateName) {
        _info.genericName = templateName;
        return *this;
    }

    /// Lower runs first, in every hook. The default is 0.
    Type& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }

    /// A scene object with this component is, with everything below it, where `Sibling` fields are looked for.
    Type& SiblingScope() {
        _info.isSiblingScope = true;
        return *this;
    }

    template <class M>
    Type& Mark(M mark) {
        _info.marks.emplace_back(std::move(mark));
        return *this;
    }

    /// Content may set it, and copies carry it.
    template <class V, class C, class... Marks>
    Type& Field(const char* name, V C::*field, Marks... marks) {
        return LinkedField(name, field, Link::NONE, marks...);
    }
    /// Left unset, it gets the one asset of its type, if there is one.
    template <class A, class C>
    Type& Inject(const char* name, Ref<A> C::*field) {
        return LinkedField(name, field, Link::INJECT);
    }
    /// Left unset, it gets the one other component of its type on the same scene object, or else in the same scope.
    template <class A, class C>
    Type& Sibling(const char* name, Ref<A> C::*field) {
        return LinkedField(name, field, Link::SIBLING);
    }
    /// Left unset, it gets the nearest component of its type on the same scene object or above it.
    template <class A, class C>
    Type& Ancestor(const char* name, Ref<A> C::*field) {
        return LinkedField(name, field, Link::ANCESTOR);
    }
    /// Only the in-game editor sees it.
    template <class V, class... Marks>
    Type& StaticField(const char* name, V* variable, Marks... marks) {
        MemberInfo& member = AddField(name, ValueTypeOf<V>(), Link::NONE, Pack(variable),
                                      [](const Pointer& bytes, void*) -> void* { return Unpack<V*>(bytes); });
        member.isStatic = true;
        return With(member, marks...);
    }

    /// For the in-game editor and for animation clips. The functions are methods or static; `setter` may be null.
    template <class Getter, class Setter, class... Marks>
    Type& Property(const char* name, Getter getter, Setter setter, Marks... marks) {
        using V = std::remove_cvref_t<decltype(Call(getter, nullptr))>;
        PropertyInfo& property = AddProperty(name, ValueTypeOf<V>());
        property.isStatic = !std::is_member_pointer_v<Getter>;
        property.getter = Pack(getter);
        property.get = [](const Pointer& bytes, void* instance) {
            return Box<V>(Call(Unpack<Getter>(bytes), instance));
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.setter = Pack(setter);
            property.set = &CallBoxed<Setter, V>;
        }
        return With(property, marks...);
    }

    /// Buttons, clip events and the in-game editor may call it. It may be static.
    template <class F, class... Marks>
    Type& Method(const char* name, F function, Marks... marks) {
        MethodInfo& method = AddMethod(name);
        method.isStatic = !std::is_member_pointer_v<F>;
        method.pointer = Pack(function);
        [&]<class... P>(List<P...>) {
            method.parameters = {&ValueTypeOf<P>()...};
            method.call = &CallBoxed<F, P...>;
        }(decltype(ParametersOf(function))());
        return With(method, marks...);
    }

private:
    template <class...>
    struct List {};
    template <class R, class C, class... P>
    static List<std::remove_cvref_t<P>...> ParametersOf(R (C::*)(P...));
    template <class R, class C, class... P>
    static List<std::remove_cvref_t<P>...> ParametersOf(R (C::*)(P...) const);
    template <class R, class... P>
    static List<std::remove_cvref_t<P>...> ParametersOf(R (*)(P...));

    template <class F, class... P>
    static decltype(auto) Call(F function, [[maybe_unused]] void* instance, P&&... arguments) {
        if constexpr (std::is_member_pointer_v<F>) {
            return (static_cast<T*>(instance)->*function)(std::forward<P>(arguments)...);
        } else {
            return function(std::forward<P>(arguments)...);
        }
    }

    template <class F, class... P>
    static void CallBoxed(const Pointer& bytes, void* instance, [[maybe_unused]] std::span<const std::any> arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (void)Call(Unpack<F>(bytes), instance, Unbox<P>(arguments[I])...);
        }
        (std::index_sequence_for<P...>());
    }

    template <class V, class C, class... Marks>
    Type& LinkedField(const char* name, V C::*field, Link link, Marks... marks) {
        const auto locate = [](const Pointer& bytes, void* instance) -> void* {
            return &(static_cast<T*>(instance)->*Unpack<V C::*>(bytes));
        };
        return With(AddField(name, ValueTypeOf<V>(), link, Pack(field), locate), marks...);
    }

    template <class... Marks>
    Type& With([[maybe_unused]] MemberInfo& member, Marks... marks) {
        (member.marks.emplace_back(std::move(marks)), ...);
        return *this;
    }
};

/// Gives an undescribed type its C++ name, and a component or an asset its implied base.
void CompleteType(TypeInfo& info, void* (*toComponent)(void*), void* (*toAsset)(void*));

template <class T, class B>
constexpr auto UpcastTo() -> void* (*)(void*) {
    if constexpr (std::is_convertible_v<T*, B*> && !std::is_same_v<T, B>) {
        return [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    } else {
        return nullptr;
    }
}

template <class T>
void BuildType(TypeInfo& info) {
    info.cppType = &typeid(T);
    if constexpr (std::is_default_constructible_v<T>) {
        info.construct = []() -> void* { return new T(); };
        info.destruct = [](void* instance) { std::default_delete<T>()(static_cast<T*>(instance)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info.asObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
        info.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (Described<T>) {
        Type<T> type(info);
        T::Describe(type);
    }
    CompleteType(info, UpcastTo<T, Component>(), UpcastTo<T, DataAsset>());
}

}  // namespace engine
