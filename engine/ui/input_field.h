#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"

namespace engine {

class Text;
enum class EditKey;

/// One line of text to type in. Editing starts with a click, and ends with Enter, Escape (which takes the changes
/// back) or a press elsewhere. A text that is too long scrolls inside the parent of `textComponent`.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    InputField() { pressedColor = Color::White(); }

    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Drops control characters, and whatever is beyond the limit.
    void SetText(std::string_view value, Raise raise = Raise::YES);
    const Ref<Text>& TextComponent() const { return textComponent; }
    /// In characters; 0 is no limit.
    int CharacterLimit() const { return characterLimit; }

    bool IsFocused() const { return _focused; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override { EndEdit(); }

    BindableEvent<std::string> onValueChanged;
    BindableEvent<std::string> onEndEdit;

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnFocusChanged(bool focused) override;

private:
    void Update() override;
    void Replace(int from, int to, std::string_view with);
    void Press(EditKey key);
    void Show();

    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;

    bool _focused = false;
    int _caret = 0;
    std::string _textBeforeEdit;
    Ref<Graphic> _caretBar;
    double _blinkStart = 0;
    float _scroll = 0;
};

}  // namespace engine
