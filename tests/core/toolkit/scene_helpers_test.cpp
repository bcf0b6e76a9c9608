/*
 * Checks the helpers that work on scene objects, rectangles, textures and animators. Most objects
 * are described as JSON and spawned, and Step moves time and frames on, so the effect of a
 * component is checked after the steps it needs. Content::Define has to provide clips and scenes
 * under their paths before anything loads them. Expected values follow from the sizes, angles and
 * lengths given in each test.
 */
#include <fmt/format.h>

#include "core/json/json_extensions.h"
#include "core/toolkit/adapt_dpi_drag_threshold.h"
#include "core/toolkit/adjust_grid_layout_cell_size.h"
#include "core/toolkit/animator_extensions.h"
#include "core/toolkit/asset_bundle_extensions.h"
#include "core/toolkit/device_detector.h"
#include "core/toolkit/image_extensions.h"
#include "core/toolkit/ludex_events.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/scene_controller.h"
#include "core/toolkit/ui_extensions.h"
#include "core/toolkit/ui_rotator.h"
#include "engine/animation/animation_clip.h"
#include "engine/input/input.h"
#include "engine/math/name_hash.h"
#include "engine/system/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

// InitScene fires ready with false, so a scene can bind the event to a method and reveal by its
// effect that the set-up has run.
struct Stage : ASceneController {
    static void Describe(Type<Stage>& type) {
        type.Name("Test.Stage").Base<ASceneController>().Field("ready", &Stage::ready).Field("cast", &Stage::cast);
    }
    void InitScene() override { ready.Invoke(false); }

    LudexBoolEvent ready;
    LudexListSceneObjectEvent cast;
};

class SceneHelpersTest : public CoreTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        CoreTest::RegisterTypes(types);
        types.Add<Stage>();
    }

    // The clips are defined before the controller that refers to them is spawned. "Short" is the
    // state playing at first, and "None" has no clip.
    Ref<Animator> SpawnAnimator() {
        Content::Define("clips/short", R"({"type": "AnimationClip", "length": 0.5})");
        Content::Define("clips/long", R"({"type": "AnimationClip", "length": 1})");
        return Spawn<Animator>(R"({"components": {"Animator": {"controller": {"layers": [{"states": {
            "Short": {"clip": "clips/short"}, "None": {}, "Long": {"clip": "clips/long"}}}]}}}})");
    }
};

TEST_F(SceneHelpersTest, CoordinatesThatAreLeftOutStay) {
    const auto parent =
        Spawn(R"({"position": [1, 1, 1], "rotation": [0, 90, 0], "children": {"Child": {"rotation": [10, 0, 30]}}})");
    Transform& child = parent->GetTransform().Child(0);
    // KEEP, like a coordinate left out at the end, preserves the present value: (1, 1, 1) becomes
    // (1, 2, 1), and the angles (10, 0, 30) become (10, 90, 30).
    TransformUtils::SetPosition(child, TransformUtils::KEEP, 2);
    TransformUtils::SetLocalRotation(child, TransformUtils::KEEP, 90);
    TransformUtils::SetScaleZ(child.GetSceneObject(), 3);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 1), 1e-4f));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vec3(10, 90, 30), 1e-2f));
    EXPECT_EQ(child.LocalScale(), Vec3(1, 1, 3));
}

TEST_F(SceneHelpersTest, TheTreeIsSearchedAndWalked) {
    const auto root = Spawn(R"({"children": {"A": {"active": false, "children": {"X": {}}}, "X": {}}})");
    root->SetName("Root");
    Transform& top = root->GetTransform();
    // The single search finds the shallower X although A, with its own X, comes first. The search
    // for all goes down into A, inactive as it is, before it moves on.
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyName(*TransformUtils::FindChildWithName(top, "X")), "Root.X");
    EXPECT_THAT(TransformUtils::FindChildrenWithName(top, "X"), ElementsAre(top.Find("A/X"), top.Find("X")));
    SceneObjectExtensions::SetLayerToAllChildren(*root, 5);
    EXPECT_EQ(top.Find("A/X")->GetSceneObject().Layer(), 5);

    std::string visited;
    // The callback detaches the child it is given, and the walk must not lose the next sibling
    // when the list shrinks.
    TransformUtils::ForAllChildren(*root, [&](Transform& child) {
        visited += child.Name();
        child.SetParent({});
    });
    EXPECT_EQ(visited, "AX");
}

TEST_F(SceneHelpersTest, ADisablerRemovesWhatIsNotForThisPlatform) {
    const auto kept = Spawn(R"({"components": {"Disabler": {"showOnAndroid": true}}})");
    const auto removed = Spawn(R"({"components": {"Disabler": {"showOnIOS": true}}})");
    // The tests run as Android, so the object shown just on iOS is destroyed by this step and its
    // Ref turns empty.
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(removed);
}

TEST_F(SceneHelpersTest, ALoadedSceneIsPlacedMergedAndSetUp) {
    Content::Define(
        "scenes/stage",
        R"({"objects": {"Curtain": {"components": {"Stage": {"ready": [{"target": "@", "method": "SetActive"}]}}}}})");
    Content::Define("scenes/void", R"({"objects": {}})");
    const auto stage = ASceneController::LoadSceneAsync("scenes/stage", {1, 2, 3}, true);
    const auto empty = ASceneController::LoadSceneAsync("scenes/void", false);
    const auto missing = ASceneController::LoadSceneAsync("scenes/missing", false);
    Step(2);
    EXPECT_EQ(stage.Result()->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(stage.Result()->GetSceneObject().GetScene(), &Scenes::Main());
    // InitScene's false reached SetActive on the controller's own object through the binding in
    // the JSON.
    EXPECT_FALSE(stage.Result()->GetSceneObject().IsActiveSelf());
    // A scene without a controller gives an empty result, whereas a missing scene makes the task
    // fail and logs a problem.
    EXPECT_FALSE(empty.Result());
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("scenes/missing")));
}

TEST_F(SceneHelpersTest, ABundleTellsAMissingAssetFromOneOfAnotherType) {
    // Knows one name and loads a Texture whatever is asked, so "grass" requested as a Sprite is
    // reported as found but leaves the reference empty.
    struct Bundle : IAssetBundle {
        bool Contains(std::string_view name) const override { return name == "grass"; }
        Ref<Object> LoadAsset(std::string_view) override { return Texture::Create(1, 1); }
    };
    const auto bundle = std::make_shared<Bundle>();
    Ref<Sprite> sprite;
    EXPECT_TRUE(AssetBundleExtensions::TryGetObject(*bundle, "grass", sprite));
    EXPECT_FALSE(sprite);

    std::optional<Task<Ref<Object>>> request;
    EXPECT_FALSE(AssetBundleExtensions::TryGetObjectAsync(bundle, "sand", request));
    ASSERT_TRUE(AssetBundleExtensions::TryGetObjectAsync(bundle, "grass", request));
    Step();
    EXPECT_TRUE(request->Result().As<Texture>());
}

TEST_F(SceneHelpersTest, RectanglesAreResizedAndTestedAgainstTheScreen) {
    // From 100 by 50 to 200 by 200 the factors are 2 and 4: FIT takes the smaller, COVER the
    // larger.
    for (const auto& [mode, size] :
         {std::pair{RESCALE_MODE::FIT, Vec2(200, 100)}, {RESCALE_MODE::COVER, Vec2(400, 200)}}) {
        RectTransform& rect = RectTransform::Create("Picture", {});
        rect.SetSize({100, 50});
        TransformUtils::Rescale(rect, 200, 200, mode);
        EXPECT_EQ(rect.Size(), size);
    }

    const auto canvas = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {
        "Button": {"components": {"RectTransform": {"anchor": "STRETCH"}, "Image": {}, "Button": {}}}}})");
    const Ref<RectTransform> button = RectTransform::Of(canvas->GetTransform().Child(0));
    // The setters take distances inwards from the parent's edges. The -10 pushes the right edge
    // outside, so just the two left corners stay visible.
    VessorRectTrasformExtensions::SetLeft(*button, 100);
    VessorRectTrasformExtensions::SetBottom(*button, 10);
    VessorRectTrasformExtensions::SetTop(*button, 10);
    VessorRectTrasformExtensions::SetRight(*button, -10);
    EXPECT_EQ(VessorRectTrasformExtensions::CountCornersVisibleFrom(button), 2);
    // The left edge lies at 100, so 90 misses the button and 110 hits it.
    for (const float x : {90.0f, 110.0f}) {
        InputDevice::MoveFinger(0, {x, 50});
        Step();
        EXPECT_EQ(EventSystemExtensions::IsTouchOverUIObject(), x > 100);
    }
}

TEST_F(SceneHelpersTest, GridCellsFillTheirRectangle) {
    // Three columns are (320 - 2 * 10) / 3 = 100 wide and, at the ratio 2:1, 50 high. Six children
    // make two rows, 2 * 50 + 10 = 110, which just fit. Seven need three rows, so with both axes
    // the height decides: (110 - 2 * 10) / 3 = 30, hence 60 by 30; with one axis the cells stay
    // 100 by 50 and overflow. FLEXIBLE keeps the cell size.
    const struct {
        const char* constraint;
        int children;
        bool bothAxes;
        Vec2 cell;
    } cases[] = {{"FIXED_COLUMN_COUNT", 0, true, {100, 50}}, {"FIXED_COLUMN_COUNT", 6, true, {100, 50}},
                 {"FIXED_COLUMN_COUNT", 7, true, {60, 30}},  {"FIXED_COLUMN_COUNT", 7, false, {100, 50}},
                 {"FIXED_ROW_COUNT", 30, false, {60, 30}},   {"FLEXIBLE", 7, true, {20, 10}}};
    for (const auto& [constraint, children, bothAxes, cell] : cases) {
        const auto grid = Spawn<GridLayoutGroup>(fmt::format(R"({{"components": {{"RectTransform": {{"size": [0, 0]}},
            "GridLayoutGroup": {{"cellSize": [20, 10], "spacing": 10, "constraint": "{}", "constraintCount": 3}},
            "AdjustGridLayoutCellSize": {{"adjustBothAxis": {}}}}}}})",
                                                             constraint, bothAxes));
        for (int i = 0; i < children; ++i) RectTransform::Create("Cell", grid->GetTransform());
        Step();
        // Sized after a first step, so the component has to react to the change and not just to
        // its start.
        RectTransform::Of(*grid).SetSize({320, 110});
        Step(2);
        EXPECT_THAT(grid->CellSize(), IsNear(cell, 1e-3f)) << constraint << children;
    }
}

TEST_F(SceneHelpersTest, TheScreensDensityDecidesDragsAndTheKindOfDevice) {
    using enum DeviceDetector::DEVICE_TYPE;
    // 1080 by 1920 pixels have a diagonal of about 5.5 inches at 400 dpi and 6.9 at 320, so
    // density alone changes the kind. The threshold follows it: 32 * 320 / 400 = 25.6, expected as
    // 26. A density of 0 must still give an answer.
    for (const auto& [dpi, threshold, kind] :
         {std::tuple{400.0f, 32, PHONE}, {320.0f, 26, TABLET}, {0.0f, 0, TABLET}}) {
        Restart();
        Screen::Resize(1080, 1920);
        Screen::SetDpi(dpi);
        EXPECT_EQ(Spawn<EventSystem>(R"({"components": {"EventSystem": {}, "AdaptDpiDragThreshold": {}}})")
                      ->PixelDragThreshold(),
                  threshold);
        EXPECT_EQ(DeviceDetector::GetDeviceType(), kind);
    }
}

TEST_F(SceneHelpersTest, ARotatorTurnsAtItsSpeed) {
    const auto rotator = Make<UIRotator>();
    // Thirty steps for 90 degrees, so 3 degrees a step.
    Step(30);
    EXPECT_NEAR(rotator->GetTransform().EulerAngles().z, 90, 0.1);
}

TEST_F(SceneHelpersTest, PicturesAreCutTintedScaledAndStored) {
    Pixmap pixels(4, 2, Color::White());
    pixels.SetPixel(2, 0, Color::FromBytes(200, 100, 50, 128));
    const auto texture = Texture::Create(pixels);
    // A sprite that covers its whole texture gives back that very texture, a part gives one of its
    // own size, and a rectangle past the edge (3 + 2 > 4) gives nothing.
    EXPECT_EQ(ImageExtensions::GetSpecificTexture(Sprite::Create(texture, {0, 0, 4, 2})), texture);
    EXPECT_EQ(ImageExtensions::GetSpecificTexture(Sprite::Create(texture, {0, 0, 4, 1}))->Size(), Vec2(4, 1));
    EXPECT_FALSE(ImageExtensions::GetSpecificTexture(Sprite::Create(texture, {3, 0, 2, 2})));

    const auto cut = ImageExtensions::GetSpecificTexture(Sprite::Create(texture, {2, 0, 2, 2}));
    // Pixel (0, 0) of the cut is (2, 0) of the source. The tint multiplies the colours, 100 * 0.5
    // = 50, but leaves the alpha at 128.
    EXPECT_EQ(ImageExtensions::Colorize(cut, {1, 0.5f, 0, 0.5f})->GetPixel(0, 0), Color::FromBytes(200, 50, 0, 128));

    EXPECT_EQ(ImageExtensions::LoadTexture(ImageExtensions::GetBytes(texture))->Pixels(), pixels);
    const JSONObjectPtr stored = JSONExtensions::ConvertToJSON(*texture);
    EXPECT_EQ(JSONExtensions::ConvertToTexture2D(stored)->Pixels(), pixels);
    // Readable Base64 but no picture: the conversion returns nothing instead of throwing.
    stored->Set("texture", "AAAA");
    EXPECT_FALSE(JSONExtensions::ConvertToTexture2D(stored));
    EXPECT_THROW(ImageExtensions::GetBytes(Texture::Create(0, 0)), Error);

    // Has to come last, since it resizes the texture itself: COVER takes the larger of 8 / 4 and 8
    // / 2, so 4 by 2 becomes 16 by 8, and the sprite is an 8 by 8 part of it.
    EXPECT_EQ(ImageExtensions::Rescale(Sprite::Create(texture, {0, 0, 4, 2}), 8, 8, RESCALE_MODE::COVER)->Size(),
              Vec2(8));
    EXPECT_EQ(texture->Size(), Vec2(16, 8));
}

TEST_F(SceneHelpersTest, ActionsFollowTheLengthOfThisClipOrTheNext) {
    const auto animator = SpawnAnimator();
    Step(1, 0.25);
    std::vector<double> times;
    const Callback<> note = [&] { times.push_back(Time::Now()); };
    // Waits for the clip's full length from this moment, not for what is left of it: 0.25 + 0.5 =
    // 0.75.
    AnimatorControllerExtensions::OnClipFinished(*animator, 0, note);
    AnimatorControllerExtensions::OnNextClipFinished(*animator, 0, note);

    animator->Play(NameHash("None"));
    // The state has no clip and so no length to wait for. Of the four callbacks registered, two
    // are expected to run.
    AnimatorControllerExtensions::OnClipFinished(*animator, 0, note);
    AnimatorControllerExtensions::OnNextClipFinished(*animator, 0, note);
    Step(2, 0.25);
    // The one-second clip starts after 0.75, so the routine is still waiting four steps later, at
    // 1.75, and the callback for the next clip comes at 2.
    const RoutineHandle playing = animator->StartRoutine(AnimatorUtils::PlayAndWaitAnimationEnd(animator, "Long"));
    Step(4, 0.25);
    EXPECT_TRUE(playing.IsRunning());
    Step(4, 0.25);
    EXPECT_FALSE(playing.IsRunning());
    EXPECT_THAT(times, ElementsAre(0.75, 2));
}

TEST_F(SceneHelpersTest, ClipsAreSwappedByName) {
    const auto set = AnimatorControllerExtensions::GetOverrideController(SpawnAnimator()->Controller());
    const auto brief = Content::Load<AnimationClip>("clips/short"),
               lengthy = Content::Load<AnimationClip>("clips/long");
    // A name that no clip bears is ignored.
    AnimatorControllerExtensions::ReplaceAnimationBy(*set, "unknown", brief);
    AnimatorControllerExtensions::ReplaceAnimationBy(*set, "short", lengthy);
    // The outer parentheses shield the commas inside the braces from the macro. The short clip now
    // resolves to the long one, which still resolves to itself.
    EXPECT_THAT((std::array{set->Resolve(brief), set->Resolve(lengthy)}), ElementsAre(lengthy, lengthy));
    AnimatorControllerExtensions::ReplaceAllAnimationsBy(*set, brief);
    EXPECT_EQ(AnimatorControllerExtensions::AnimationClipOverrides(*set).Get("long"), brief);
}

}  // namespace
}  // namespace core
