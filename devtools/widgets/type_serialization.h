#pragma once

#include <any>
#include <string>

#include "devtools/layer.h"
#include "engine/async/routine.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Graphic;
class InputField;
class Selectable;
}  // namespace engine

namespace devtools {

class InGameEditorCell;

/// The value widget of one editor row: it shows a value of one type, lets the tester edit it, and writes each edit
/// back through its row. The row makes it from a template and owns it.
class TypeSerialization : public UIComponent {
public:
    static void Describe(Type<TypeSerialization>& type);

    /// Called once by the row, after binding.
    virtual void Setup() {}
    /// A boxed value of the member's type, or an empty one.
    virtual void DisplayValue(const std::any& value) = 0;
    /// Writes through the row; without a row it does nothing.
    virtual void ChangeValue(const std::any& value);
    virtual void SetReadOnly(bool readOnly) = 0;

    /// How logs and warnings show a boxed value; an empty one is the empty text.
    static std::string TextOf(const std::any& value);

    Color readOnlyBgColor = Color::FromBytes(63, 61, 63);
    Color readOnlyTextcolor = Color::FromBytes(106, 106, 106);
    Ref<InGameEditorCell> cell;

protected:
    /// Starts the refreshes that the member asks for; an unbound widget tries again in the next frame.
    void OnActivated() override;
    /// "Unable to cast `value` to <type>" at warning level.
    static void WarnCannotCast(const std::any& value, std::string_view typeName);
    /// Shows `text` without raising the input's change, so that showing a value never writes it back.
    static void ShowText(const Ref<InputField>& input, const std::string& text);
    /// Makes the control usable, or locked in the read-only colours: its background, and `foreground` (its text or
    /// mark) in the read-only text colour.
    void Lock(const Ref<Selectable>& control, const Ref<Graphic>& foreground, bool readOnly) const;
    void LockInput(const Ref<InputField>& input, bool readOnly) const;

private:
    Routine AutoUpdateFrames(int frames);
    Routine AutoUpdateRealTime(float seconds);
    void RetryActivation();
};

}  // namespace devtools
