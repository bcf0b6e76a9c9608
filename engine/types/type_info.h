#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class CopyMap;
class ValueReader;

/// Marks are plain structs of any type, attached to a type or a member in its `Describe`.
struct Marked {
    std::vector<std::any> marks;

    template <class Mark>
    const Mark* FindMark() const {
        for (const std::any& mark : marks) {
            if (const auto* found = std::any_cast<Mark>(&mark)) return found;
        }
        return nullptr;
    }
};

struct EnumInfo {
    struct Enumerator {
        std::string name;
        std::int64_t value;
    };

    std::string name;
    std::vector<Enumerator> enumerators;

    /// The number as text when no enumerator has it.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view enumerator) const;
};

/// How any enumeration is boxed.
struct EnumValue {
    const EnumInfo* type = nullptr;
    std::int64_t value = 0;
};

/// What can be done with a value of one C++ type without knowing it. A boxed value is a `std::any` that holds the
/// value itself, except that every reference is boxed as a `Ref<Object>` and every enumeration as an `EnumValue`.
struct ValueType {
    const std::type_info* cppType = nullptr;
    /// "int", "float", "string", "Vec3", "List<int>", or the registered name.
    std::string (*name)() = nullptr;

    /// Throws `FormatError`.
    void (*read)(void* value, const JsonValue& json, ValueReader& reader) = nullptr;
    JsonValue (*write)(const void* value) = nullptr;
    void (*copy)(void* to, const void* from, const CopyMap& map) = nullptr;
    std::any (*box)(const void* value) = nullptr;
    /// Throws `ArgumentError` for a box of another type.
    void (*unbox)(void* value, const std::any& boxed) = nullptr;
    std::any (*readBoxed)(const JsonValue& json, ValueReader& reader) = nullptr;

    // At most one of these is set: for an enumeration, a reference, a list.
    const EnumInfo& (*enumeration)() = nullptr;
    const TypeInfo& (*target)() = nullptr;
    const ValueType* element = nullptr;
};

/// How the loader fills a reference that the content leaves unset.
enum class Link { NONE, INJECT, SIBLING, ANCESTOR };

/// In every member, `instance` points at an object of the type that declares the member (see `TypeInfo::Upcast`),
/// and is ignored when the member is static.
struct MemberInfo : Marked {
    /// The bytes of a pointer to a member or a function.
    using Pointer = std::array<std::uintptr_t, 2>;

    std::string name;
    const TypeInfo* declaringType = nullptr;
    bool isStatic = false;
};

struct FieldInfo : MemberInfo {
    const ValueType* type = nullptr;
    Link link = Link::NONE;
    Pointer pointer{};
    void* (*locate)(const Pointer&, void* instance) = nullptr;

    void* Address(void* instance) const { return locate(pointer, instance); }
    /// These take an object of any type that has the field, or null for a static one.
    std::any Get(Object* object) const;
    void Set(Object* object, const std::any& value) const;
};

struct PropertyInfo : MemberInfo {
    const ValueType* type = nullptr;
    Pointer getter{};
    Pointer setter{};
    std::any (*get)(const Pointer&, void* instance) = nullptr;
    void (*set)(const Pointer&, void* instance, std::span<const std::any> value) = nullptr;

    bool CanWrite() const { return set != nullptr; }
    std::any Get(Object* object) const;
    void Set(Object* object, const std::any& value) const;
};

struct MethodInfo : MemberInfo {
    std::vector<const ValueType*> parameters;
    Pointer pointer{};
    void (*call)(const Pointer&, void* instance, std::span<const std::any> arguments) = nullptr;

    /// Throws `ArgumentError` when the arguments do not fit.
    void Invoke(Object* object, std::span<const std::any> arguments = {}) const;
};

/// All that is known of one component, asset, record or interface. `Type<T>` fills it in.
struct TypeInfo : Marked {
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void* instance);
    };

    /// Full and dotted, such as "Pool.ObjectsPool". A nested type follows a '+'.
    std::string name;
    /// For an instance of a class template, the template's name.
    std::string genericName;
    const std::type_info* cppType = nullptr;
    std::vector<Base> bases;
    /// Its own members only, in the order described.
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    /// Lower runs first. Inherited.
    int executionOrder = 0;
    /// See `Type::SiblingScope`. Inherited.
    bool isSiblingScope = false;

    /// Null for an abstract type, or one without a public default constructor.
    void* (*construct)() = nullptr;
    void (*destruct)(void* instance) = nullptr;
    /// Null unless it is an `Object`.
    Object* (*asObject)(void* instance) = nullptr;
    /// The object as an instance of this type, or null. Itself null for a type without virtual functions.
    void* (*fromObject)(Object* object) = nullptr;

    /// One bit for each per-frame hook that the type turned out not to have.
    mutable std::uint8_t idleHooks = 0;

    /// What follows the last '.' or '+'.
    std::string_view ShortName() const;
    bool IsAbstract() const { return construct == nullptr; }
    /// It is `other`, derives from it or implements it.
    bool IsA(const TypeInfo& other) const;
    bool IsInstance(const Object& object) const;
    /// An instance of this type as one of `base`; null if it is none.
    void* Upcast(void* instance, const TypeInfo& base) const;

    // These look in the bases too. The lists start with the bases' members.
    const FieldInfo* FindField(std::string_view member) const;
    const PropertyInfo* FindProperty(std::string_view member) const;
    const MethodInfo* FindMethod(std::string_view member) const;
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const PropertyInfo*> AllProperties() const;
    std::vector<const MethodInfo*> AllMethods() const;

    template <class Mark>
    const Mark* FindInheritedMark() const {
        if (const Mark* own = FindMark<Mark>()) return own;
        for (const Base& base : bases) {
            if (const Mark* inherited = base.type->FindInheritedMark<Mark>()) return inherited;
        }
        return nullptr;
    }

    /// Throws unless it is a concrete `Object`. A component must come from `SceneObject::AddComponent` instead.
    std::unique_ptr<Object> CreateObject() const;
    /// A new instance of a plain class, as its base `B`; null if it is no `B`. Throws for an abstract type.
    template <class B>
    std::shared_ptr<B> Create() const;

private:
    friend class SceneObject;

    void Stamp(Object& object) const { object._type = this; }
    std::shared_ptr<void> CreateAs(const TypeInfo& base) const;
};

/// Defined in "engine/types/type.h".
template <class T>
void BuildType(TypeInfo& info);

/// The one description of `T`, built on first use from its `static void Describe(Type<T>&)`, if it has one.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo info;
    [[maybe_unused]] static const bool built = (BuildType<T>(info), true);
    return info;
}

template <class B>
std::shared_ptr<B> TypeInfo::Create() const {
    return std::static_pointer_cast<B>(CreateAs(TypeOf<B>()));
}

}  // namespace engine
