#pragma once

#include "backend/layer.h"
#include "core/toolkit/text.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace backend {

enum class TEXTCASE_TYPE { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };

void Describe(EnumType<TEXTCASE_TYPE>& type);

/// Shows the translation of a key on the text of its object, with "{0}" filled in when asked to. It refreshes when it
/// starts and when its value changes, not when the translations do.
class LocalizedTextBehaviour : public Component {
public:
    static void Describe(Type<LocalizedTextBehaviour>& type);

    const std::string& EndedValue() const { return _endedValue; }
    void SetEndedValue(std::string value);
    template <class T>
    void SetValue(const T& value) {
        SetEndedValue(core::ToText(value));
    }
    /// Does nothing until the translations exist.
    void UpdateText();

    std::string LocalizedKey;
    TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
    bool UsesEndedValue = false;
    std::string DefaultValue;
    /// For a 3D text, which this engine does not draw; kept so that content may name it.
    std::string TextMeshSortingLayer;

protected:
    /// Throws `InvalidOperationError` without a text on the object.
    void OnCreated() override;

private:
    std::string _endedValue;
    Ref<Text> _text;
};

}  // namespace backend
