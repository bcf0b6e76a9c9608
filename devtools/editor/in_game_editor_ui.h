#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/editor/cell_tree.h"
#include "devtools/editor/in_game_editor.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace devtools {

/// The panel of the in-game editor, on the root of its template: the tree of exposed members, the favourites strip,
/// the console view, the open button and the frame counter. It rebuilds its tree from the live objects at every
/// opening. For anyone but a tester it removes itself.
class InGameEditorUI : public UIComponent {
public:
    struct OpenButtonRefs {
        static void Describe(Type<OpenButtonRefs>& type);

        Ref<RectTransform> openButtonRectTransform;
        Ref<CanvasGroup> openButtonCanvasGroup;
        Ref<SceneObject> squareSprite;
        Ref<SceneObject> rectSprite;
    };
    struct FPSCounterRef {
        static void Describe(Type<FPSCounterRef>& type);

        Ref<SceneObject> fpsCounter;
    };

    static constexpr const char* NOTHING_TO_DISPLAY = "NOTHING TO DISPLAY";

    static void Describe(Type<InGameEditorUI>& type);

    void CreateUI();
    void CreateClassesCells();
    /// "STATIC" for none, else the object's name.
    static std::string GetInstanceName(const Ref<Object>& target);

    const std::vector<const TypeInfo*>& GetExposedTypes();
    const std::vector<Representation>& GetExposedFields(const TypeInfo& type);
    const std::vector<Representation>& GetExposedProperties(const TypeInfo& type);
    const std::vector<Representation>& GetExposedMethods(const TypeInfo& type);

    void SetAllGroupsVisibility(bool visible);
    void ToggleAllGroupsVisibility();
    void ToggleGroupVisibility(const std::string& name, bool forceRebuildLayout);
    void SetGroupVisibility(const std::string& name, bool visible, bool forceRebuildLayout);
    void SetAllInstancesVisibility(bool visible);
    void ToggleAllInstancesVisibility();
    void ToggleInstanceVisibility(CellGroupInstance* instance, bool forceRebuildLayout);
    void SetInstanceVisibility(CellGroupInstance* instance, bool visible, bool forceRebuildLayout);
    /// Expands or collapses every group, for the buttons.
    void ExpandAll() { SetAllGroupsVisibility(true); }
    void CollapseAll() { SetAllGroupsVisibility(false); }

    void EnableFavoriteView(bool enabled);
    void ToggleFavoriteShrink();
    int GetFavoriteCount() const;
    float GetCalculatedFavoritescrollViewHeight() const;
    void SetFavoriteScrollViewHeight(float height);
    void UpdateFavoriteView();
    Ref<InGameEditorCell> GetOrCreateFavoriteCell(const Representation& representation, const Ref<Object>& target);
    void RemoveFavoriteCell(const Representation& representation, const Ref<Object>& target);
    void AddFavorite(const Representation& representation, const Ref<Object>& target);
    void RemoveFavorite(const Representation& representation, const Ref<Object>& target);

    /// Deferred: requests made while one is pending are dropped.
    void RebuildLayout();
    void RebuildFavoriteLayout();

    void SetupButton(const InGameEditor::OpenEditorButtonVariables& variables);
    void SetupFPSCounter(const InGameEditor::ShowFPS& block);

    const CellTree& Tree() const { return *tree; }
    bool IsWaitingToRebuild() const { return isWaitingToRebuild; }

    OpenButtonRefs openButtonRefs;
    FPSCounterRef fpsCounterRef;
    std::vector<const TypeInfo*> classes;
    std::unique_ptr<CellTree> tree = std::make_unique<CellTree>();
    float cellHeight = -1;
    /// The favourites strip is collapsed.
    bool toogle = false;
    Ref<SceneObject> mainView;
    Ref<SceneObject> background;
    Ref<RectTransform> cellsHolder;
    Ref<SceneObject> editor;
    Ref<SceneObject> consoleElements;
    Ref<SceneObject> logContainer;
    Ref<SceneObject> editorFooter;
    Ref<SceneObject> consoleFooter;
    Ref<SceneObject> favoriteView;
    Ref<RectTransform> scrollViewRectTransform;
    Ref<RectTransform> favCellsHolder;
    Ref<Transform> favoriteToggleImgTransform;
    float maxCells = 5;
    Ref<Button> parametersButton;
    Ref<Button> logsButton;
    Ref<SceneObject> parametersImage;
    Ref<SceneObject> logsImage;

protected:
    void OnActivated() override;

private:
    using Favorites = std::map<Ref<Object>, Ref<InGameEditorCell>>;

    Routine Rebuild(Ref<RectTransform> holder, bool favorites);
    void DestroySelf();

    std::unique_ptr<std::vector<const TypeInfo*>> _exposedTypes;
    std::map<const TypeInfo*, std::vector<Representation>> _exposedFields;
    std::map<const TypeInfo*, std::vector<Representation>> _exposedProperties;
    std::map<const TypeInfo*, std::vector<Representation>> _exposedMethods;
    /// By representation, then by object; the static copies by representation alone.
    std::map<const ParentExposedRepresentation*, Favorites> favoriteCells;
    std::map<const ParentExposedRepresentation*, Ref<InGameEditorCell>> favoriteStaticCells;
    bool isWaitingToRebuild = false;
    bool isWaitingToRebuildFavorite = false;
};

}  // namespace devtools
