#pragma once

#include <any>
#include <string>

#include "devtools/editor/exposed_representation.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace devtools {

class TypeSerialization;

/// One row of the editor: a group header, an instance header, or a member of one object with its value widget or
/// invoke button. A member row whose object has been destroyed shows and does nothing until the tree is rebuilt.
class InGameEditorCell : public UIComponent {
public:
    /// The row's parts, set in its template.
    struct InGameEditorCellRefs {
        static void Describe(Type<InGameEditorCellRefs>& type);

        Color groupColor;
        Color instanceColor;
        Color evenColor;
        Color oddColor;
        /// Per level, in canvas units.
        float indentSize = 25;
        Ref<RectTransform> cellContent;
        /// Its active state is whether the row is expanded.
        Ref<RectTransform> cellSubContentHolder;
        Ref<RectTransform> indentedContent;
        Ref<Text> text;
        Ref<Button> button;
        Ref<RawImage> bgRawImage;
        Ref<RectTransform> arrowImage;
        Ref<Button> favButton;
        Ref<Image> favButtonImg;
        Ref<Sprite> favSelectedImg;
        Ref<Sprite> favNotSelectedImg;
        Ref<Button> methodInvokeButton;
        Ref<RectTransform> serializationHolder;
    };

    static void Describe(Type<InGameEditorCell>& type);

    void SetupGroupCell(const std::string& name);
    void SetupInstanceCell(const std::string& name, const Ref<Object>& target, const std::string& label);
    void SetupFieldCell(const TypeInfo& type, const Representation& field, const Ref<Object>& target, bool favorite);
    void SetupPropertyCell(const TypeInfo& type, const Representation& property, const Ref<Object>& target,
                           bool favorite);
    void SetupMethodCell(const TypeInfo& type, const Representation& method, const Ref<Object>& target, bool favorite);
    void SetupIndent(int level);

    bool IsExpanded() const;
    void SetChildrenVisibility(bool visible, bool forceRebuildLayout);
    void ToggleChildrenVisibility() { ToggleChildrenVisibility(true); }
    void ToggleChildrenVisibility(bool forceRebuildLayout);

    /// The member's declared type; null on header rows.
    const engine::ValueType* ValueType() const;
    /// The member's value, or an empty box.
    std::any Value() const;
    /// Writes the field, or the property if it has a setter; otherwise ignored.
    void SetValue(const std::any& value);
    void UpdateVisualValue();
    /// The value as its content file would write it; for a value that has no text form of its own.
    std::string ValueText() const;
    /// Its background and shown value, as each time it is enabled.
    void Refresh();
    /// Runs the method on the object. What it throws is logged.
    void InvokeMethod();

    /// "Static" for a static member, the object's name, or empty text.
    static std::string GetInstanceName(const Ref<Object>& target);
    std::string GetFavoriteCacheKey() const;
    bool IsFavorite() const;
    void SetFavorite();
    void UnsetFavorite();
    void ToggleFavorite();
    void UpdateFavoriteUI();
    void RebuildLayout();

    const ParentExposeAttribute* ExposeAttribute() const {
        return representation ? &representation->exposeAttribute : nullptr;
    }
    /// It was bound to an object that has since been destroyed.
    bool HasLostTarget() const { return instance.WasSet() && !instance; }

    InGameEditorCellRefs refs;
    std::string groupName;
    /// Unset for static members and for group headers.
    Ref<Object> instance;
    const TypeInfo* classType = nullptr;
    Representation representation;
    Ref<TypeSerialization> typeSerialization;
    bool isInFavoriteView = false;

protected:
    void OnActivated() override { Refresh(); }

private:
    /// Names the row, binds it, and shows whether the member is read-only and a favourite.
    void BindMember(const TypeInfo& type, const Representation& member, const Ref<Object>& target, bool favorite,
                    const std::string& suffix);
    Object* Target() const { return instance.Get(); }
};

}  // namespace devtools
