#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "engine/types/type.h"

namespace core {

/// Questions about the registered types. Each walks the whole registry, so none is for every frame.
/// A class template is named by any of its instances.
class TypesGetter {
public:
    using Types = std::vector<const TypeInfo*>;

    static const Types& GetAllTypes();

    /// The concrete types that are `base`, implement it or derive from it.
    static Types GetTypesThatImplementsInterface(const TypeInfo& base);
    template <class T>
    static Types GetTypesThatImplementsInterface() {
        return GetTypesThatImplementsInterface(TypeOf<T>());
    }
    template <class T>
    static Types GetTypesThatInheritFrom() {
        return GetTypesThatImplementsInterface<T>();
    }
    /// A new instance of each.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetClassesThatImplementsInterface() {
        return CreateEach<T>(GetTypesThatImplementsInterface<T>());
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetClassesThatInheritFrom() {
        return GetClassesThatImplementsInterface<T>();
    }

    /// The types that derive directly from an instance of that template.
    static Types GetTypesThatImplementsGenericClass(const TypeInfo& generic);
    template <class T>
    static Types GetTypesThatImplementsGenericClass() {
        return GetTypesThatImplementsGenericClass(TypeOf<T>());
    }
    /// A new instance of each; null for one that derives from another instance of the template than `T`.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetClassesThatImplementsGenericClass() {
        return CreateEach<T>(GetTypesThatImplementsGenericClass<T>());
    }

    /// Each type once for every interface of it that is an instance of the template; if its base class is one, once
    /// for every interface it has. Every abstract base that is no `Object` counts as an interface.
    static Types GetAllTypesImplementingOpenGenericInterface(const TypeInfo& generic);
    /// It, or any base of it, is an instance of that template.
    static bool IsSubclassOfRawGeneric(const TypeInfo& toCheck, const TypeInfo& generic);

    /// Without namespace or enclosing class: "Item", "List<Item>".
    static std::string GetSimpleName(const TypeInfo& type);
    static std::string GetSimpleName(const ValueType& type);

private:
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateEach(const Types& types) {
        std::vector<std::shared_ptr<T>> instances;
        for (const TypeInfo* type : types) instances.push_back(type->Create<T>());
        return instances;
    }
};

/// Looks types and methods up by name.
struct IntrospectionExtensions {
    /// By full name; anything after a comma is ignored. Every answer is remembered, null too. Any thread may ask.
    static const TypeInfo* GetTypeFromString(std::string_view typeName);
    static bool IsList(const ValueType* type) { return type && type->element; }
    /// On the object's type or a base of it; null if there is none.
    static const MethodInfo* GetMethod(const Object& object, std::string_view name);
};

/// A snapshot of one field: its name, its type and its boxed value.
class ClassFieldsData {
public:
    ClassFieldsData(std::string fieldName, std::any boxed, const ValueType& type)
        : name(std::move(fieldName)), _type(&type), _value(std::move(boxed)) {}

    const ValueType& GetType() const { return *_type; }
    void SetType(const ValueType& type) { _type = &type; }

    const std::any& GetValue() const { return _value; }
    /// For a `T` that is unrelated to the field's type, it logs an error and gives the default.
    template <class T>
    T GetValue() const {
        if (!CheckReadableAs(ValueTypeOf<T>()) || !_value.has_value()) return T{};
        return Unbox<T>(_value);
    }
    template <class T>
    void SetValue(const T& value) {
        _value = Box(value);
    }

    /// "float speed = 1.5"
    std::string ToString() const;
    static bool IsList(const ValueType* type) { return IntrospectionExtensions::IsList(type); }

    std::string name;

private:
    bool CheckReadableAs(const ValueType& wanted) const;

    const ValueType* _type;
    std::any _value;
};

}  // namespace core
