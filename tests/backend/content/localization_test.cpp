/*
 * Checks how the device's locale becomes language codes, how nested JSON is flattened into
 * translation keys, and how lookups, labels and backend replies use the result.
 * LocalizedTranslate::Init fills a shared instance from static data, LoadBack replaces its
 * contents with a server's reply, and GetLocalized and the labels read from it. The shared lookup
 * throws until Init has succeeded, so tests call Translations first. The language comes from the
 * device's locale unless a lookup names one.
 */
#include "backend/content/language_converter.h"
#include "backend/content/localized_text_behaviour.h"
#include "backend/content/localized_translate.h"
#include "core/toolkit/vessor_static_data.h"
#include "engine/system/device.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

// Covers plain entries, groups one and two levels deep, and two entries that give no key: a bare
// string and an empty object.
const char* TEXTS = R"({
    "play": {"en": "Play", "fr": "Jouer"},
    "level": {"en": "Level {0}"},
    "menu": {"quit": {"en": "Quit", "de": "Beenden"}},
    "a": {"b": {"c": {"en": "deep"}}},
    "odd": "text",
    "nothing": {}
})";

class LocalizationTest : public BackendTest {
protected:
    void Translations() {
        // The texts must be stored before Init, which reads them from this path. A failed
        // ASSERT_TRUE here leaves only this helper, not the calling test.
        VessorStaticData::Instance()->Set("Localization/texts", TEXTS);
        ASSERT_TRUE(LocalizedTranslate::Init("/translations", "Localization/texts"));
    }
};

TEST_F(LocalizationTest, TheDevicesLanguageGivesTwoCodes) {
    // `local` is the code for the game's own texts and `back` the one for the backend, which is
    // "en" for each case here except French. The region matters: "zh" alone stays "zh", but with
    // "CN" it becomes "en". An unknown language such as "xx" also gives "en".
    const struct {
        std::string language, region, local, back;
    } cases[] = {
        {"de", "", "de", "en"}, {"fr", "FR", "fr", "fr"}, {"he", "", "iw", "en"},   {"id", "", "in", "en"},
        {"be", "", "by", "en"}, {"zh", "", "zh", "en"},   {"zh", "CN", "en", "en"}, {"xx", "", "en", "en"},
    };
    for (const auto& [language, region, local, back] : cases) {
        Device::SetLocale(language, region);
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormated(), local) << language << region;
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormatedForBack(), back) << language << region;
    }
    // Has to change together with the table whenever an entry is added or dropped.
    EXPECT_EQ(LanguageConverter::GetDictionary(true)->size(), 41u);
}

TEST_F(LocalizationTest, KeysInGroupsTakeTheInnermostGroupsName) {
    // With neither argument there is nothing to load, so Init returns false and the lookup below
    // still throws. Both checks must precede Translations.
    EXPECT_FALSE(LocalizedTranslate::Init(std::nullopt, std::nullopt));
    EXPECT_THROW(LocalizedTranslate::GetLocalized("play"), InvalidOperationError);
    Translations();
    std::vector<std::string> keys;
    for (const auto& [key, word] : LocalizedTranslate::Instance()->Translates()) keys.push_back(key);
    // Only the nearest group is joined to the key: menu.quit gives "menu_quit", while a.b.c gives
    // "b_c" and loses the "a".
    EXPECT_THAT(keys, ElementsAre("b_c", "level", "menu_quit", "play"));

    // No text has Spanish, so the lookup falls back to English.
    Device::SetLocale("es");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("play"), "Play");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("play", "fr"), "Jouer");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_quit", "de"), "Beenden");
    // An unknown key is returned as it is, so a gap shows on screen instead of throwing.
    EXPECT_EQ(LocalizedTranslate::GetLocalized("missing"), "missing");
    EXPECT_EQ(LocalizedTranslate::Instance()->Translates().at("play").ToString(), "{en, Play} {fr, Jouer} ");
}

TEST_F(LocalizationTest, AMissingFileLeavesAnEmptyDictionary) {
    // Init still succeeds when the path holds nothing; the problem is only reported.
    ASSERT_TRUE(LocalizedTranslate::Init(std::nullopt, "Localization/none"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Invalid Content.")));
    EXPECT_TRUE(LocalizedTranslate::Instance()->Translates().empty());
}

TEST_F(LocalizationTest, TheBackendReplacesEveryTranslation) {
    Translations();
    LoopbackServer server;
    server.Route("/translations", {.body = R"({"status":1,"data":{"play":{"en":"Go"}}})"});
    server.Route("/broken", {.body = "<html>"});
    const auto failed = LocalizedTranslate::Instance()->LoadBack(server.Url("/broken"));
    Settle(failed);
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_quit"), "Quit") << "a failure keeps the old";
    const auto loaded = LocalizedTranslate::Instance()->LoadBack(server.Url("/translations"));
    Settle(loaded);
    EXPECT_EQ(LocalizedTranslate::GetLocalized("play"), "Go");
    // The reply replaces the dictionary and is not merged into it, so a key it lacks is gone and
    // comes back as its own name.
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_quit"), "menu_quit");
    EXPECT_EQ(server.Requests("/translations").at(0).Field("Fill"), "Empty");
    // Without an address the result is false and ready at once, so no Settle is needed.
    EXPECT_FALSE(LocalizedTranslate::Instance()->LoadBack(std::nullopt).Result());

    // Another dictionary fills itself, and leaves the game's alone.
    server.Route("/other", {.body = R"({"status":1,"data":{"quit":{"en":"Leave"}}})"});
    LocalizedTranslate other;
    Settle(other.LoadBack(server.Url("/other")));
    EXPECT_THAT(other.Translates(), ElementsAre(Key("quit")));
    EXPECT_EQ(LocalizedTranslate::GetLocalized("play"), "Go");
}

TEST_F(LocalizationTest, ALabelShowsItsTranslationWithItsValue) {
    Translations();
    // DefaultValue fills {0} as soon as the label is spawned, before SetValue is called.
    const Ref<LocalizedTextBehaviour> label = Spawn<LocalizedTextBehaviour>(R"({
        "components": {"Text": {},
                       "Tarvex.Localization.LocalizedTextBehaviour": {"LocalizedKey": "level", "UsesEndedValue": true,
                                                                      "DefaultValue": "1", "CaseType": "UPPER_CASE"}}})");
    const Ref<Text> text = label->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "LEVEL 1");
    label->SetValue(3);
    EXPECT_EQ(text->GetText(), "LEVEL 3");
    // The case is applied after the value is inserted, so the value changes too, letters outside
    // ASCII included.
    label->SetValue("é");
    EXPECT_EQ(text->GetText(), "LEVEL É");
    // The expectation follows a SetValue, which rebuilds the text in the new case.
    label->CaseType = TEXTCASE_TYPE::LOWER_CASE;
    label->SetValue("Ω");
    EXPECT_EQ(text->GetText(), "level ω");
    label->CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
    label->SetValue("x");
    EXPECT_EQ(text->GetText(), "Level x");

    // Without a component to write to, the label reports a problem and does not throw.
    Spawn(R"({"components": {"Tarvex.Localization.LocalizedTextBehaviour": {}}})");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("LocalizedText need a Text or TextMesh component !")));
}

}  // namespace
}  // namespace backend
