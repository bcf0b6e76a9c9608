#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/render/mesh_slicer.h"
#include "engine/render/offscreen_display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

class PaintingTest : public UiTest {
protected:
    /// At a point in canvas units from the middle of the screen.
    static Vec3 ColorAt(const Pixmap& picture, int x, int y) {
        return picture.GetPixel(270 + x / 2, 480 + y / 2).ToVec4();
    }

    static std::size_t ShapesDrawn() {
        CanvasQueue queue;
        Graphics::CollectingCanvases().Invoke(queue);
        std::size_t shapes = 0;
        for (std::size_t i = 0; i < queue.Count(); ++i) shapes += queue[i].list.Shapes().size();
        return shapes;
    }

    static constexpr const char* BLACK_BACKDROP =
        R"("Backdrop": {"components": {"RectTransform": {"anchor": "STRETCH"}, "Image": {"color": "#000000"}}},)";
};

TEST_F(PaintingTest, ImagesAreSlicedFilledMaskedFadedAndGreyed) {
    ShowCanvas(std::string(BLACK_BACKDROP) + R"(
        "Sliced": {"components": {"RectTransform": {"at": [0, 600], "size": [800, 200]}, "Image": {"sprite": {
            "size": 64, "border": 24, "shapes": [{"box": [0, 0, 64, 64], "fill": "#FF0000"},
                                                 {"box": [16, 16, 32, 32], "fill": "#0000FF"}]}}}},
        "Pie": {"components": {"RectTransform": {"at": [0, 300], "size": 200},
                               "Image": {"imageType": "FILLED", "fillMethod": "RADIAL", "fillAmount": 0.3}}},
        "Window": {"components": {"RectTransform": {"size": 100}, "Mask": {}, "CanvasGroup": {"alpha": 0.5}},
                   "children": {"Wide": {"components": {"RectTransform": {"size": [900, 100]}, "Image": {}}}}},
        "Grey": {"components": {"RectTransform": {"at": [0, -300], "size": 100}, "Image": {
            "sprite": {"shapes": [{"box": [0, 0, 128, 128], "fill": "#00FF00"}]}, "grayscaleAmount": 1}}})");
    const Pixmap picture = OffscreenDisplay().Capture();

    const std::tuple<int, int, Vec3> probes[] = {
        {-392, 600, {1, 0, 0}}, {-376, 600, {0, 0, 1}}, {50, 350, Vec3(1)},  {90, 290, Vec3(1)},
        {20, 220, Vec3(0)},     {-50, 350, Vec3(0)},    {40, 0, Vec3(0.5f)}, {60, 0, Vec3(0)},
    };
    for (const auto& [x, y, color] : probes)
        EXPECT_THAT(ColorAt(picture, x, y), IsNear(color, 0.05f)) << x << ", " << y;
    const Vec3 grey = ColorAt(picture, 0, -300);
    EXPECT_GT(grey.r, 0.3f);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
}

TEST_F(PaintingTest, TextStaysSharpThroughManyWindowSizes) {
    ShowCanvas(std::string(BLACK_BACKDROP) + R"("Label": {"components": {"RectTransform": {}, "Text": {
        "text": "WOMBAT <color #FF0000>I</color> WOMBAT", "fontSize": 200, "outline": 0.1, "outlineColor": "#0000FF"}}})");
    OffscreenDisplay display;
    // Enough sizes to fill the glyph textures, so that they start over.
    for (int width = 1200; width > 1080; --width) {
        Screen::Resize(width, width * 2);
        ShapesDrawn();
    }

    for (const int width : {1080, 270}) {
        Screen::Resize(width, width * 16 / 9);
        const Pixmap picture = display.Capture();
        // From the middle of the I outwards: fill, outline, backdrop, with no more than a pixel of blend between.
        std::string run;
        for (int x = width / 2; x < width / 2 + width / 22; ++x) {
            const Color c = picture.GetPixel(x, picture.Height() / 2);
            run += c.r > 0.9f ? 'F' : c.b > 0.9f ? 'O' : c.r + c.b < 0.1f ? '.' : '~';
        }
        EXPECT_THAT(run, testing::MatchesRegex("F+~?O+~?\\.+"));
    }
}

TEST_F(PaintingTest, WhatIsHiddenAddsNothingToDraw) {
    Scenes::LoadMain("showcase/scene");
    Step();
    EXPECT_GT(ShapesDrawn(), 100u);

    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        canvas->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0);
    }
    EXPECT_EQ(ShapesDrawn(), 0u);
}

// A text from outside may be long. What it adds to draw is what can be seen of it: the letters of the lines on the
// screen, and in a line that runs past the screen's edge only those up to it. What is in sight is all drawn.
TEST_F(PaintingTest, ALongTextAddsOnlyTheLettersInSight) {
    std::string words;
    while (words.size() < 100'000) words += "Topple the rival towers! ";
    std::string letters;
    for (int i = 0; i < 20; ++i) letters += "WOMBAT\n";
    const auto count = [](std::string_view text) {
        return std::ranges::count_if(text, [](char c) { return c != ' ' && c != '\n'; });
    };
    struct Case {
        const char* how;
        std::string text;
        bool wrap;
        /// How many shapes it adds at least, and at most.
        std::size_t least, most;
    };
    // A mark does not move the pen, so a line of marks never reaches the screen's edge: past a few on one letter,
    // they are not drawn.
    std::string marked = "Z";
    for (int i = 0; i < 80'000; ++i) marked += "\u0301";
    const Case cases[] = {
        {"a few lines, wholly in sight", letters, true, static_cast<std::size_t>(count(letters)),
         static_cast<std::size_t>(count(letters))},
        {"a few marks on each letter", "Z\u0301\u0302e\u0301\u0302d\u0301\u0302", false, 9, 9},
        {"a letter under 80,000 marks", marked, false, 2, 1 + Text::MOST_MARKS},
        {"thousands of lines spilling out of a box", words, true, 100, 3000},
        {"one line far wider than the screen", words, false, 10, 300},
    };
    for (const Case& test : cases) {
        const Ref<SceneObject> canvas = ShowCanvas(fmt::format(
            R"("Label": {{"components": {{"RectTransform": {{"size": [900, 90]}},
               "Text": {{"text": "", "fontSize": 64, "wrap": {}}}}}}})",
            test.wrap));
        Get<Text>("Label").SetText(test.text);
        const std::size_t shapes = ShapesDrawn();
        EXPECT_GE(shapes, test.least) << test.how;
        EXPECT_LE(shapes, test.most) << test.how;
        Destroy(canvas);
        Step();
    }
}

/// Set TOWERHAUL_SHOTS to a folder to look at the pictures.
TEST_F(PaintingTest, TheShowcaseHoldsOnEveryScreen) {
    Scenes::LoadMain("showcase/scene");
    const Vec3 tree = Get<Transform>("Felled").Position();
    const SlicePlane cut{tree + UP * 1.5f, {0.3f, 1, 0}};
    const std::vector<Ref<SceneObject>> pieces = Get<MeshSlicer>("Felled").Split({&cut, 1});
    ASSERT_EQ(pieces.size(), 2u);
    pieces[0]->GetTransform().SetPosition(tree + Vec3(0.3f, 1, 0));
    Advance(1);

    OffscreenDisplay display;
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {1080, 1920}, {450, 1050}, {1280, 720}, {1, 1}}) {
        Screen::Resize(size.x, size.y);
        Step();
        const Pixmap picture = display.Capture();
        if (size.x == 1) break;
        for (const char* control : {"Name", "Level", "Speed", "Hints", "Tips", "Play"}) {
            EXPECT_TRUE(ScriptedFinger::CanReach(*Named(control))) << control << " at " << size.x;
        }
        const RectTransform& play = Get<RectTransform>("Play");
        const Vec2 face = LocalToScreenPoint(play, play.GetRect().Center() + Vec2(190, 10));
        EXPECT_THAT(Vec3(picture.GetPixel(face.x, face.y).ToVec4()), IsNear(Vec3(0.41f, 0.81f, 0.25f), 0.1f));
        if (const char* folder = std::getenv("TOWERHAUL_SHOTS")) {
            picture.SavePng(std::filesystem::path(folder) / fmt::format("showcase_{}x{}.png", size.x, size.y));
        }
    }
}

}  // namespace
}  // namespace engine
