#include "gameplay/widgets/world_layout.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/drawn_parts.h"
#include "gameplay/widgets/hud_area.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class WorldLayoutTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        camera = Spawn<Camera>(R"({"tag": "MainCamera", "position": [0, 20, -14], "rotation": [55, 0, 0],
            "components": {"Camera": {}}})");
    }

    /// A plate of `width` x `height` over a post at `x` on the ground, as a hero carries his name.
    Ref<SceneObject> Plate(float x, float width, float height, std::string_view clearOfHud) {
        return Spawn(fmt::format(R"({{"children": {{"Plate": {{"position": [0, 4, 0], "scale": 0.01, "components": {{
            "RectTransform": {{"size": [{}, {}], "pivot": [0.5, 0]}}, "ClearOfHud": {{{}}}, "Image": {{}},
            "Canvas": {{"renderMode": "WORLD", "faceCamera": true}}}}}}}}}})",
                                 width, height, clearOfHud),
                     {.position = Vec3(x, 0, 0)});
    }

    static RectTransform& PlateOf(const Ref<SceneObject>& post) {
        return RectTransform::Of(post->GetTransform().Child(0).GetSceneObject());
    }
    static Rect At(const Ref<SceneObject>& post) { return *ScreenRectOf(PlateOf(post)); }

    Ref<Camera> camera;
};

// A plate that rises clear of one piece by a couple of pixels may come to lie by a hair on the next: the layout must
// count that hair as in its way too, and not leave it to the rounding of the move whether it is seen over it.
TEST_F(WorldLayoutTest, WhatRisesClearOfOnePieceDoesNotStopByAHairOnTheNext) {
    /// How far into the next the rise past the first would take it, in pixels.
    constexpr float HAIR = 0.9f;
    struct Case {
        const char* next;
        /// Of the plate that rises: what the player needs keeps clear of the HUD.
        const char* rising;
    };
    for (const Case& test : {Case{"a firmer piece", R"("_standing": 4, "_rises": "@")"},
                             Case{"the HUD", R"("_standing": 7, "_rises": "@")"}}) {
        SCOPED_TRACE(test.next);
        // The first, firm, on the left; what rises stands over it and over the ground to its right.
        const auto first = Plate(-1.5f, 200, 100, R"("_standing": 8)");
        const auto rising = Plate(0, 600, 80, test.rising);
        Step(2);
        const Rect low = At(first);
        const float top = low.Max().y + 2 + HAIR;           // just over where the rise past the first ends
        ASSERT_NEAR(At(rising).y, low.Max().y + 2, 0.05f);  // risen clear of the first

        Ref<SceneObject> next;
        Rect taken;
        if (test.next == std::string_view("the HUD")) {
            next = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {"Bar": {"components": {
                "RectTransform": {"anchor": "BOTTOM_LEFT", "pivot": [0, 0]}, "HudArea": {}}}}})");
            RectTransform& bar = RectTransform::Of(next->GetTransform().Child(0).GetSceneObject());
            bar.SetAnchoredPosition({low.Max().x + 10, low.y});
            bar.SetSizeDelta({100, top - low.y});
            Step(2);
            taken = next->GetComponentInChildren<HudArea>()->PixelRect();
        } else {
            // As firm as the first, to its right, and as much taller as puts its top there.
            next = Plate(1.5f, 200, 100, R"("_standing": 8)");
            RectTransform& plate = PlateOf(next);
            for (int round = 0; round < 4; ++round) {
                Step();
                const float perPixel = plate.Size().y / At(next).height;
                plate.SetSizeDelta({200, plate.Size().y + (top - At(next).Max().y) * perPixel});
            }
            Step(2);
            taken = At(next);
            ASSERT_FALSE(taken.Overlaps(low));
        }
        ASSERT_NEAR(taken.Max().y, top, 0.05f);

        const Rect now = At(rising);
        EXPECT_GE(now.y, low.Max().y);
        EXPECT_GE(now.y, taken.Max().y) << "it stops " << taken.Max().y - now.y << " px over it";
        Destroy(first);
        Destroy(rising);
        Destroy(next);
        Step();
    }
}

// The same at the screen's edge: a figure that steps aside clear of a piece may come to stand by a hair past the edge.
TEST_F(WorldLayoutTest, WhatStepsAsideClearOfAPieceDoesNotStopByAHairPastTheScreensEdge) {
    /// How far past the edge the step aside would take it, in pixels.
    constexpr float HAIR = 0.9f;
    /// Moves the post of a plate `units` canvas units across along the ground until the plate's left edge is at `x`.
    const auto moveTo = [&](const Ref<SceneObject>& post, float units, float x) {
        for (int round = 0; round < 6; ++round) {
            Step();
            const Rect at = At(post);
            Transform& transform = post->GetTransform();
            transform.SetPosition(transform.Position() + Vec3((x - at.x) * units * 0.01f / at.width, 0, 0));
        }
        Step();
    };
    const float width = 100;
    const auto figure = Plate(-5, width, 60, R"("_standing": 0.5, "_rises": "@", "_aside": true)");
    // Alone, it stands just inside the edge; over the piece's left end by 5 pixels, its shortest way out is then the
    // step left past that end, which takes it 2 + 5 pixels to the left.
    moveTo(figure, width, 7 - HAIR);
    const Rect alone = At(figure);
    ASSERT_NEAR(alone.x, 7 - HAIR, 0.05f);
    const auto piece = Plate(-5, 200, 100, R"("_standing": 8)");
    moveTo(piece, 200, alone.Max().x - 5);
    ASSERT_NEAR(At(piece).x, alone.Max().x - 5, 0.05f);
    ASSERT_NEAR(At(piece).x - 2 - alone.width, -HAIR, 0.1f);  // where the step to the left would take it

    const Rect now = At(figure);
    EXPECT_FALSE(now.Overlaps(At(piece)));
    EXPECT_GE(now.x, 0) << "it stops " << -now.x << " px past the edge";
}

}  // namespace
}  // namespace gameplay
