/*
 * Builds the testers' panel as a tree of group, instance and member rows, with a separate strip of
 * favourite copies. CreateUI is the full rebuild: it clears both holders, turns the exposed types
 * and their current objects into rows, collapses them and sizes the strip. The visibility methods
 * use the tree without checking it, so CreateUI has to run before them. Favourite rows sit in two
 * maps, one for static members and one per member and object, and the strip's height follows from
 * the number of entries. Layout requests are merged by one waiting flag per holder and carried out
 * by a routine over several frames.
 */
#include "devtools/editor/in_game_editor_ui.h"

#include "core/services/tarvexer_checker.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/reflection.h"
#include "core/toolkit/sequence.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"

namespace devtools {

void InGameEditorUI::OpenButtonRefs::Describe(Type<OpenButtonRefs>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditorUI+OpenButtonRefs")
        .Field("openButtonRectTransform", &OpenButtonRefs::openButtonRectTransform)
        .Field("openButtonCanvasGroup", &OpenButtonRefs::openButtonCanvasGroup)
        .Field("squareSprite", &OpenButtonRefs::squareSprite)
        .Field("rectSprite", &OpenButtonRefs::rectSprite);
}

void InGameEditorUI::FPSCounterRef::Describe(Type<FPSCounterRef>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditorUI+FPSCounterRef").Field("fpsCounter", &FPSCounterRef::fpsCounter);
}

// The lower bound on maxCells matters to the strip: its height is capped at cellHeight times
// maxCells, which a negative count would turn into a negative height.
void InGameEditorUI::Describe(Type<InGameEditorUI>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditorUI")
        .Field("openButtonRefs", &InGameEditorUI::openButtonRefs)
        .Field("fpsCounterRef", &InGameEditorUI::fpsCounterRef)
        .Field("mainView", &InGameEditorUI::mainView)
        .Field("background", &InGameEditorUI::background)
        .Field("cellsHolder", &InGameEditorUI::cellsHolder)
        .Field("editor", &InGameEditorUI::editor)
        .Field("consoleElements", &InGameEditorUI::consoleElements)
        .Field("logContainer", &InGameEditorUI::logContainer)
        .Field("editorFooter", &InGameEditorUI::editorFooter)
        .Field("consoleFooter", &InGameEditorUI::consoleFooter)
        .Field("favoriteView", &InGameEditorUI::favoriteView)
        .Field("scrollViewRectTransform", &InGameEditorUI::scrollViewRectTransform)
        .Field("favCellsHolder", &InGameEditorUI::favCellsHolder)
        .Field("favoriteToggleImgTransform", &InGameEditorUI::favoriteToggleImgTransform)
        .Field("maxCells", &InGameEditorUI::maxCells, AtLeast{0, "a count cannot be negative"})
        .Field("parametersButton", &InGameEditorUI::parametersButton)
        .Field("logsButton", &InGameEditorUI::logsButton)
        .Field("parametersImage", &InGameEditorUI::parametersImage)
        .Field("logsImage", &InGameEditorUI::logsImage)
        .Method("ToggleAllGroupsVisibility", &InGameEditorUI::ToggleAllGroupsVisibility)
        .Method("ToggleAllInstancesVisibility", &InGameEditorUI::ToggleAllInstancesVisibility)
        .Method("ExpandAll", &InGameEditorUI::ExpandAll)
        .Method("CollapseAll", &InGameEditorUI::CollapseAll)
        .Method("ToggleFavoriteShrink", &InGameEditorUI::ToggleFavoriteShrink);
}

void InGameEditorUI::OnActivated() {
    if (core::TarvexerChecker::IsTarvexer()) {
        // The settings go to the panel the host holds, which need not be this object; if the host
        // has none, nothing is applied.
        if (const Ref<InGameEditorUI> panel = InGameEditor::Get()->EditorCanvas()) {
            panel->SetupButton(InGameEditor::Get()->openEditorButtonVariables);
            panel->SetupFPSCounter(InGameEditor::Get()->showFPSCounter);
        }
        return;
    }
    // For anyone but a tester the panel removes itself, two frames later rather than inside its
    // own activation callback.
    core::Sequence::Create().AddFrameDelay(2).AddAction({this, &InGameEditorUI::DestroySelf}).Run(0);
}

void InGameEditorUI::DestroySelf() { core::ComponentExtensions::ForceDestroy(*this, &GetSceneObject()); }

// An unset reference stands for a static member, while one that was set but no longer resolves is
// a destroyed object and becomes "NO_NAME". The tree is given these labels; the row class has its
// own wording for favourites.
std::string InGameEditorUI::GetInstanceName(const Ref<Object>& target) {
    if (!target.WasSet()) return "STATIC";
    return target ? target->Name() : "NO_NAME";
}

// The scan runs once per panel, on first use, and later rebuilds reuse its result.
const std::vector<const TypeInfo*>& InGameEditorUI::GetExposedTypes() {
    if (!_exposedTypes)
        _exposedTypes = std::make_unique<std::vector<const TypeInfo*>>(ExposureScan::FindExposedClasses());
    return *_exposedTypes;
}

// Looked up before emplacing because the scan is an argument of emplace and would run on each
// call, even for a type already stored. The key is the address of the type's info.
const std::vector<Representation>& InGameEditorUI::GetExposedFields(const TypeInfo& type) {
    auto found = _exposedFields.find(&type);
    if (found == _exposedFields.end())
        found = _exposedFields.emplace(&type, ExposureScan::FindExposedFields(type)).first;
    return found->second;
}

// An empty result is stored too, so a type without exposed properties is not scanned again.
const std::vector<Representation>& InGameEditorUI::GetExposedProperties(const TypeInfo& type) {
    auto found = _exposedProperties.find(&type);
    if (found == _exposedProperties.end()) {
        found = _exposedProperties.emplace(&type, ExposureScan::FindExposedProperties(type)).first;
    }
    return found->second;
}

const std::vector<Representation>& InGameEditorUI::GetExposedMethods(const TypeInfo& type) {
    auto found = _exposedMethods.find(&type);
    if (found == _exposedMethods.end()) {
        found = _exposedMethods.emplace(&type, ExposureScan::FindExposedMethods(type)).first;
    }
    return found->second;
}

void InGameEditorUI::CreateUI() {
    const Ref<InGameEditorCell>& rowTemplate = InGameEditor::Get()->templatesRefs.cellTemplate;
    cellHeight = rowTemplate ? rowTemplate->GetRectTransform().Size().y : 0;
    // Without a row template, or with one of no height, 156 is used; a height of 0 would keep the
    // favourites strip at 0 however many rows it had.
    if (cellHeight <= 0) cellHeight = 156;
    for (const Ref<RectTransform>& holder : {cellsHolder, favCellsHolder}) {
        if (!holder) continue;
        for (const Ref<SceneObject>& child : core::SceneObjectExtensions::GetChildren(holder->GetSceneObject())) {
            Destroy(child);
        }
    }
    // The maps are cleared along with their rows because GetFavoriteCount counts entries, not live
    // rows, and leftovers would make the strip too tall.
    favoriteCells.clear();
    favoriteStaticCells.clear();
    classes = GetExposedTypes();
    CreateClassesCells();
    // Each rebuild starts fully collapsed, so what a tester had expanded before is not kept.
    SetAllGroupsVisibility(false);
    SetAllInstancesVisibility(false);
    // Runs last because the strip's height needs both cellHeight and the final number of
    // favourites.
    UpdateFavoriteView();
}

void InGameEditorUI::CreateClassesCells() {
    tree = std::make_unique<CellTree>();
    for (const TypeInfo* type : classes) {
        // Objects are looked up anew on each rebuild, unlike the types and members, since they
        // come and go during the run.
        const std::vector<Ref<Object>> instances = ExposureScan::GetInstancesOfType(*type);
        // A copy, so that appending the properties and methods below does not grow the stored
        // field list. Rows are created in that order: fields, properties, methods.
        std::vector<Representation> members = GetExposedFields(*type);
        for (const auto* kind : {&GetExposedProperties(*type), &GetExposedMethods(*type)}) {
            members.insert(members.end(), kind->begin(), kind->end());
        }
        // A type with no objects gets no rows at all, not even for its static members.
        if (instances.empty()) continue;
        for (const Representation& member : members) {
            // Members that name the same group end up together even when their types differ; those
            // that name none go under their type's simple name.
            const std::string group = member->exposeAttribute.GroupName.empty()
                                          ? core::TypesGetter::GetSimpleName(*type)
                                          : member->exposeAttribute.GroupName;
            for (const Ref<Object>& instance : instances) {
                // A static member is bound to no object and gets one row, hence the break. With
                // three objects, an instance member makes three rows and a static one makes a
                // single row.
                const Ref<Object> target = member->isStatic ? Ref<Object>() : instance;
                tree->CreateGenericCellFor(*type, member, group, target, GetInstanceName(target), cellsHolder);
                if (member->isStatic) break;
            }
        }
    }
    // With nothing exposed, a lone header says so, and its arrow is hidden because there is
    // nothing to expand.
    if (tree->groups.empty()) {
        CellGroup& nothing = tree->GetOrCreateGroup(NOTHING_TO_DISPLAY, cellsHolder);
        if (nothing.cell->refs.arrowImage) nothing.cell->refs.arrowImage->GetSceneObject().SetActive(false);
    }
}

void InGameEditorUI::SetAllGroupsVisibility(bool visible) {
    // The rows are told not to rebuild, and one request after the loop covers them all.
    for (const auto& [name, group] : tree->groups) group->cell->SetChildrenVisibility(visible, false);
    RebuildLayout();
}

// Each group is flipped on its own, so when some are open and others closed they swap rather than
// all ending up alike.
void InGameEditorUI::ToggleAllGroupsVisibility() {
    for (const auto& [name, group] : tree->groups) group->cell->ToggleChildrenVisibility(false);
    RebuildLayout();
}

// A name with no group is ignored.
void InGameEditorUI::ToggleGroupVisibility(const std::string& name, bool forceRebuildLayout) {
    if (CellGroup* group = tree->GetGroup(name)) group->cell->ToggleChildrenVisibility(forceRebuildLayout);
}

void InGameEditorUI::SetGroupVisibility(const std::string& name, bool visible, bool forceRebuildLayout) {
    if (CellGroup* group = tree->GetGroup(name)) group->cell->SetChildrenVisibility(visible, forceRebuildLayout);
}

void InGameEditorUI::SetAllInstancesVisibility(bool visible) {
    for (CellGroupInstance* instance : tree->GetAllInstances()) instance->cell->SetChildrenVisibility(visible, false);
    RebuildLayout();
}

// Works across all groups, including instances inside collapsed ones, whose new state shows once
// their group is opened.
void InGameEditorUI::ToggleAllInstancesVisibility() {
    for (CellGroupInstance* instance : tree->GetAllInstances()) instance->cell->ToggleChildrenVisibility(false);
    RebuildLayout();
}

void InGameEditorUI::ToggleInstanceVisibility(CellGroupInstance* instance, bool forceRebuildLayout) {
    if (instance) instance->cell->ToggleChildrenVisibility(forceRebuildLayout);
}

void InGameEditorUI::SetInstanceVisibility(CellGroupInstance* instance, bool visible, bool forceRebuildLayout) {
    if (instance) instance->cell->SetChildrenVisibility(visible, forceRebuildLayout);
}

void InGameEditorUI::EnableFavoriteView(bool enabled) {
    if (favoriteView) favoriteView->SetActive(enabled);
}

void InGameEditorUI::ToggleFavoriteShrink() {
    if (!scrollViewRectTransform) return;
    // The strip's real height decides, not the flag. Anything under one unit counts as folded, so
    // the float need not be exactly 0.
    if (scrollViewRectTransform->Size().y < 1) {
        SetFavoriteScrollViewHeight(GetCalculatedFavoritescrollViewHeight());
        if (favoriteToggleImgTransform) favoriteToggleImgTransform->SetLocalEulerAngles({0, 0, 0});
        toogle = false;
    } else {
        SetFavoriteScrollViewHeight(0);
        if (favoriteToggleImgTransform) favoriteToggleImgTransform->SetLocalEulerAngles({0, 0, 90});
        // True means folded. UpdateFavoriteView reads this flag, and without it the strip would
        // spring open whenever a favourite is added or removed.
        toogle = true;
    }
}

// Static members count once each, the others once per object: two static favourites plus one
// member marked on three objects make 5.
int InGameEditorUI::GetFavoriteCount() const {
    std::size_t count = favoriteStaticCells.size();
    for (const auto& [representation, cells] : favoriteCells) count += cells.size();
    return static_cast<int>(count);
}

// The strip grows row by row up to maxCells. With a cellHeight of 156 and maxCells of 5, two
// favourites give 312, while eight would need 1248 and are held at 780.
float InGameEditorUI::GetCalculatedFavoritescrollViewHeight() const {
    const float count = static_cast<float>(GetFavoriteCount());
    return std::min(cellHeight * count, cellHeight * maxCells);
}

void InGameEditorUI::SetFavoriteScrollViewHeight(float height) {
    if (!scrollViewRectTransform) return;
    scrollViewRectTransform->SetSize(VERTICAL, height);
    // Where a layout places the strip, it goes by what the strip asks for.
    if (const Ref<LayoutElement> element = scrollViewRectTransform->GetComponent<LayoutElement>()) {
        element->SetPreferredSize({-1, height});
    }
}

// Has to be called after each change to the favourite maps. With none left the strip is hidden and
// its height is left alone; a folded strip stays at 0 even when rows are added.
void InGameEditorUI::UpdateFavoriteView() {
    const int count = GetFavoriteCount();
    EnableFavoriteView(count > 0);
    if (count == 0) return;
    SetFavoriteScrollViewHeight(toogle ? 0 : GetCalculatedFavoritescrollViewHeight());
    RebuildFavoriteLayout();
    RebuildLayout();
}

Ref<InGameEditorCell> InGameEditorUI::GetOrCreateFavoriteCell(const Representation& representation,
                                                              const Ref<Object>& target) {
    // The slot is a reference into the map, so assigning to it below stores the new row. An entry
    // whose row has been destroyed tests as empty and is filled again.
    Ref<InGameEditorCell>& slot =
        target.WasSet() ? favoriteCells[representation.get()][target] : favoriteStaticCells[representation.get()];
    if (!slot) {
        slot = CellGroupInstance::CreateGenericCellFor(*representation->type, representation, target, favCellsHolder,
                                                       true);
    }
    return slot;
}

void InGameEditorUI::RemoveFavoriteCell(const Representation& representation, const Ref<Object>& target) {
    if (!target.WasSet()) {
        favoriteStaticCells.erase(representation.get());
        return;
    }
    const auto found = favoriteCells.find(representation.get());
    if (found == favoriteCells.end()) return;
    found->second.erase(target);
    // Drops the member's inner map with its last object, so no empty maps pile up.
    if (found->second.empty()) favoriteCells.erase(found);
}

// Changes the strip only; the stored flag is written by the row's SetFavorite.
void InGameEditorUI::AddFavorite(const Representation& representation, const Ref<Object>& target) {
    GetOrCreateFavoriteCell(representation, target);
    UpdateFavoriteView();
}

void InGameEditorUI::RemoveFavorite(const Representation& representation, const Ref<Object>& target) {
    // If the strip has no copy yet, one is created here and destroyed on the next line. The entry
    // is erased before the view is updated, since the height is worked out from the entries.
    const Ref<InGameEditorCell> copy = GetOrCreateFavoriteCell(representation, target);
    if (copy) Destroy(&copy->GetSceneObject());
    RemoveFavoriteCell(representation, target);
    UpdateFavoriteView();
}

void InGameEditorUI::RebuildLayout() {
    // Requests made while one is pending are dropped, because the running routine still has layout
    // passes to come.
    if (isWaitingToRebuild || !cellsHolder) return;
    isWaitingToRebuild = true;
    StartRoutine(Rebuild(cellsHolder, false));
    // A routine cannot start on an inactive panel; then the next opening lays it out.
    if (!IsActiveAndEnabled()) isWaitingToRebuild = false;
}

// Has its own flag, so a pending rebuild of the main list does not swallow one for the strip.
void InGameEditorUI::RebuildFavoriteLayout() {
    if (isWaitingToRebuildFavorite || !favCellsHolder) return;
    isWaitingToRebuildFavorite = true;
    StartRoutine(Rebuild(favCellsHolder, true));
    if (!IsActiveAndEnabled()) isWaitingToRebuildFavorite = false;
}

// Lays out at once and again at the end of each of the next two frames, which takes in rows that
// were added or resized after the first pass. The holder is taken by value so that the routine
// owns its reference across the waits, and it is checked before each pass as it may be destroyed
// in between. The flag is released only at the end.
Routine InGameEditorUI::Rebuild(Ref<RectTransform> holder, bool favorites) {
    if (holder) Layout::RebuildNow(*holder);
    co_await NextFrame();
    co_await EndOfFrame();
    if (holder) Layout::RebuildNow(*holder);
    co_await NextFrame();
    co_await EndOfFrame();
    if (holder) Layout::RebuildNow(*holder);
    (favorites ? isWaitingToRebuildFavorite : isWaitingToRebuild) = false;
}

void InGameEditorUI::SetupButton(const InGameEditor::OpenEditorButtonVariables& variables) {
    const Ref<RectTransform>& rect = openButtonRefs.openButtonRectTransform;
    if (!rect) return;
    rect->GetSceneObject().SetActive(variables.enabled);
    if (!variables.enabled) return;
    // Alpha 0 hides the button while its scene object stays active, unlike the disabled case
    // above.
    if (openButtonRefs.openButtonCanvasGroup)
        openButtonRefs.openButtonCanvasGroup->SetAlpha(variables.isInvisible ? 0 : 1);
    using Position = InGameEditor::EditorButtonPosition;
    // One point serves as both pivot and anchor, with y pointing up: {0, 1} is the top left corner
    // and {0.5, 0} the middle of the bottom edge.
    Vec2 point;
    bool corner = true;
    switch (variables.position) {
        case Position::TopLeft: point = {0, 1}; break;
        case Position::TopCenter:
            point = {0.5f, 1};
            corner = false;
            break;
        case Position::TopRight: point = {1, 1}; break;
        case Position::BottomLeft: point = {0, 0}; break;
        case Position::BottomCenter:
            point = {0.5f, 0};
            corner = false;
            break;
        case Position::BottomRight: point = {1, 0}; break;
        // A value outside the enum leaves the button's place, size and sprites unchanged.
        default: return;
    }
    rect->SetPivot(point);
    rect->SetAnchors(Anchors::Point(point));
    // With both anchors on one point, the offsets amount to a size: 200 by 200 in a corner, 600 by
    // 162 in the centre.
    rect->SetOffsets({0, 0}, corner ? Vec2(200, 200) : Vec2(600, 162));
    // Must follow the offsets, which place the rectangle up and to the right of the anchor. For
    // TopRight they span 0 to 200 on both axes, outside the parent; putting the pivot {1, 1} back
    // on the anchor shifts that to -200 to 0, inside the corner.
    rect->SetAnchoredPosition({0, 0});
    if (openButtonRefs.squareSprite) openButtonRefs.squareSprite->SetActive(corner);
    if (openButtonRefs.rectSprite) openButtonRefs.rectSprite->SetActive(!corner);
}

// A panel without a counter ignores the setting.
void InGameEditorUI::SetupFPSCounter(const InGameEditor::ShowFPS& block) {
    if (fpsCounterRef.fpsCounter) fpsCounterRef.fpsCounter->SetActive(block.enabled);
}

}  // namespace devtools
