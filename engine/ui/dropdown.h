#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Sprite;
class Text;

/// One choice out of several. While it is open, its list is one more child of its object.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// These keep the value valid without raising `onValueChanged`.
    void SetOptions(std::vector<std::string> texts);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option. -1 is none, and shows an empty caption.
    int Value() const { return value; }
    void SetValue(int index, Raise raise = Raise::YES);
    const Ref<Text>& CaptionText() const { return captionText; }

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<int> onValueChanged;

protected:
    void OnCreated() override { ShowCaption(); }
    void OnDeactivated() override;

private:
    void ShowCaption();
    void AddItem(RectTransform& items, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Sprite> listSprite;
    Color listColor = Color::FromBytes(0x2B, 0x35, 0x55);
    Color chosenColor = Color::FromBytes(0x2F, 0x80, 0xED);
    Color itemTextColor;
    float itemHeight = 96;
    /// More than these scroll.
    int visibleItems = 6;

    Ref<SceneObject> _list;
};

}  // namespace engine
