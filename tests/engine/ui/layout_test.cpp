/*
 * Builds small canvases from JSON content, lets a step lay them out and compares the rectangles
 * with hand-worked ones, in units of the 1080 x 1920 canvas that a 540 x 960 screen gives. Plain
 * RectTransform changes are measured at once, while changes that a layout group or fitter must
 * answer need a step or an immediate rebuild first. The text tests at the end feed strings
 * straight to the parser and line breaker, or ask a label for its fitted size.
 */
#include "engine/ui/layout.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SizeWatcher : public Component, public IRectSizeHandler {
public:
    void OnRectSizeChanged() override { ++changes; }
    int changes = 0;
};

using LayoutTest = UiTest;

TEST_F(LayoutTest, ContentFieldsPlaceARectangle) {
    // Without an anchor the box is centred: (1080 - 200) / 2 = 440. A named anchor brings its own
    // pivot, so TOP_LEFT at y -20 gives 1920 - 20 - 100 = 1800, but an explicit pivot wins:
    // BOTTOM_RIGHT with 0.5 hangs half outside. Margins run left, top, right, bottom.
    const std::pair<std::string, Vec4> cases[] = {
        {R"("size": [200, 100])", {440, 910, 200, 100}},
        {R"("anchor": "TOP_LEFT", "at": [10, -20], "size": [200, 100])", {10, 1800, 200, 100}},
        {R"("anchor": "BOTTOM_RIGHT", "pivot": 0.5, "size": 100)", {1030, -50, 100, 100}},
        {R"("anchor": "STRETCH", "margin": [10, 20, 30, 40])", {10, 40, 1040, 1860}},
        {R"("anchor": "STRETCH_TOP", "margin": 40, "at": [0, -5], "size": [0, 100])", {40, 1815, 1000, 100}},
        {R"("anchor": [0.25, 0, 0.5, 0.5])", {270, 0, 270, 960}},
    };
    for (const auto& [fields, area] : cases) {
        const auto canvas = ShowCanvas(R"("Box": {"components": {"RectTransform": {)" + fields + "}}}");
        EXPECT_THAT(Area("Box"), IsNear(area, 0.01f)) << fields;
        // The next case makes another Box, and Area finds it by name, so the old canvas has to be
        // gone by then.
        Destroy(canvas);
        Step();
    }
    EXPECT_THROW(ShowCanvas(R"("Box": {"components": {"RectTransform": {"anchor": "MIDDLE"}}})"), ContentError);
}

TEST_F(LayoutTest, TheReferenceLayoutFitsEveryScreen) {
    ShowCanvas(R"("Full": {"components": {"RectTransform": {"anchor": "STRETCH"}}})");
    const Ref<SizeWatcher> watcher = Named("Full")->AddComponent<SizeWatcher>();

    // The scale is the smaller of width / 1080 and height / 1920, so the reference area fits and
    // the other side gains room. Here it is 0.5, giving 1080 x 2520; at 1920 x 1080 it is 0.5625.
    Screen::Resize(540, 1260);
    Step(3);
    EXPECT_THAT(Area("Full"), IsArea(0, 0, 1080, 2520));
    Screen::Resize(1920, 1080);
    Step(3);
    EXPECT_THAT(Area("Full"), IsArea(0, 0, 1920 * 16 / 9.0f, 1920));
    EXPECT_EQ(watcher->changes, 2);
}

TEST_F(LayoutTest, PositionsAnchorsAndOffsetsAgree) {
    ShowCanvas(R"("Box": {"components": {"RectTransform": {"anchor": "BOTTOM_LEFT", "size": 100}}})");
    RectTransform& box = Get<RectTransform>("Box");

    box.SetPosition({100, 50, 0});
    EXPECT_THAT(box.AnchoredPosition(), IsNear(Vec2(200, 100), 0.01f));

    box.SetAnchors(Anchors::Stretch());
    box.SetOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(Area("Box"), IsArea(10, 20, 1040, 1860));
    // The width changes around the pivot, still at the left edge from BOTTOM_LEFT, so x stays 10.
    box.SetSize(HORIZONTAL, 300);
    EXPECT_THAT(Area("Box"), IsArea(10, 20, 300, 1860));
}

TEST_F(LayoutTest, TweensMoveTintAndFadeAnElement) {
    ShowCanvas(R"("Toast": {"components": {"RectTransform": {"anchor": "BOTTOM_LEFT", "size": 100}, "Text": {}}})");
    Tween::On(Get<RectTransform>("Toast")).AnchoredMove({40, 300}, 0.2f);
    Tween::On(Get<Text>("Toast")).Tint(Color::Black(), 0.1f).Fade(0.5f, 0.1f);
    // Long enough for the two colour tweens even if they run one after the other. Both act on one
    // colour, which must end with the tint's black and the fade's alpha.
    Advance(0.3);
    EXPECT_THAT(Area("Toast"), IsArea(40, 300, 100, 100));
    EXPECT_EQ(Get<Text>("Toast").GetColor(), Color::Black().WithAlpha(0.5f));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildren) {
    ShowCanvas(R"("Column": {
        "components": {"RectTransform": {"anchor": "TOP_LEFT", "size": [400, 0]}, "ContentSizeFitter": {"fitHeight": true},
                       "VerticalLayoutGroup": {"padding": 10, "spacing": 20, "expandWidth": true}},
        "children": {
            "A": {"components": {"RectTransform": {"size": 100}}},
            "Badge": {"components": {"RectTransform": {"size": 500}, "LayoutElement": {"ignoreLayout": true}}},
            "B": {"components": {"RectTransform": {}, "Text": {"text": "Hi", "fontSize": 50},
                                 "ContentSizeFitter": {"fitHeight": true}}}}})");
    // 10 + 100 + 20 + 60 + 10 = 200, hung from the top at 1920; one line at font size 50 is 60
    // high. Badge ignores the layout, so neither its height nor a second gap counts.
    EXPECT_THAT(Area("Column"), IsArea(0, 1720, 400, 200));
    EXPECT_THAT(Area("A"), IsArea(10, 1810, 380, 100));
    EXPECT_THAT(Area("B"), IsArea(10, 1730, 380, 60));

    // A second line makes B 120 high, and that has to pass through B's own fitter to the column
    // within one step.
    Get<Text>("B").SetText("Wrapping makes it taller");
    Step();
    EXPECT_THAT(Area("Column"), IsArea(0, 1660, 400, 260));

    // An inactive child gives up its gap as well as its height, so B's top moves up to 1910.
    Named("A")->SetActive(false);
    Step();
    EXPECT_THAT(Area("B"), IsArea(10, 1790, 380, 120));

    Destroy(Named("B"));
    Step(2);
    EXPECT_THAT(Area("Column"), IsArea(0, 1900, 400, 20));
}

TEST_F(LayoutTest, AFittedRowStopsAtItsLargestSizeAndItsTextShrinksToFit) {
    ShowCanvas(R"("Row": {
        "components": {"RectTransform": {"anchor": "TOP_RIGHT", "size": [0, 100]},
                       "ContentSizeFitter": {"fitWidth": true, "maxSize": [600, 0]},
                       "HorizontalLayoutGroup": {"padding": [20, 0], "controlWidth": true}},
        "children": {"Text": {"components": {"RectTransform": {"size": [0, 100]},
                              "Text": {"text": "Short", "fontSize": 50, "bestFit": true, "minFontSize": 10}}}}})");
    const float shortWidth = Area("Row").z;
    EXPECT_LT(shortWidth, 600);
    EXPECT_NEAR(Area("Text").z, shortWidth - 40, 0.01f);

    Text& text = Get<Text>("Text");
    text.SetText("A line far longer than the row may ever be, which must shrink");
    Step();
    // The fitter stops at maxSize, and padding of 20 on either side leaves 560. The lower bound of
    // 500 below catches a text that shrinks much further than it must.
    EXPECT_NEAR(Area("Row").z, 600, 0.01f);
    EXPECT_NEAR(Area("Text").z, 560, 0.01f);
    EXPECT_LE(text.DrawnWidth(), 560.01f);
    EXPECT_GT(text.DrawnWidth(), 500);
}

TEST_F(LayoutTest, ARowSharesSpaceByMinimumPreferenceAndFlexibility) {
    ShowCanvas(R"("Row": {
        "components": {"RectTransform": {"anchor": "BOTTOM_LEFT", "size": [1000, 100]},
                       "HorizontalLayoutGroup": {"controlWidth": true, "alignment": "CENTER"}},
        "children": {
            "A": {"components": {"RectTransform": {"size": 40},
                                 "LayoutElement": {"minSize": [100, -1], "preferredSize": [300, -1]}}},
            "B": {"components": {"RectTransform": {"size": 100},
                                 "LayoutElement": {"preferredSize": [200, -1], "flexible": [1, -1]}}}}})");
    // Preferred widths add up to 500; the 500 left over goes to B, which alone asks for a flexible
    // share. Heights are not controlled, so A stays 40 high, centred at 30.
    EXPECT_THAT(Area("A"), IsArea(0, 30, 300, 40));
    EXPECT_THAT(Area("B"), IsArea(300, 0, 700, 100));

    // 300 is halfway between the minimum total of 100 and the preferred total of 500, so both
    // children get half of what they want above their minimum: A 100 + 100, B 0 + 100.
    Get<RectTransform>("Row").SetSize(HORIZONTAL, 300);
    Layout::RebuildNow(Get<RectTransform>("Row"));
    EXPECT_THAT(Area("B"), IsArea(200, 0, 100, 100));
}

TEST_F(LayoutTest, AGridWrapsByItsConstraint) {
    // Cells of 100 with gaps of 10 fill row by row from the top left. FLEXIBLE fits three columns,
    // as four would need 430, so the fifth cell is second in row two. Two fixed columns put it
    // first in row three; two fixed rows need three columns again.
    const std::pair<std::string, Vec4> fifthCell[] = {
        {"FLEXIBLE", {110, 190, 100, 100}},
        {"FIXED_COLUMN_COUNT", {0, 80, 100, 100}},
        {"FIXED_ROW_COUNT", {110, 190, 100, 100}},
    };
    for (const auto& [constraint, area] : fifthCell) {
        const auto canvas = ShowCanvas(R"("Grid": {"components": {
            "RectTransform": {"anchor": "BOTTOM_LEFT", "size": 400},
            "GridLayoutGroup": {"spacing": 10, "constraint": ")" +
                                       constraint + R"("}}})");
        for (int i = 1; i <= 5; ++i) RectTransform::Create(std::to_string(i), Get<Transform>("Grid"));
        Step();
        EXPECT_THAT(Area("Grid/5"), IsNear(area, 0.01f)) << constraint;
        Destroy(canvas);
        Step();
    }
}

using TextTest = UiTest;

/// A sprite shows as '@', and a character inside a colour tag in upper case.
std::string Shown(const std::vector<TextItem>& items, std::size_t begin, std::size_t end) {
    std::u32string shown;
    for (std::size_t i = begin; i < end; ++i) {
        // Subtracting 32 makes 'a' (97) into 'A' (65). That holds for ASCII lower-case letters, so
        // coloured test text has to keep to those.
        shown += items[i].sprite >= 0 ? U'@' : items[i].color ? items[i].character - 32 : items[i].character;
    }
    return EncodeUtf8(shown);
}

TEST_F(TextTest, FollowsTagsAndShowsBrokenOnesAsTheyAre) {
    // With a sprite count of 2, sprite 1 is drawn while 2 and -1 stay text. Closing an inner
    // colour returns to the outer one, so c is still coloured and d is not.
    const std::pair<std::string, std::string> cases[] = {
        {"<color #FF0000>red</color> won", "RED won"},
        {"<color=#F00>a<color #00F>b</color>c</color>d", "ABCd"},
        {"price\n\r5<sprite=1>", "price\n5@"},
        {"<sprite=2><sprite=-1><sprite=>", "<sprite=2><sprite=-1><sprite=>"},
        {"<color #xyz>a</color>", "<color #xyz>a</color>"},
        {"a < b <color #FF0000", "a < b <color #FF0000"},
        {"a\xFFz\xE2\x82", "a\uFFFDz\uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        const std::vector<TextItem> items = ParseText(text, true, 2);
        EXPECT_EQ(Shown(items, 0, items.size()).substr(0, shown.size()), shown);
    }
    EXPECT_EQ(ParseText("<sprite=0>", false, 2).size(), 10u);
    EXPECT_GT(ParseText("Ж", true, 0).at(0).advance, 0.5f);
}

TEST_F(TextTest, BreaksBetweenWordsAndInsideOnlyThoseTooLong) {
    const auto lines = [](std::string_view text, float width) {
        std::vector<TextItem> items = ParseText(text, true, 0);
        for (TextItem& item : items) item.advance = 1;
        std::vector<std::string> shown;
        for (const TextLayout::Line& line : BreakLines(items, width).lines) {
            shown.push_back(Shown(items, line.begin, line.end));
        }
        return shown;
    };
    // An advance of 1 apiece makes the width a number of characters. Spaces at a break belong to
    // neither line, an overlong word starts on a fresh line before it is split, and even a width
    // of 0 takes one character per line.
    EXPECT_THAT(lines("chop and  mine", 8), ElementsAre("chop and", "mine"));
    EXPECT_THAT(lines("a barracks", 5), ElementsAre("a", "barra", "cks"));
    EXPECT_THAT(lines("a\n\nb\n", 5), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(lines("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextTest, BestFitShrinksOnlyAsFarAsNeeded) {
    ShowCanvas(R"("Label": {"components": {"RectTransform": {"size": [300, 80]},
        "Text": {"text": "Go", "fontSize": 80, "bestFit": true, "minFontSize": 20}}})");
    Text& label = Get<Text>("Label");
    EXPECT_EQ(label.FittedFontSize(), 80);

    label.SetText("Marketplace");
    EXPECT_EQ(label.LineCount(), 1);
    // PreferredSize is measured at the full size of 80, hence the scaling. The range 284 to 300
    // means the word fits the box and nearly fills it.
    EXPECT_NEAR(label.PreferredSize(HORIZONTAL) * label.FittedFontSize() / 80, 292, 8);

    label.SetText(std::string(500, 'x'));
    EXPECT_EQ(label.FittedFontSize(), 20);
}

}  // namespace
}  // namespace engine
