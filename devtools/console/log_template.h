#pragma once

#include "devtools/layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace devtools {

/// A row of the console's detail view, and of its list: its index text names the entry it shows.
class LogTemplate : public UIComponent {
public:
    static void Describe(Type<LogTemplate>& type);

    const Ref<Image>& GetBackground() const { return background; }
    void SetBackground(const Ref<Image>& image) { background = image; }
    const Ref<Image>& GetImageType() const { return type; }
    void SetImageType(const Ref<Image>& image) { type = image; }
    const Ref<Text>& GetDescription() const { return description; }
    void SetDescription(const Ref<Text>& text) { description = text; }
    const Ref<Text>& GetIndex() const { return index; }
    void SetIndex(const Ref<Text>& text) { index = text; }

    /// For the row's button: opens this entry in the console's detail view.
    void ShowDetails();

    Ref<Image> background;
    Ref<Image> type;
    Ref<Text> description;
    Ref<Text> index;
};

}  // namespace devtools
