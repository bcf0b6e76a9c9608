/*
 * Edits one line of text with a caret. `BeginEdit` takes the selection and turns text entry on;
 * while focused, `Update` passes the typing to `Replace` and `Press`, and `Show` then brings the
 * label, the placeholder, the caret and the scroll up to date. Enter, Escape, deselection,
 * deactivation and loss of focus all end in `EndEdit`. The text is stored as UTF-8 while `_caret`
 * and the limit count characters, so edits decode the text, change it and encode it again.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/system/clipboard.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 1;
/// In ems.
constexpr Vec2 CARET_SIZE{0.08f, 1.1f};

// Counts code points, not bytes: "é" as one code point is two bytes in UTF-8 but one caret step.
int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

// Line breaks and tabs are control characters too, so a pasted text stays on one line: "a", a
// break and "b" become "ab".
std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t each) { return each < ' ' || (each >= 0x7F && each < 0xA0); });
    return characters;
}

/// Keeps the first `limit` characters. What a cut leaves at its end between words is not part of a word, so it goes.
void CutTo(std::u32string& characters, std::ptrdiff_t limit) {
    // A text within the limit keeps its trailing spaces, or nobody could type the space between
    // two words.
    if (std::ssize(characters) <= limit) return;
    // With a limit of 3, "ab cd" is first cut to "ab " and then loses the space.
    characters.resize(limit);
    while (!characters.empty() && characters.back() == ' ') characters.pop_back();
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Name("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit, AtLeast{0, "a count cannot be negative"})
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnCreated() {
    if (textComponent) {
        // Markup that a player types has to appear as typed, and the caret and scroll in `Show`
        // work along a single line.
        textComponent->SetRichText(false);
        textComponent->SetWrap(false);
    }
    Show();
}

void InputField::OnDeactivated() {
    Selectable::OnDeactivated();
    EndEdit();
}

// The game may never come back, so what was typed counts now.
void InputField::OnFocusChanged(bool focused) {
    if (!focused) EndEdit();
}

void InputField::SetText(std::string_view value, Raise raise) {
    std::u32string characters = Printable(value);
    if (characterLimit > 0) CutTo(characters, characterLimit);
    std::string accepted = EncodeUtf8(characters);
    // Compared after cleaning and cutting, so a value that comes down to the present text raises
    // no event.
    if (accepted == text) return;

    const int length = static_cast<int>(characters.size());
    // Needs the old text, so it comes before the assignment. A caret at the end stays at the end:
    // from 3 in "abc" to 6 in "abcdef". Elsewhere it keeps its index, limited to the new length.
    _caret = _caret == CharacterCount(text) ? length : std::min(_caret, length);
    text = std::move(accepted);
    Show();
    if (raise == Raise::YES) onValueChanged.Invoke(text);
}

void InputField::BeginEdit() {
    if (_focused || !AcceptsInput()) return;
    // Comes before text entry is turned on: if the selection ends the edit of another field, that
    // field turns text entry off, which must not undo the call below.
    EventSystem::Select(GetSceneObject());
    _focused = true;
    _textBeforeEdit = text;
    _caret = CharacterCount(text);
    Input::SetTextEntry(true);
    // Made on the first edit and kept for later ones. As a child of the label it moves along when
    // the text scrolls.
    if (!_caretBar && textComponent) {
        _caretBar =
            RectTransform::Create("Caret", textComponent->GetTransform()).GetSceneObject().AddComponent<Image>();
    }
    Show();
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before anything else is called, so a second call, for instance from a handler of
    // `onEndEdit`, returns at once and the event is raised once per edit.
    _focused = false;
    Input::SetTextEntry(false);
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // The first click leaves the caret at the end, where a thumb expects it.
    if (!_focused || !textComponent) return BeginEdit();
    const std::optional<Vec2> point = ScreenToLocalPoint(textComponent->GetRectTransform(), event.position);
    if (!point) return;
    const int length = CharacterCount(text);
    _caret = 0;
    // Steps over a character while the point lies right of its middle; doubling the point saves
    // halving the sum. With edges at 0, 10 and 20, a click at 14 passes the first character (10 <
    // 28) but not the second (30 > 28), so the caret lands at 1.
    while (_caret < length && textComponent->CaretX(_caret) + textComponent->CaretX(_caret + 1) < 2 * point->x)
        ++_caret;
    Show();
}

void InputField::Update() {
    if (!_focused) return;
    // The field may stop accepting input in the middle of an edit.
    if (!AcceptsInput()) return EndEdit();
    for (const Typed& typed : Input::Typing()) {
        if (const auto* characters = std::get_if<std::string>(&typed)) {
            Replace(_caret, _caret, *characters);
        } else {
            Press(std::get<EditKey>(typed));
        }
        // Enter, Escape or an event handler may have ended the edit; what was typed after that in
        // the same frame is dropped.
        if (!_focused) return;
        Show();
    }
    if (_caretBar) {
        // Lit for the first 0.6 of each period. `Show` restarts the period, so the caret is
        // visible right after every key. Unscaled time keeps it blinking whatever the game's time
        // scale is.
        const bool lit = std::fmod(Time::UnscaledNow() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS * 0.6;
        _caretBar->SetAlpha(lit ? 1 : 0);
    }
}

void InputField::Press(EditKey key) {
    const int length = CharacterCount(text);
    switch (key) {
        // At the start of the text this is an empty range and an empty insertion, which `Replace`
        // ignores without an event. `DELETE` at the end works the same way.
        case EditKey::BACKSPACE: return Replace(std::max(_caret - 1, 0), _caret, "");
        case EditKey::DELETE: return Replace(_caret, std::min(_caret + 1, length), "");
        case EditKey::PASTE: return Replace(_caret, _caret, Clipboard::Text());
        case EditKey::COPY: return Clipboard::SetText(text);
        case EditKey::LEFT: _caret = std::max(_caret - 1, 0); return;
        case EditKey::RIGHT: _caret = std::min(_caret + 1, length); return;
        case EditKey::HOME: _caret = 0; return;
        case EditKey::END: _caret = length; return;
        // Restoring the text raises `onValueChanged` if it differs, and then the edit ends as with
        // Enter, so `onEndEdit` receives the old text.
        case EditKey::CANCEL: SetText(_textBeforeEdit); [[fallthrough]];
        case EditKey::SUBMIT: return EndEdit();
    }
}

// Replaces the characters from `from` up to but not including `to`, which must satisfy 0 <= from
// <= to <= length. It leaves the display alone; `Update` calls `Show` after each entry.
void InputField::Replace(int from, int to, std::string_view with) {
    std::u32string characters = DecodeUtf8(text);
    std::u32string inserted = Printable(with);
    if (characterLimit > 0) {
        // What is replaced frees its room first. With a limit of 5, "abcd" takes just the "x" of
        // "xyz". A text already over the limit gives a negative room, which the clamp turns into
        // 0.
        const std::ptrdiff_t room = characterLimit - (std::ssize(characters) - (to - from));
        CutTo(inserted, Clamp<std::ptrdiff_t>(room, 0, std::ssize(inserted)));
    }
    if (from == to && inserted.empty()) return;
    text = EncodeUtf8(characters.replace(from, to - from, inserted));
    _caret = from + static_cast<int>(inserted.size());
    // Raised last, so a handler that reads or sets the text finds the text and the caret in
    // agreement.
    onValueChanged.Invoke(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    textComponent->SetText(text);
    // Before the first edit there is no caret and nothing has scrolled.
    if (!_caretBar) return;

    RectTransform& label = textComponent->GetRectTransform();
    const Rect window = label.GetRect();
    float scroll = 0;
    _caretBar->SetEnabled(_focused);
    if (_focused) {
        const float x = textComponent->CaretX(_caret);
        const float start = textComponent->CaretX(0) - window.x;
        const float end = textComponent->CaretX(CharacterCount(text)) - window.Max().x;
        // `start` and `end` are the scrolls that bring the first or last character to its edge of
        // the window; the text is too long when `start` is less. The inner clamp moves the old
        // scroll just far enough to show the caret. For a window from 0 to 200, a text 300 wide
        // and the caret at 250, a scroll of 0 becomes 50, and it stays 50 when the caret returns
        // to 100.
        if (start < end) scroll = Clamp(Clamp(_scroll, x - window.Max().x, x - window.x), start, end);

        RectTransform& bar = _caretBar->GetRectTransform();
        bar.SetSizeDelta(CARET_SIZE * textComponent->FittedFontSize());
        bar.SetAnchoredPosition({x - window.Center().x, 0});
        _caretBar->SetColor(textComponent->GetColor());
        _blinkStart = Time::UnscaledNow();
    }
    // Moves the label by the change in scroll alone, which preserves the position it was given
    // elsewhere: from 0 to 50 shifts it 50 to the left. Without focus the scroll returns to 0.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(_scroll, scroll) - scroll, 0));
}

}  // namespace engine
