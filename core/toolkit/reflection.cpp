#include "core/toolkit/reflection.h"

#include <fmt/format.h>

#include <mutex>

#include "core/toolkit/vessor_log.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"

namespace core {
namespace {

struct TypeCache {
    std::mutex mutex;
    std::map<std::string, const TypeInfo*, std::less<>> types;
};

std::string SimpleName(std::string_view fullName) {
    constexpr std::string_view LIST = "List<";
    if (fullName.starts_with(LIST)) {
        return fmt::format("List<{}>", SimpleName(fullName.substr(LIST.size(), fullName.size() - LIST.size() - 1)));
    }
    return std::string(fullName.substr(fullName.find_last_of(".+") + 1));
}

bool ShareTemplate(const TypeInfo& a, const TypeInfo& b) {
    return !a.genericName.empty() && a.genericName == b.genericName;
}

bool IsInterface(const TypeInfo& type) { return type.IsAbstract() && !type.asObject; }

void CollectInterfaces(const TypeInfo& type, TypesGetter::Types& found) {
    for (const TypeInfo::Base& base : type.bases) {
        if (IsInterface(*base.type) && std::ranges::find(found, base.type) == found.end()) found.push_back(base.type);
        CollectInterfaces(*base.type, found);
    }
}

template <class Test>
TypesGetter::Types TypesWhere(Test test) {
    TypesGetter::Types found;
    for (const TypeInfo* type : TypesGetter::GetAllTypes()) {
        if (test(*type)) found.push_back(type);
    }
    return found;
}

/// None unless the box holds one of those types.
template <class... Known>
std::optional<std::string> TextOfBox(const std::any& boxed) {
    std::optional<std::string> text;
    ((boxed.type() == typeid(Known) ? void(text = ToText(*std::any_cast<Known>(&boxed))) : void()), ...);
    return text;
}

}  // namespace

const TypesGetter::Types& TypesGetter::GetAllTypes() { return Engine::Current().Types().All(); }

TypesGetter::Types TypesGetter::GetTypesThatImplementsInterface(const TypeInfo& base) {
    return TypesWhere([&](const TypeInfo& type) { return !type.IsAbstract() && type.IsA(base); });
}

TypesGetter::Types TypesGetter::GetTypesThatImplementsGenericClass(const TypeInfo& generic) {
    return TypesWhere([&](const TypeInfo& type) {
        return std::ranges::any_of(type.bases, [&](const auto& base) { return ShareTemplate(*base.type, generic); });
    });
}

TypesGetter::Types TypesGetter::GetAllTypesImplementingOpenGenericInterface(const TypeInfo& generic) {
    Types found;
    for (const TypeInfo* type : GetAllTypes()) {
        const bool baseClassMatches = std::ranges::any_of(type->bases, [&](const auto& base) {
            return !IsInterface(*base.type) && ShareTemplate(*base.type, generic);
        });
        Types interfaces;
        CollectInterfaces(*type, interfaces);
        for (const TypeInfo* implemented : interfaces) {
            if (baseClassMatches || ShareTemplate(*implemented, generic)) found.push_back(type);
        }
    }
    return found;
}

bool TypesGetter::IsSubclassOfRawGeneric(const TypeInfo& toCheck, const TypeInfo& generic) {
    return ShareTemplate(toCheck, generic) || std::ranges::any_of(toCheck.bases, [&](const auto& base) {
               return IsSubclassOfRawGeneric(*base.type, generic);
           });
}

std::string TypesGetter::GetSimpleName(const TypeInfo& type) { return SimpleName(type.name); }
std::string TypesGetter::GetSimpleName(const ValueType& type) { return SimpleName(type.name()); }

const TypeInfo* IntrospectionExtensions::GetTypeFromString(std::string_view typeName) {
    if (typeName.empty()) return nullptr;
    auto& cache = Engine::Slot<TypeCache>();
    const std::scoped_lock lock(cache.mutex);
    if (const auto known = cache.types.find(typeName); known != cache.types.end()) return known->second;

    const TypeInfo* type = Engine::Current().Types().Find(Trimmed(typeName.substr(0, typeName.find(','))));
    cache.types.emplace(typeName, type);
    return type;
}

const MethodInfo* IntrospectionExtensions::GetMethod(const Object& object, std::string_view name) {
    return object.GetType().FindMethod(name);
}

std::string ClassFieldsData::ToString() const {
    std::string text;
    if (const auto* object = std::any_cast<Ref<Object>>(&_value)) {
        text = *object ? (*object)->ToString() : "null";
    } else if (const auto* enumerator = std::any_cast<EnumValue>(&_value)) {
        text = enumerator->type->NameOf(enumerator->value);
    } else {
        text =
            TextOfBox<int, float, double, std::int64_t, std::uint32_t, std::string, bool, Vec2, Vec3>(_value).value_or(
                _value.has_value() ? _type->name() : "null");
    }
    return fmt::format("{} {} = {}", TypesGetter::GetSimpleName(*_type), name, text);
}

bool ClassFieldsData::CheckReadableAs(const ValueType& wanted) const {
    if (*_type->cppType == *wanted.cppType) return true;
    if (_type->target && wanted.target) {
        const TypeInfo& held = _type->target();
        const TypeInfo& asked = wanted.target();
        const TypeInfo& root = TypeOf<Object>();
        if (&held == &root || &asked == &root || held.IsA(asked) || asked.IsA(held)) return true;
    }
    VessorLog::LogError(
        VessorLog::LogSource::Shop,
        fmt::format(R"(Data is of type "{0}" and the requested type is "{1}"... returning default({0}))", _type->name(),
                    wanted.name()));
    return false;
}

}  // namespace core
