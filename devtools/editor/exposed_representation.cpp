/*
 * Scans the type registry for marked classes and members and finds the objects that carry them.
 * The three member scans share `FindExposed`, which wraps each visible member and its mark in a
 * new representation. `GetInstancesOfType` then supplies the objects whose values those
 * representations can show.
 */
#include "devtools/editor/exposed_representation.h"

#include "core/toolkit/object_extensions.h"
#include "core/toolkit/reflection.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace devtools {
namespace {

// The declaring type is compared by address. With B derived from A, a private member of A shows
// when A is scanned but not when B is.
template <class Member>
bool Visible(const TypeInfo& scanned, const Member& member) {
    return member.declaringType == &scanned || !member.template FindMark<PrivateMember>();
}

/// The members that carry `Mark`, each shown as a `Shown`.
template <class Shown, class Mark, class Members>
std::vector<Representation> FindExposed(const TypeInfo& scanned, const Members& members) {
    std::vector<Representation> found;
    for (const auto* member : members) {
        if (!Visible(scanned, *member)) continue;
        if (const Mark* mark = member->template FindMark<Mark>()) {
            // The representation copies the mark but holds the member and the scanned type by
            // address, so those type records must outlive it.
            found.push_back(std::make_shared<Shown>(scanned, *member, *mark));
        }
    }
    return found;
}

}  // namespace

// Uses the scanned class, so an inherited member has a separate favourite for each derived class.
// A member `speed` scanned on `Game.Player` gives "favorite-Game.Player.speed". Changing the
// format would cut off favourites already stored under the old keys.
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
    return FindExposed<ExposedFieldRepresentation, ExposeFieldAttribute>(type, type.AllFields());
}

std::vector<Representation> ExposureScan::FindExposedProperties(const TypeInfo& type) {
    return FindExposed<ExposedPropertyRepresentation, ExposePropertyAttribute>(type, type.AllProperties());
}

std::vector<Representation> ExposureScan::FindExposedMethods(const TypeInfo& type) {
    return FindExposed<ExposedMethodRepresentation, ExposeMethodAttribute>(type, type.AllMethods());
}

std::vector<Ref<Object>> ExposureScan::GetInstancesOfType(const TypeInfo& type) {
    std::vector<Ref<Object>> instances;
    if (type.IsA(TypeOf<Component>())) {
        for (const Ref<Component>& component : FindComponents(type, Inactive::INCLUDE)) {
            // The search can also return panels and other components that are not part of a scene,
            // such as the template that `InGameEditor::EditorUITemplate` looks for; these are
            // dropped here.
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
