/*
 * Drives one row of the editor, from the text, colour and indent it shows to the reads, writes and
 * calls that reach the object behind it. A setup method first stores the group name, the object
 * and, for members, the representation; the value, invoke and favourite methods work from that
 * stored state. Header rows have no representation, so member operations return early on them.
 * Reads and writes go through reflection with the object as owner, or null for static members.
 * Favourite flags live in the data cache, and changes to them are passed to the host's panel,
 * which keeps a second row per favourite.
 */
#include "devtools/editor/in_game_editor_cell.h"

#include "core/storage/data_cache.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/reflection.h"
#include "core/toolkit/value_extension.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/content/data_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace devtools {

void InGameEditorCell::InGameEditorCellRefs::Describe(Type<InGameEditorCellRefs>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditorCell+InGameEditorCellRefs")
        .Field("groupColor", &InGameEditorCellRefs::groupColor)
        .Field("instanceColor", &InGameEditorCellRefs::instanceColor)
        .Field("evenColor", &InGameEditorCellRefs::evenColor)
        .Field("oddColor", &InGameEditorCellRefs::oddColor)
        .Field("indentSize", &InGameEditorCellRefs::indentSize)
        .Field("cellContent", &InGameEditorCellRefs::cellContent)
        .Field("cellSubContentHolder", &InGameEditorCellRefs::cellSubContentHolder)
        .Field("indentedContent", &InGameEditorCellRefs::indentedContent)
        .Field("text", &InGameEditorCellRefs::text)
        .Field("button", &InGameEditorCellRefs::button)
        .Field("bgRawImage", &InGameEditorCellRefs::bgRawImage)
        .Field("arrowImage", &InGameEditorCellRefs::arrowImage)
        .Field("favButton", &InGameEditorCellRefs::favButton)
        .Field("favButtonImg", &InGameEditorCellRefs::favButtonImg)
        .Field("favSelectedImg", &InGameEditorCellRefs::favSelectedImg)
        .Field("favNotSelectedImg", &InGameEditorCellRefs::favNotSelectedImg)
        .Field("methodInvokeButton", &InGameEditorCellRefs::methodInvokeButton)
        .Field("serializationHolder", &InGameEditorCellRefs::serializationHolder);
}

// ToggleChildrenVisibility is overloaded, so the cast picks the form without arguments. That form
// passes true, and a toggle called by name therefore also asks the panel for a new layout.
void InGameEditorCell::Describe(Type<InGameEditorCell>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditorCell")
        .Field("refs", &InGameEditorCell::refs)
        .Method("ToggleChildrenVisibility",
                static_cast<void (InGameEditorCell::*)()>(&InGameEditorCell::ToggleChildrenVisibility))
        .Method("ToggleFavorite", &InGameEditorCell::ToggleFavorite)
        .Method("InvokeMethod", &InGameEditorCell::InvokeMethod);
}

// Leaves the object and the representation unset, which is how Refresh later tells a group header
// from the other rows.
void InGameEditorCell::SetupGroupCell(const std::string& name) {
    GetSceneObject().SetName(name);
    if (refs.text) {
        refs.text->SetText(name);
        refs.text->SetColor(core::ColorExtensions::GetUniqueColor(name, 0.6f, 1));
    }
    groupName = name;
    SetupIndent(0);
}

void InGameEditorCell::SetupInstanceCell(const std::string& name, const Ref<Object>& target, const std::string& label) {
    GetSceneObject().SetName(label);
    if (refs.text) {
        refs.text->SetText(label);
        // Coloured by the group name, not by the label, so the call matches the one in
        // SetupGroupCell and headers of one group share its colour.
        refs.text->SetColor(core::ColorExtensions::GetUniqueColor(name, 0.6f, 1));
    }
    groupName = name;
    instance = target;
    SetupIndent(1);
}

// The value widget has to be assigned before this runs, since the read-only flag is passed on here
// and a widget set later would not receive it.
void InGameEditorCell::BindMember(const TypeInfo& type, const Representation& member, const Ref<Object>& target,
                                  bool favorite, const std::string& suffix) {
    classType = &type;
    representation = member;
    GetSceneObject().SetName(member->MemberName());
    std::string label = member->MemberName() + suffix;
    // A favourite's label carries its object's name. A static method Reset reads "[Static]
    // Reset()" there and plain "Reset()" in a row that is not a favourite copy. The scene object
    // keeps the bare member name in both cases.
    if (favorite) label = "[" + GetInstanceName(target) + "] " + label;
    if (refs.text) refs.text->SetText(label);
    instance = target;
    // A member without this attribute leaves the widget's read-only state as it was.
    if (const ParentEditableExposeAttribute* editable = member->editableExposeAttribute();
        editable && typeSerialization) {
        typeSerialization->SetReadOnly(editable->ReadOnly);
    }
    // Comes last because the favourite key is built from both the representation and the object
    // set above.
    UpdateFavoriteUI();
}

// A null field is logged and leaves the row unbound, so later reads, writes and favourite changes
// on it do nothing.
void InGameEditorCell::SetupFieldCell(const TypeInfo& type, const Representation& field, const Ref<Object>& target,
                                      bool favorite) {
    if (!field) {
        Log::Error("Field null!!!");
        return;
    }
    BindMember(type, field, target, favorite, {});
}

void InGameEditorCell::SetupPropertyCell(const TypeInfo& type, const Representation& property,
                                         const Ref<Object>& target, bool favorite) {
    if (!property) {
        Log::Error("Property null!!!");
        return;
    }
    BindMember(type, property, target, favorite, {});
}

void InGameEditorCell::SetupMethodCell(const TypeInfo& type, const Representation& method, const Ref<Object>& target,
                                       bool favorite) {
    if (!method) return;
    BindMember(type, method, target, favorite, "()");
    // Each call adds a listener and none is removed here, so a row is meant to be set up as a
    // method only once.
    if (refs.methodInvokeButton) refs.methodInvokeButton->onClick.AddListener({this, &InGameEditorCell::InvokeMethod});
}

void InGameEditorCell::InvokeMethod() {
    // The kind check is what makes the static_cast below valid; header, field and property rows
    // stop here.
    if (!representation || representation->GetKind() != ParentExposedRepresentation::Kind::METHOD) return;
    if (HasLostTarget()) return;
    const auto& method = static_cast<const ExposedMethodRepresentation&>(*representation);
    // Whatever the method throws is logged under its name instead of unwinding into the button's
    // click handling.
    try {
        method.method->Invoke(method.isStatic ? nullptr : Target());
    } catch (...) {
        Log::Exception(std::current_exception(), "[InGameEditor] " + method.method->name + "()");
    }
}

// Moves only the left edge and keeps the bottom offset. With the default indentSize of 25, level 1
// starts 25 units in and level 0 starts at the edge.
void InGameEditorCell::SetupIndent(int level) {
    if (!refs.indentedContent) return;
    refs.indentedContent->SetOffsetMin(
        {refs.indentSize * static_cast<float>(level), refs.indentedContent->OffsetMin().y});
}

// Reads the holder's own active flag, not whether it is visible, so a row inside a collapsed
// parent still reports its own state. A row without a holder counts as collapsed.
bool InGameEditorCell::IsExpanded() const {
    return refs.cellSubContentHolder && refs.cellSubContentHolder->GetSceneObject().IsActiveSelf();
}

// Callers that change many rows pass false for the rebuild and ask for one layout when they are
// done. The arrow is turned to -90 degrees when open and 0 when closed.
void InGameEditorCell::SetChildrenVisibility(bool visible, bool forceRebuildLayout) {
    if (refs.cellSubContentHolder) refs.cellSubContentHolder->GetSceneObject().SetActive(visible);
    if (forceRebuildLayout) RebuildLayout();
    if (refs.arrowImage) refs.arrowImage->SetLocalEulerAngles({0, 0, visible ? -90.0f : 0.0f});
}

void InGameEditorCell::ToggleChildrenVisibility(bool forceRebuildLayout) {
    SetChildrenVisibility(!IsExpanded(), forceRebuildLayout);
}

// Method rows get null as well, since only fields and properties have a value type.
const engine::ValueType* InGameEditorCell::ValueType() const {
    if (!representation) return nullptr;
    if (representation->GetKind() == ParentExposedRepresentation::Kind::FIELD) {
        return static_cast<const ExposedFieldRepresentation&>(*representation).field->type;
    }
    if (representation->GetKind() == ParentExposedRepresentation::Kind::PROPERTY) {
        return static_cast<const ExposedPropertyRepresentation&>(*representation).property->type;
    }
    return nullptr;
}

// Gives an empty box for headers, methods and lost objects. There is no catch here, so what a
// getter throws reaches the caller.
std::any InGameEditorCell::Value() const {
    if (!representation || HasLostTarget()) return {};
    Object* target = representation->isStatic ? nullptr : Target();
    // HasLostTarget is false for an object that was never set, so this stops an instance member
    // from being read through a null owner.
    if (!representation->isStatic && !target) return {};
    if (representation->GetKind() == ParentExposedRepresentation::Kind::FIELD) {
        return static_cast<const ExposedFieldRepresentation&>(*representation).field->Get(target);
    }
    if (representation->GetKind() == ParentExposedRepresentation::Kind::PROPERTY) {
        return static_cast<const ExposedPropertyRepresentation&>(*representation).property->Get(target);
    }
    return {};
}

void InGameEditorCell::SetValue(const std::any& value) {
    if (!representation || HasLostTarget()) return;
    Object* target = representation->isStatic ? nullptr : Target();
    if (!representation->isStatic && !target) return;
    try {
        if (representation->GetKind() == ParentExposedRepresentation::Kind::FIELD) {
            static_cast<const ExposedFieldRepresentation&>(*representation).field->Set(target, value);
        } else if (representation->GetKind() == ParentExposedRepresentation::Kind::PROPERTY) {
            const PropertyInfo& property = *static_cast<const ExposedPropertyRepresentation&>(*representation).property;
            // A property without a setter is skipped quietly, with no log entry.
            if (property.CanWrite()) property.Set(target, value);
        }
    } catch (...) {
        Log::Exception(std::current_exception(), "[InGameEditor] " + representation->MemberName());
    }
}

// Fields are written out by their own type, which needs the address of the stored value.
// Properties have no such address and go through Value instead, as do fields whose type writes
// null.
std::string InGameEditorCell::ValueText() const {
    if (!representation || HasLostTarget()) return {};
    if (representation->GetKind() == ParentExposedRepresentation::Kind::FIELD) {
        const FieldInfo& field = *static_cast<const ExposedFieldRepresentation&>(*representation).field;
        void* owner = nullptr;
        if (!field.isStatic) {
            Object* target = Target();
            if (!target) return {};
            // The field may be declared in a base class whose part lies at another address than
            // the object itself. The dynamic_cast to void* finds the start of the whole object,
            // and Upcast goes from there to the declaring type's part, which is what Address is
            // given.
            owner = target->GetType().Upcast(dynamic_cast<void*>(target), *field.declaringType);
            if (!owner) return {};
        }
        const JsonValue json = field.type->write(field.Address(owner));
        // Text is returned bare, without the quotes a JSON dump would add; other values are dumped
        // as JSON.
        if (!json.IsNull()) return json.IsText() ? json.AsText() : json.Dump();
    }
    return TypeSerialization::TextOf(Value());
}

// When the object has been destroyed the widget is not touched and keeps what it last showed.
void InGameEditorCell::UpdateVisualValue() {
    if (typeSerialization && !HasLostTarget()) typeSerialization->DisplayValue(Value());
}

void InGameEditorCell::Refresh() {
    if (refs.bgRawImage) {
        if (representation) {
            // Stripes follow the position under the parent: index 3 gives 3 % 2 = 1 and the odd
            // colour, index 4 the even one.
            const bool odd = GetTransform().SiblingIndex() % 2 == 1;
            refs.bgRawImage->SetColor(odd ? refs.oddColor : refs.evenColor);
        } else {
            // WasSet stays true after the object is destroyed, so an instance header keeps its
            // colour. One set up with an unset object takes the group colour.
            refs.bgRawImage->SetColor(instance.WasSet() ? refs.instanceColor : refs.groupColor);
        }
    }
    if (!representation) return;
    UpdateVisualValue();
    if (refs.favButtonImg) UpdateFavoriteUI();
}

std::string InGameEditorCell::GetInstanceName(const Ref<Object>& target) {
    if (!target.WasSet()) return "Static";
    return target ? target->Name() : std::string();
}

// This string is the storage key, so changing its form orphans favourites already stored. With a
// favourite key K, a static member gives "K_static", and an asset of type Config named Main with
// id 42 gives "K_Config.Main.42". Components use the hierarchy name and type, so two of one type
// on the same scene object share a flag. Any other object yields just "K_".
std::string InGameEditorCell::GetFavoriteCacheKey() const {
    std::string key = (representation ? representation->GetFavoriteKey() : std::string()) + "_";
    if (!instance.WasSet()) return key + "static";
    if (const Ref<Component> component = instance.As<Component>()) {
        return key + core::SceneObjectExtensions::GetHierarchyName(component->GetSceneObject()) + "." +
               core::TypesGetter::GetSimpleName(component->GetType());
    }
    if (const Ref<DataAsset> asset = instance.As<DataAsset>()) {
        return key + core::TypesGetter::GetSimpleName(asset->GetType()) + "." + asset->Name() + "." +
               std::to_string(asset->InstanceId());
    }
    return key;
}

bool InGameEditorCell::IsFavorite() const {
    if (!representation) return false;
    // A forced favourite wins over the stored flag, whatever that says.
    if (representation->exposeAttribute.ForceFavorite) return true;
    return core::DataCache::GetBool(GetFavoriteCacheKey(), false);
}

void InGameEditorCell::SetFavorite() {
    if (!representation) return;
    // Stored before the copy is created, because a row bound by BindMember picks its star from
    // this flag.
    core::DataCache::SetBool(GetFavoriteCacheKey(), true);
    if (const Ref<InGameEditorUI> panel = InGameEditor::Get()->EditorCanvas()) {
        panel->GetOrCreateFavoriteCell(representation, instance);
        panel->UpdateFavoriteView();
    }
    UpdateFavoriteUI();
}

void InGameEditorCell::UnsetFavorite() {
    if (!representation) return;
    core::DataCache::SetBool(GetFavoriteCacheKey(), false);
    // A forced favourite keeps its row in the strip and, through IsFavorite, its selected star,
    // though false has been stored.
    if (!representation->exposeAttribute.ForceFavorite) {
        if (const Ref<InGameEditorUI> panel = InGameEditor::Get()->EditorCanvas()) {
            panel->RemoveFavorite(representation, instance);
        }
    }
    // Only this row's star changes here; another row of the same member picks up the new state at
    // its next Refresh.
    UpdateFavoriteUI();
}

void InGameEditorCell::ToggleFavorite() {
    if (IsFavorite()) {
        UnsetFavorite();
    } else {
        SetFavorite();
    }
}

void InGameEditorCell::UpdateFavoriteUI() {
    if (refs.favButtonImg) refs.favButtonImg->SetSprite(IsFavorite() ? refs.favSelectedImg : refs.favNotSelectedImg);
}

// The whole list is laid out rather than this row, since a change in its height moves the rows
// below. Without a panel nothing happens.
void InGameEditorCell::RebuildLayout() {
    if (const Ref<InGameEditorUI> panel = InGameEditor::Get()->EditorCanvas()) panel->RebuildLayout();
}

}  // namespace devtools
