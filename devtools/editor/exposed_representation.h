#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/layer.h"
#include "engine/types/expose.h"
#include "engine/types/type_info.h"

namespace devtools {

/// One exposed member of one scanned class, with its mark. Every row that shows the member, for any instance, shares
/// it, and the favourites are kept by it.
class ParentExposedRepresentation {
public:
    enum class Kind { FIELD, PROPERTY, METHOD };

    ParentExposedRepresentation(const TypeInfo& scanned, bool isStatic, const ParentExposeAttribute& attribute)
        : type(&scanned), isStatic(isStatic), exposeAttribute(attribute) {}
    virtual ~ParentExposedRepresentation() = default;

    virtual Kind GetKind() const = 0;
    virtual const std::string& MemberName() const = 0;
    /// "favorite-" + the class's full name + "." + the member's name.
    std::string GetFavoriteKey() const;
    /// Null for a method.
    virtual const ParentEditableExposeAttribute* editableExposeAttribute() const { return nullptr; }

    /// The scanned class: for an inherited member, the derived one.
    const TypeInfo* type;
    bool isStatic;
    ParentExposeAttribute exposeAttribute;
};

class ExposedFieldRepresentation final : public ParentExposedRepresentation {
public:
    ExposedFieldRepresentation(const TypeInfo& scanned, const FieldInfo& member,
                               const ParentEditableExposeAttribute& attribute)
        : ParentExposedRepresentation(scanned, member.isStatic, attribute), field(&member), editable(attribute) {}
    Kind GetKind() const override { return Kind::FIELD; }
    const std::string& MemberName() const override { return field->name; }
    const ParentEditableExposeAttribute* editableExposeAttribute() const override { return &editable; }

    const FieldInfo* field;
    ParentEditableExposeAttribute editable;
};

class ExposedPropertyRepresentation final : public ParentExposedRepresentation {
public:
    ExposedPropertyRepresentation(const TypeInfo& scanned, const PropertyInfo& member,
                                  const ParentEditableExposeAttribute& attribute)
        : ParentExposedRepresentation(scanned, member.isStatic, attribute), property(&member), editable(attribute) {}
    Kind GetKind() const override { return Kind::PROPERTY; }
    const std::string& MemberName() const override { return property->name; }
    const ParentEditableExposeAttribute* editableExposeAttribute() const override { return &editable; }

    const PropertyInfo* property;
    ParentEditableExposeAttribute editable;
};

class ExposedMethodRepresentation final : public ParentExposedRepresentation {
public:
    ExposedMethodRepresentation(const TypeInfo& scanned, const MethodInfo& member,
                                const ParentExposeAttribute& attribute)
        : ParentExposedRepresentation(scanned, member.isStatic, attribute), method(&member) {}
    Kind GetKind() const override { return Kind::METHOD; }
    const std::string& MemberName() const override { return method->name; }

    const MethodInfo* method;
};

using Representation = std::shared_ptr<const ParentExposedRepresentation>;

/// The scan of the registered types for exposed classes and members.
struct ExposureScan {
    /// Every registered type that carries `ExposeClassAttribute` or derives from one that does, in registry order.
    static std::vector<const TypeInfo*> FindExposedClasses();
    /// Its own and inherited members, bases first. A member marked `PrivateMember` is left out of derived classes.
    static std::vector<Representation> FindExposedFields(const TypeInfo& type);
    static std::vector<Representation> FindExposedProperties(const TypeInfo& type);
    static std::vector<Representation> FindExposedMethods(const TypeInfo& type);
    /// The live objects whose members are shown: components in the scenes (inactive ones too) that tools may touch,
    /// or loaded data assets. Anything else gives none, with an information line.
    static std::vector<Ref<Object>> GetInstancesOfType(const TypeInfo& type);
};

}  // namespace devtools
