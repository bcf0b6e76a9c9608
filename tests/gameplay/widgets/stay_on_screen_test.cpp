#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/drawn_parts.h"
#include "gameplay/widgets/hud_area.h"
#include "gameplay/widgets/in_sight.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class StayOnScreenTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        camera = Spawn<Camera>(R"({"tag": "MainCamera", "position": [0, 20, -14], "rotation": [55, 0, 0],
            "components": {"Camera": {}}})");
    }

    /// A panel over a post at `x` on the ground, as a building carries its board.
    Ref<SceneObject> Post(float x) {
        return Spawn(R"({"children": {"Panel": {"position": [0, 4, 0], "scale": 0.02, "components": {
            "RectTransform": {"size": [400, 200], "pivot": [0.5, 0]}, "StayOnScreen": {}, "ClearOfHud": {"_standing": 2},
            "Image": {},
            "Canvas": {"renderMode": "WORLD", "faceCamera": true}}}}})",
                     {.position = Vec3(x, 0, 0)});
    }

    /// The panel's left and right edges on the screen, in pixels.
    Vec2 Edges(const Ref<SceneObject>& post) const {
        const auto corners = RectTransform::Of(post->GetTransform().Child(0).GetSceneObject()).WorldCorners();
        return {camera->WorldToScreenPoint(corners[0]).x, camera->WorldToScreenPoint(corners[2]).x};
    }

    Ref<Camera> camera;
};

TEST_F(StayOnScreenTest, APanelAtTheEdgeSlidesInWhileWhatItStandsOverIsSeen) {
    const float width = camera->PixelSize().x;
    const auto middle = Post(0), left = Post(-5), right = Post(5), gone = Post(-60);
    Step(2);

    const Vec2 still = Edges(middle);
    EXPECT_NEAR((still.x + still.y) / 2, width / 2, 1);  // whole already, so it stays over its post
    for (const auto& post : {left, right}) {
        const Vec2 edges = Edges(post);
        EXPECT_GE(edges.x, 0.02f * width - 1);
        EXPECT_LE(edges.y, 0.98f * width + 1);
    }
    EXPECT_LT(Edges(left).x, 0.02f * width + 1);  // no further than it must
    EXPECT_LT(Edges(gone).y, 0);

    right->GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_NEAR(Edges(right).x, still.x, 1);
}

TEST_F(StayOnScreenTest, APanelIsKeptInThePictureOfTheFrameInWhichTheCameraMoves) {
    camera->GetSceneObject().AddComponent<CameraBrain>();
    const auto view = Spawn(
        R"({"position": [0, 20, -14], "rotation": [55, 0, 0], "components": {"VirtualCamera": {"fieldOfView": 60}}})");
    const auto right = Post(5);
    Step(2);
    const float width = camera->PixelSize().x;
    for (const float x : {-0.5f, -1.0f, 0.5f}) {
        view->GetTransform().SetPosition({x, 20, -14});
        Step();
        ASSERT_EQ(camera->GetTransform().Position().x, x);
        EXPECT_LE(Edges(right).y, 0.98f * width + 1) << "with the camera at " << x;
    }
}

TEST_F(StayOnScreenTest, APanelSlidesOutFromUnderTheHudAndALabelThatCannotFadesUntilItIsClear) {
    const auto post = Post(0);
    const auto label = Spawn<Canvas>(R"({"position": [0, 4, 0], "scale": 0.02, "components": {
        "RectTransform": {"size": [400, 100], "pivot": [0.5, 0]}, "ClearOfHud": {},
        "Canvas": {"renderMode": "WORLD", "faceCamera": true}}})");
    const RectTransform& panel = RectTransform::Of(post->GetTransform().Child(0).GetSceneObject());
    Step(2);
    const Rect alone = *ScreenRectOf(panel);

    // A bar of the HUD across the middle of both, as the shop's cards or the counters lie over the world.
    const auto hud = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {"Bar": {"components": {
        "RectTransform": {"anchor": "BOTTOM_LEFT", "pivot": [0, 0]}, "CanvasGroup": {}, "HudArea": {}}}}})");
    RectTransform& bar = RectTransform::Of(hud->GetTransform().Child(0).GetSceneObject());
    bar.SetAnchoredPosition({0, alone.y + alone.height / 3});
    bar.SetSizeDelta({camera->PixelSize().x, 40});
    Advance(0.5);
    const Rect taken = hud->GetComponentInChildren<HudArea>()->PixelRect();
    ASSERT_TRUE(taken.Overlaps(alone));
    EXPECT_FALSE(ScreenRectOf(panel)->Overlaps(taken));
    // The shorter way out, and no further.
    const float up = taken.Max().y - alone.y, down = alone.Max().y - taken.y;
    EXPECT_NEAR(ScreenRectOf(panel)->y, up < down ? taken.Max().y : taken.y - alone.height, 3);
    EXPECT_EQ(label->Alpha(), 0);

    hud->GetComponentInChildren<CanvasGroup>()->SetAlpha(0);
    Advance(0.5);
    EXPECT_EQ(label->Alpha(), 1);
    EXPECT_NEAR(ScreenRectOf(panel)->y, alone.y, 1);
}

// The floating stick comes up where a finger goes down, and a board that slid away from it would leave from under the
// tap: a board with something to press holds still while a finger that went down on it, or that it came up under, is
// down near it, and slides clear once the finger lifts.
TEST_F(StayOnScreenTest, ABoardToPressHoldsStillUnderAFingerAndSlidesClearOnceItLifts) {
    const auto board = Spawn(R"({"children": {"Panel": {"position": [0, 4, 0], "scale": 0.02, "components": {
        "RectTransform": {"size": [400, 200], "pivot": [0.5, 0]}, "StayOnScreen": {}, "ClearOfHud": {"_standing": 2},
        "CanvasGroup": {}, "Image": {}, "Canvas": {"renderMode": "WORLD", "faceCamera": true}},
        "children": {"Press": {"components": {"RectTransform": {"size": [200, 80]}, "Image": {}, "Button": {}}}}}}})");
    const RectTransform& panel = RectTransform::Of(board->GetTransform().Child(0).GetSceneObject());
    CanvasGroup& group = *panel.GetComponent<CanvasGroup>();
    Advance(0.5);
    const Rect alone = *ScreenRectOf(panel);
    const Vec2 middle = alone.Min() + alone.Size() / 2.0f;

    struct Case {
        const char* how;
        /// Where the finger goes down, and whether the board comes up only once it is down.
        Vec2 down;
        bool comesUpUnderIt;
    };
    for (const Case& test : {Case{"down on it", middle, false},
                             Case{"down elsewhere, and it came up there", middle - Vec2(0, alone.height * 2), true}}) {
        if (test.comesUpUnderIt) group.SetAlpha(0);
        Step();
        InputDevice::PressFinger(0, test.down);
        Step();
        InputDevice::MoveFinger(0, middle);
        Step();
        group.SetAlpha(1);
        Step();
        ASSERT_NEAR(ScreenRectOf(panel)->y, alone.y, 1) << test.how;

        // The stick, across the middle of it.
        const auto hud = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {"Stick": {
            "components": {"RectTransform": {"anchor": "BOTTOM_LEFT", "pivot": [0, 0]}, "HudArea": {}}}}})");
        RectTransform& stick = RectTransform::Of(hud->GetTransform().Child(0).GetSceneObject());
        stick.SetAnchoredPosition({0, alone.y + alone.height / 3});
        stick.SetSizeDelta({camera->PixelSize().x, 40});
        Advance(0.5);
        EXPECT_NEAR(ScreenRectOf(panel)->y, alone.y, 1) << test.how;

        InputDevice::LiftFinger(0);
        Advance(0.5);
        EXPECT_FALSE(ScreenRectOf(panel)->Overlaps(hud->GetComponentInChildren<HudArea>()->PixelRect())) << test.how;
        Destroy(hud);
        Advance(0.5);
        EXPECT_NEAR(ScreenRectOf(panel)->y, alone.y, 1) << test.how;
    }
}

// The player's hero may walk under the board that his finger holds still: it moves off him, as little as it can, and
// stays under the finger, rather than hide him.
TEST_F(StayOnScreenTest, ABoardHeldUnderAFingerStillMovesOffThePlayersHeroAsLittleAsItCan) {
    const auto board = Spawn(R"({"children": {"Panel": {"position": [0, 4, 0], "scale": 0.02, "components": {
        "RectTransform": {"size": [400, 200], "pivot": [0.5, 0]}, "StayOnScreen": {},
        "ClearOfHud": {"_standing": 2, "_clearOfInSight": true},
        "CanvasGroup": {}, "Image": {}, "Canvas": {"renderMode": "WORLD", "faceCamera": true}},
        "children": {"Press": {"components": {"RectTransform": {"size": [200, 80]}, "Image": {}, "Button": {}}}}}}})");
    const RectTransform& panel = RectTransform::Of(board->GetTransform().Child(0).GetSceneObject());
    Advance(0.5);
    const Rect alone = *ScreenRectOf(panel);
    const Vec2 middle = alone.Min() + alone.Size() / 2.0f;
    InputDevice::PressFinger(0, middle);
    Advance(0.2);
    ASSERT_NEAR(ScreenRectOf(panel)->y, alone.y, 1);

    // He walks in under its lower edge, from below and from either side, while the finger stays down.
    for (const Vec3& at : {Vec3(0, 3.8f, 0), Vec3(-3.6f, 5, 0), Vec3(3.6f, 5, 0)}) {
        const auto hero = Spawn(R"({"components": {"MeshRenderer": {"mesh": {"parts": [{"box": 1}]}}, "InSight": {}}})",
                                {.position = at});
        Step();
        const std::vector<Rect> seen = InSight::Taken();
        ASSERT_EQ(seen.size(), 1u);
        ASSERT_TRUE(seen[0].Overlaps(alone)) << at.x;
        Advance(0.2);
        const Rect now = *ScreenRectOf(panel);
        const Rect both = now.Intersection(InSight::Taken()[0]);
        EXPECT_FALSE(both.width > 1 && both.height > 1) << at.x;
        EXPECT_LT(Distance(now.Min(), alone.Min()), std::max(seen[0].width, seen[0].height) + 4) << at.x;
        EXPECT_TRUE(now.Contains(middle)) << at.x;
        Destroy(hero);
        Advance(0.2);
    }
    InputDevice::LiftFinger(0);
}

}  // namespace
}  // namespace gameplay
