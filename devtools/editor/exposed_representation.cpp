#include "devtools/editor/exposed_representation.h"

#include "core/toolkit/object_extensions.h"
#include "core/toolkit/reflection.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace devtools {
namespace {

template <class Member>
bool Visible(const TypeInfo& scanned, const Member& member) {
    return member.declaringType == &scanned || !member.template FindMark<PrivateMember>();
}

template <class Mark, class Member>
const Mark* FindExposeMark(const Member& member) {
    return member.template FindMark<Mark>();
}

}  // namespace

std::string ParentExposedRepresentation::GetFavoriteKey() const {
    return "favorite-" + (type ? type->name : std::string()) + "." + MemberName();
}

std::vector<const TypeInfo*> ExposureScan::FindExposedClasses() {
    std::vector<const TypeInfo*> exposed;
    for (const TypeInfo* type : core::TypesGetter::GetAllTypes()) {
        if (type->FindInheritedMark<ExposeClassAttribute>()) exposed.push_back(type);
    }
    return exposed;
}

std::vector<Representation> ExposureScan::FindExposedFields(const TypeInfo& type) {
    std::vector<Representation> found;
    for (const FieldInfo* field : type.AllFields()) {
        if (!Visible(type, *field)) continue;
        if (const auto* mark = FindExposeMark<ExposeFieldAttribute>(*field)) {
            found.push_back(std::make_shared<ExposedFieldRepresentation>(type, *field, *mark));
        }
    }
    return found;
}

std::vector<Representation> ExposureScan::FindExposedProperties(const TypeInfo& type) {
    std::vector<Representation> found;
    for (const PropertyInfo* property : type.AllProperties()) {
        if (!Visible(type, *property)) continue;
        if (const auto* mark = FindExposeMark<ExposePropertyAttribute>(*property)) {
            found.push_back(std::make_shared<ExposedPropertyRepresentation>(type, *property, *mark));
        }
    }
    return found;
}

std::vector<Representation> ExposureScan::FindExposedMethods(const TypeInfo& type) {
    std::vector<Representation> found;
    for (const MethodInfo* method : type.AllMethods()) {
        if (!Visible(type, *method)) continue;
        if (const auto* mark = FindExposeMark<ExposeMethodAttribute>(*method)) {
            found.push_back(std::make_shared<ExposedMethodRepresentation>(type, *method, *mark));
        }
    }
    return found;
}

std::vector<Ref<Object>> ExposureScan::GetInstancesOfType(const TypeInfo& type) {
    std::vector<Ref<Object>> instances;
    if (type.IsA(TypeOf<Component>())) {
        for (const Ref<Component>& component : FindComponents(type, Inactive::INCLUDE)) {
            if (core::SceneObjectExtensions::IsSceneObject(&component->GetSceneObject()))
                instances.push_back(component);
        }
    } else if (type.IsA(TypeOf<DataAsset>())) {
        for (const Ref<DataAsset>& asset : Content::FindLoaded(type)) instances.push_back(asset);
    } else {
        Log::Info("Could not find instances of '" + core::TypesGetter::GetSimpleName(type) +
                  "': This type is not supported yet!");
    }
    return instances;
}

}  // namespace devtools
