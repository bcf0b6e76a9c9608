/*
 * Builds and finds the rows of the in-game editor, nested as group, instance and member.
 * `CellTree::CreateGenericCellFor` walks down these levels, and each level reuses a row it already
 * has or makes one from the templates of `InGameEditor`. A new row is parented to the content
 * holder of the row above it. The row factory is static and keeps no record of its own, so it can
 * also make rows that belong to no group. Groups and headers are held through unique pointers, so
 * references to them survive growth of the lists.
 */
#include "devtools/editor/cell_tree.h"

#include "core/toolkit/reflection.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/widgets/numerics_serialization.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/scene/component.h"
#include "engine/system/log.h"

namespace devtools {
namespace {

// Copies the template under `parent`. An unset template is a setup error in the asset and throws,
// so callers can use the row without a check.
Ref<InGameEditorCell> MakeRow(const Ref<InGameEditorCell>& original, const Ref<RectTransform>& parent) {
    if (!original) throw InvalidOperationError("The in-game editor lacks a row template");
    return Instantiate(original, {.parent = parent});
}

// Goes through `InGameEditor::Get`, so the first row made may also load the asset.
const InGameEditor::TemplatesRefs& Templates() { return InGameEditor::Get()->templatesRefs; }

}  // namespace

// Keeps the address of `scanned`, so that type record must outlive the header.
CellGroupInstance::CellGroupInstance(const std::string& groupName, const Ref<Object>& target, const std::string& name,
                                     const TypeInfo& scanned, const Ref<RectTransform>& holder)
    : instance(target), type(&scanned) {
    cell = MakeRow(Templates().instanceCellTemplate, holder);
    cell->SetupInstanceCell(groupName, target, name);
    cell->SetupIndent(1);
    cell->SetChildrenVisibility(false, false);
}

// Compares the shared pointers, not the member names. `ExposureScan` makes new representations on
// every scan, so a row is found again only with the same representation object it was made with.
Ref<InGameEditorCell> CellGroupInstance::GetCellFor(const Representation& representation) const {
    for (const auto& [held, row] : representations) {
        if (held == representation) return row;
    }
    return {};
}

Ref<InGameEditorCell> CellGroupInstance::GetOrCreateCellFor(const Representation& representation,
                                                            const TypeInfo& scanned) {
    if (Ref<InGameEditorCell> existing = GetCellFor(representation)) return existing;
    // Member rows go under this header's own content holder, and `false` marks them as ordinary
    // rows rather than favourites.
    const Ref<InGameEditorCell> row =
        CreateGenericCellFor(scanned, representation, instance, cell->refs.cellSubContentHolder, false);
    representations.emplace_back(representation, row);
    return row;
}

Ref<InGameEditorCell> CellGroupInstance::CreateGenericCellFor(const TypeInfo& scanned,
                                                              const Representation& representation,
                                                              const Ref<Object>& target,
                                                              const Ref<RectTransform>& parent, bool favorite) {
    if (!representation) return {};
    Ref<InGameEditorCell> row;
    // Each kind is returned by exactly one final class, which is what makes the static casts below
    // valid. A new kind needs its own case, or `row` is still unset when it is used after the
    // switch.
    switch (representation->GetKind()) {
        case ParentExposedRepresentation::Kind::METHOD: {
            const auto& method = static_cast<const ExposedMethodRepresentation&>(*representation);
            // Tested before the row is made, so a refused method leaves no empty row behind in
            // `parent`.
            if (!method.method->parameters.empty()) {
                Log::Info("Method '" + method.method->name +
                          "' has one or more parameters... This is not yet supported.");
                return {};
            }
            row = MakeRow(Templates().methodCellTemplate, parent);
            row->SetupMethodCell(scanned, representation, target, favorite);
            break;
        }
        case ParentExposedRepresentation::Kind::PROPERTY: {
            const auto& property = static_cast<const ExposedPropertyRepresentation&>(*representation);
            // Value rows already carry their widget when `SetupPropertyCell` or `SetupFieldCell`
            // runs, because `GetCellForType` attaches it first.
            row = GetCellForType(*property.property->type, parent);
            row->SetupPropertyCell(scanned, representation, target, favorite);
            break;
        }
        case ParentExposedRepresentation::Kind::FIELD: {
            const auto& field = static_cast<const ExposedFieldRepresentation&>(*representation);
            row = GetCellForType(*field.field->type, parent);
            row->SetupFieldCell(scanned, representation, target, favorite);
            break;
        }
    }
    row->isInFavoriteView = favorite;
    if (favorite) {
        row->Refresh();
    } else if (row->IsFavorite()) {
        row->SetFavorite();
    }
    // Only numeric widgets take the settings of the mark, and they get them before `Setup` runs.
    // The attribute is null for methods.
    if (const Ref<BaseNumericsSerialization> numeric = row->typeSerialization.As<BaseNumericsSerialization>()) {
        if (const ParentEditableExposeAttribute* editable = representation->editableExposeAttribute()) {
            numeric->SetupNumerics(*editable);
        }
    }
    // Method rows are made without `GetCellForType`, so they may have no widget.
    if (row->typeSerialization) row->typeSerialization->Setup();
    return row;
}

// Picks the widget in three steps: the enum widget for any enumeration, else the first template
// whose name equals the type's name exactly, else the widget for unknown types. A type missing
// from the list therefore still gets a row.
Ref<InGameEditorCell> CellGroupInstance::GetCellForType(const engine::ValueType& memberType,
                                                        const Ref<RectTransform>& parent) {
    const InGameEditor::TemplatesRefs& templates = Templates();
    const Ref<InGameEditorCell> row = MakeRow(templates.genericCellTemplate, parent);
    Ref<TypeSerialization> widget = templates.unknownTypeSerialization;
    if (memberType.enumeration) {
        widget = templates.enumSerialization;
    } else {
        const std::string name = memberType.name();
        for (const auto& [typeName, candidate] : templates.typeSerializationsTemplates) {
            if (typeName == name) {
                // A matching entry replaces the fallback even if its widget is unset, and that
                // case ends in the error below.
                widget = candidate;
                break;
            }
        }
    }
    if (!widget) throw InvalidOperationError("The in-game editor lacks a widget template for " + memberType.name());
    const Ref<TypeSerialization> made = Instantiate(widget, {.parent = row->refs.serializationHolder});
    // Row and widget refer to each other, and both links must be set before the row's setup uses
    // them.
    row->typeSerialization = made;
    made->cell = row;
    return row;
}

CellGroup::CellGroup(const std::string& name, const Ref<RectTransform>& holder) {
    cell = MakeRow(Templates().groupCellTemplate, holder);
    cell->SetupGroupCell(name);
}

// Uses the same `WasSet` test as `GetOrCreateInstanceCell`. The two must agree, or a header would
// be stored in one place and looked up in the other.
CellGroupInstance* CellGroup::GetInstanceCellFor(const Ref<Object>& target) const {
    if (!target.WasSet()) return staticInstance.get();
    for (const auto& [held, header] : groupInstances) {
        if (held == target) return header.get();
    }
    return nullptr;
}

CellGroupInstance& CellGroup::GetOrCreateInstanceCell(const Ref<Object>& target, const std::string& name,
                                                      const TypeInfo& type, const Ref<RectTransform>& holder) {
    if (CellGroupInstance* existing = GetInstanceCellFor(target)) return *existing;
    auto header = std::make_unique<CellGroupInstance>(cell->groupName, target, name, type, holder);
    // Taken before `header` is moved from. The move passes on the pointer only, so the object
    // stays where it is and the reference remains valid.
    CellGroupInstance& made = *header;
    if (!target.WasSet()) {
        staticInstance = std::move(header);
    } else {
        groupInstances.emplace_back(target, std::move(header));
    }
    return made;
}

CellGroup* CellTree::GetGroup(const std::string& name) const {
    for (const auto& [held, group] : groups) {
        if (held == name) return group.get();
    }
    return nullptr;
}

CellGroup& CellTree::GetOrCreateGroup(const std::string& name, const Ref<RectTransform>& holder) {
    if (CellGroup* existing = GetGroup(name)) return *existing;
    // The group is built before the list grows, so if its constructor throws for lack of a
    // template, no empty entry is left.
    return *groups.emplace_back(name, std::make_unique<CellGroup>(name, holder)).second;
}

// The pointers are borrowed: the groups still own the headers, so the result must not outlive the
// tree.
std::vector<CellGroupInstance*> CellTree::GetAllInstances() const {
    std::vector<CellGroupInstance*> all;
    for (const auto& [name, group] : groups) {
        for (const auto& [target, header] : group->groupInstances) all.push_back(header.get());
    }
    return all;
}

// With an empty name the first group in list order that knows the target wins, even if the object
// is shown in several groups.
CellGroupInstance* CellTree::GetInstance(const Ref<Object>& target, const std::string& groupName) const {
    if (groupName.empty()) {
        for (const auto& [name, group] : groups) {
            if (CellGroupInstance* found = group->GetInstanceCellFor(target)) return found;
        }
        return nullptr;
    }
    const CellGroup* group = GetGroup(groupName);
    return group ? group->GetInstanceCellFor(target) : nullptr;
}

Ref<InGameEditorCell> CellTree::CreateGenericCellFor(const TypeInfo& type, const Representation& representation,
                                                     const std::string& groupName, const Ref<Object>& target,
                                                     const std::string& instanceName,
                                                     const Ref<RectTransform>& holder) {
    // `holder` is only used when the group is new. The instance header goes into the group's
    // content holder, and the member row into the header's.
    CellGroup& group = GetOrCreateGroup(groupName, holder);
    CellGroupInstance& header =
        group.GetOrCreateInstanceCell(target, instanceName, type, group.cell->refs.cellSubContentHolder);
    return header.GetOrCreateCellFor(representation, type);
}

}  // namespace devtools
