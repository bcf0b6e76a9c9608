/*
 * Fills in type descriptions and then uses them to find, read, write and call members and to make
 * instances. `TypeBuilder` appends members and bases while a type describes itself, and
 * `CompleteType` then supplies a missing name and an implied base. After that, access through an
 * `Object` goes by way of `InstanceFor`, which finds the part of the object that declared the
 * member, and on to the function pointers stored in the description. The lookups return pointers
 * into the description's own vectors, so a type must be fully described before such a pointer is
 * kept.
 */
#include "engine/types/type_info.h"

#include <fmt/format.h>

#include "engine/content/data_asset.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

// A type's own members are searched before those of its bases, so a member hides one of the same
// name further up. Among several bases the first in `bases` wins, with all that it inherits.
template <class Member>
const Member* FindMember(const TypeInfo& type, std::vector<Member> TypeInfo::*list, std::string_view name) {
    for (const Member& member : type.*list) {
        if (member.name == name) return &member;
    }
    for (const TypeInfo::Base& base : type.bases) {
        if (const Member* inherited = FindMember(*base.type, list, name)) return inherited;
    }
    return nullptr;
}

// Nothing is merged here: a name declared in both a base and the derived type is listed twice, the
// base's first.
template <class Member>
std::vector<const Member*> AllMembers(const TypeInfo& type, std::vector<Member> TypeInfo::*list) {
    std::vector<const Member*> members;
    for (const TypeInfo::Base& base : type.bases) {
        std::ranges::copy(AllMembers(*base.type, list), std::back_inserter(members));
    }
    for (const Member& member : type.*list) members.push_back(&member);
    return members;
}

void* InstanceFor(const MemberInfo& member, Object* object) {
    if (member.isStatic) return nullptr;
    const TypeInfo& type = *member.declaringType;
    // `fromObject` is a dynamic cast, so a null object and one of another class both end in the
    // error below. A type without virtual functions has no `fromObject`, and its non-static
    // members cannot be reached this way.
    void* instance = type.fromObject ? type.fromObject(object) : nullptr;
    if (!instance) throw ArgumentError(fmt::format("{} needs an object of the type {}", member.name, type.name));
    return instance;
}

// The result refers into the vector and is valid until the next member joins the same list, so
// each member must be filled in before another is declared.
template <class Member>
Member& Declare(TypeInfo& type, std::vector<Member>& members, const char* name) {
    Member& member = members.emplace_back();
    member.name = name;
    member.declaringType = &type;
    return member;
}

}  // namespace

std::string EnumInfo::NameOf(std::int64_t value) const {
    // When two enumerators share a value, the first in the list gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view enumerator) const {
    const auto found = std::ranges::find(enumerators, enumerator, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

std::any FieldInfo::Get(Object* object) const { return type->box(Address(InstanceFor(*this, object))); }

void FieldInfo::Set(Object* object, const std::any& value) const {
    // A box of the wrong type throws here, before the object is told of any change. A static field
    // may come with a null object, hence the test below.
    type->unbox(Address(InstanceFor(*this, object)), value);
    if (object) object->OnFieldChanged();
}

std::any PropertyInfo::Get(Object* object) const { return get(getter, InstanceFor(*this, object)); }

void PropertyInfo::Set(Object* object, const std::any& value) const {
    // `set` stays null when the property was described with a null setter. A setter is called like
    // a method, through a list of arguments, so the value is passed on as a list of one.
    if (!CanWrite()) throw InvalidOperationError(name + " cannot be written");
    set(setter, InstanceFor(*this, object), {&value, 1});
}

void MethodInfo::Invoke(Object* object, std::span<const std::any> arguments) const {
    // The call picks arguments by parameter index without looking at the length, so a shorter list
    // would be read past its end. The type of each argument is left to the unboxing.
    if (arguments.size() != parameters.size()) {
        throw ArgumentError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    call(pointer, InstanceFor(*this, object), arguments);
}

// Without a separator, `npos + 1` wraps to 0 and the whole name is returned; "Pool.ObjectsPool"
// gives "ObjectsPool". The view points into `name`.
std::string_view TypeInfo::ShortName() const { return std::string_view(name).substr(name.find_last_of(".+") + 1); }

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const Base& base : bases) {
        if (base.type->IsA(other)) return true;
    }
    // `Object` need not be listed as a base, so having `asObject` is what counts.
    return asObject && &other == &TypeOf<Object>();
}

bool TypeInfo::IsInstance(const Object& object) const { return fromObject && fromObject(const_cast<Object*>(&object)); }

void* TypeInfo::Upcast(void* instance, const TypeInfo& wanted) const {
    if (this == &wanted) return instance;
    for (const Base& base : bases) {
        // Each step uses the base's own cast, because with several bases a base part can lie at
        // another address than the whole instance.
        if (void* found = base.type->Upcast(base.upcast(instance), wanted)) return found;
    }
    // No described path leads to `wanted`. For an `Object`, a dynamic cast can still find a base
    // or interface that the description leaves out.
    return asObject && wanted.fromObject ? wanted.fromObject(asObject(instance)) : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view member) const {
    return FindMember(*this, &TypeInfo::fields, member);
}
const PropertyInfo* TypeInfo::FindProperty(std::string_view member) const {
    return FindMember(*this, &TypeInfo::properties, member);
}
const MethodInfo* TypeInfo::FindMethod(std::string_view member) const {
    return FindMember(*this, &TypeInfo::methods, member);
}
std::vector<const FieldInfo*> TypeInfo::AllFields() const { return AllMembers(*this, &TypeInfo::fields); }
std::vector<const PropertyInfo*> TypeInfo::AllProperties() const { return AllMembers(*this, &TypeInfo::properties); }
std::vector<const MethodInfo*> TypeInfo::AllMethods() const { return AllMembers(*this, &TypeInfo::methods); }

std::unique_ptr<Object> TypeInfo::CreateObject() const {
    if (IsAbstract() || !asObject) throw ArgumentError("No object of the type " + name + " can be made");
    std::unique_ptr<Object> object(asObject(construct()));
    // The stamp follows construction, so a constructor cannot yet rely on `_type`.
    Stamp(*object);
    return object;
}

std::shared_ptr<void> TypeInfo::CreateAs(const TypeInfo& base) const {
    if (IsAbstract()) throw ArgumentError("No object of the type " + name + " can be made");
    // `destruct` deletes the instance as its concrete type, whatever base the caller ends up
    // holding.
    const std::shared_ptr<void> instance(construct(), destruct);
    if (asObject) Stamp(*asObject(instance.get()));
    void* asBase = Upcast(instance.get(), base);
    // The returned pointer shares ownership with `instance` but points at the base part. If there
    // is no such base, `instance` is the last owner and the new object is destroyed on return.
    return asBase ? std::shared_ptr<void>(instance, asBase) : nullptr;
}

void TypeBuilder::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    _info.bases.push_back({&base, upcast});
    // An order of 0 counts as unset, so the first base with another order supplies it. With a base
    // at 50, a type that states nothing gets 50, while one that states -10 keeps it, before or
    // after `Base`.
    if (_info.executionOrder == 0) _info.executionOrder = base.executionOrder;
    _info.isSiblingScope |= base.isSiblingScope;
}

MemberInfo& TypeBuilder::AddField(const char* name, const ValueType& type, Link link, Pointer pointer,
                                  decltype(FieldInfo::locate) locate) {
    FieldInfo& field = Declare(_info, _info.fields, name);
    field.type = &type;
    field.link = link;
    field.pointer = pointer;
    field.locate = locate;
    return field;
}

PropertyInfo& TypeBuilder::AddProperty(const char* name, const ValueType& type) {
    PropertyInfo& property = Declare(_info, _info.properties, name);
    property.type = &type;
    return property;
}

MethodInfo& TypeBuilder::AddMethod(const char* name) { return Declare(_info, _info.methods, name); }

void CompleteType(TypeInfo& info, void* (*toComponent)(void*), void* (*toAsset)(void*)) {
    if (info.name.empty()) info.name = CppName(*info.cppType);
    const auto imply = [&](const TypeInfo& base, void* (*upcast)(void*)) {
        // A type whose stated bases already lead to `base` is left alone, or the inherited members
        // would be listed twice. The implied base goes to the front, so its members come first in
        // the lists.
        if (!info.IsA(base)) info.bases.insert(info.bases.begin(), {&base, upcast});
    };
    if (toComponent) imply(TypeOf<Component>(), toComponent);
    if (toAsset) imply(TypeOf<DataAsset>(), toAsset);
}

}  // namespace engine
