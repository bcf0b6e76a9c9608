/*
 * Fills a Text component with the translation of a key, optionally putting a value in place of
 * "{0}" and changing the letter case. Creation and each new value go through UpdateText, which
 * builds the whole string again from the translation.
 */
#include "backend/content/localized_text_behaviour.h"

#include "backend/content/localized_translate.h"
#include "core/toolkit/text.h"
#include "engine/types/type.h"

namespace backend {

void Describe(EnumType<TEXTCASE_TYPE>& type) {
    using enum TEXTCASE_TYPE;
    type.Name("Tarvex.Localization.TEXTCASE_TYPE")
        .Value("ORIGINAL_CASE", ORIGINAL_CASE)
        .Value("UPPER_CASE", UPPER_CASE)
        .Value("LOWER_CASE", LOWER_CASE);
}

void LocalizedTextBehaviour::Describe(Type<LocalizedTextBehaviour>& type) {
    type.Name("Tarvex.Localization.LocalizedTextBehaviour")
        .Base<Component>()
        .Field("LocalizedKey", &LocalizedTextBehaviour::LocalizedKey)
        .Field("CaseType", &LocalizedTextBehaviour::CaseType)
        .Field("UsesEndedValue", &LocalizedTextBehaviour::UsesEndedValue)
        .Field("DefaultValue", &LocalizedTextBehaviour::DefaultValue)
        .Field("TextMeshSortingLayer", &LocalizedTextBehaviour::TextMeshSortingLayer);
}

void LocalizedTextBehaviour::OnCreated() {
    _text = GetComponent<Text>();
    if (!_text) throw InvalidOperationError("LocalizedText need a Text or TextMesh component !");
    // The default must be in place before the first update, which may already insert it.
    _endedValue = DefaultValue;
    UpdateText();
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
    _endedValue = std::move(value);
    UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
    // Before the translations are ready nothing is shown, but a value already set is kept for the
    // next update.
    if (!LocalizedTranslate::IsInitialized() || !_text) return;
    std::string text = LocalizedTranslate::GetLocalized(LocalizedKey);
    if (UsesEndedValue) {
        // The search resumes after the inserted value, so a value that itself contains "{0}"
        // cannot loop forever. With "7", "{0}/{0}" becomes "7/{0}", and the search from 1 finds
        // the second mark at 2.
        for (std::size_t at = text.find("{0}"); at != std::string::npos;
             at = text.find("{0}", at + _endedValue.size())) {
            text.replace(at, 3, _endedValue);
        }
    }
    // The case is changed after the insertion, so it applies to the inserted value too.
    if (CaseType == TEXTCASE_TYPE::UPPER_CASE) {
        text = core::ToLetterCase(text, core::LetterCase::UPPER);
    } else if (CaseType == TEXTCASE_TYPE::LOWER_CASE) {
        text = core::ToLetterCase(text, core::LetterCase::LOWER);
    }
    _text->SetText(std::move(text));
}

}  // namespace backend
