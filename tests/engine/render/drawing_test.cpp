/*
 * Draws small scenes to an offscreen display and checks single pixels, draw calls and triangle
 * counts. DrawingTest sets up a 100 x 100 screen and a flat camera, so a world position times 10
 * is its pixel, with y counted upwards. Block places coloured cubes, Capture returns the picture
 * and Draw returns the statistics; tests subtract those of an earlier frame to see what their own
 * objects cost.
 */
#include "engine/render/baked_animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/system/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

// Compares red, green and blue but not alpha. The tolerance allows a single channel to be off by
// about 7 of 255.
MATCHER_P(Shows, color, "shows #" + color.ToHex()) {
    *result_listener << "shows #" << arg.ToHex();
    return Distance(Vec3(arg.ToVec4()), Vec3(color.ToVec4())) < 0.03f;
}

// The tests expect this effect to swap red and blue and halve them: red becomes (0, 0, 0.5) and
// blue (0.5, 0, 0). The halving makes a second pass over the same image visible.
class ChannelSwap : public Component, public IScreenEffect {
public:
    void OnRenderImage(const Ref<Texture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, Material::Create(Content::Load<Shader>("test_shaders/swap")));
    }
};

/// A camera looks along z at a blue square of 10 x 10 units, 10 pixels to the unit.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Resize(100, 100);
        // The display lives inside the engine's lifetime: made after the engine is set up, and
        // released in TearDown before the engine goes.
        display.emplace();
        camera = Spawn<Camera>(R"({"position": [5, 5, -20], "components": {"Camera": {
            "orthographic": true, "backgroundColor": "#0000FF", "cullingMask": [0]}}})");
        Content::Define("block", R"({"type": "Mesh", "parts": [{"box": 2, "glow": true, "tint": true}]})");
    }

    void TearDown() override {
        display.reset();
        EngineTest::TearDown();
    }

    // Places a cube 2 units wide, so one at x = 2 covers pixels 10 to 30. The material is a piece
    // of JSON, either an object or a quoted content name. The tint goes to the renderer's
    // overrides, which leaves the material itself unchanged.
    Ref<MeshRenderer> Block(const Vec3& at, const Color& tint, const std::string& material = "{}") {
        const auto block = Spawn<MeshRenderer>(
            R"({"components": {"MeshRenderer": {"mesh": "block", "materials": [)" + material + "]}}}",
            {.position = at});
        block->Overrides().SetColor(TINT_PROPERTY, tint);
        return block;
    }

    std::optional<OffscreenDisplay> display;
    Ref<Camera> camera;
};

TEST_F(DrawingTest, NearerMeshesHideOrShowThroughFartherOnes) {
    // Smaller z is nearer to the camera, so red wins over green where they overlap, between x = 2
    // and 3. The half-clear white block in front mixes with red to (1, 0.5, 0.5).
    Block({2, 7, 0}, RED);
    Block({3, 7, 5}, GREEN);
    Block({2, 8, -5}, Color::White().WithAlpha(0.5f), R"({"blend": "ALPHA"})");
    // Layer 3 is not in the camera's culling mask, and the block below is disabled, so both spots
    // show the background.
    Block({7, 2, 0}, RED)->GetSceneObject().SetLayer(3);
    Block({7, 7, 0}, RED)->SetEnabled(false);
    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(25, 65), Shows(RED));
    EXPECT_THAT(picture.GetPixel(35, 65), Shows(GREEN));
    EXPECT_THAT(picture.GetPixel(15, 75), Shows(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(picture.GetPixel(70, 20), Shows(BLUE));
    EXPECT_THAT(picture.GetPixel(70, 70), Shows(BLUE));
}

TEST_F(DrawingTest, AFigureShowsItsSilhouetteOnlyWhereSomethingNearerHidesIt) {
    const std::string silhouette = R"({"behind": true, "order": 1, "properties": {"_Flash": "#FFFFFF"}})";
    Block({3, 5, 0}, RED);
    // The figure is two renderers in the same place: the normal mesh and the silhouette. The
    // silhouette has the lower order, so the figure's own mesh does not count as the thing that
    // hides it.
    Block({4.5f, 5, 5}, GREEN, R"({"order": 2})");
    Block({4.5f, 5, 5}, GREEN, silhouette);
    Block({8, 2, 5}, GREEN, silhouette);
    const Pixmap picture = display->Capture();
    // At x = 3.7 the red block covers the figure, and at 4.8 the figure stands free.
    EXPECT_THAT(picture.GetPixel(37, 50), Shows(Color::White())) << "behind the wall";
    EXPECT_THAT(picture.GetPixel(48, 50), Shows(GREEN)) << "in the open";
    EXPECT_THAT(picture.GetPixel(28, 50), Shows(RED));
    EXPECT_THAT(picture.GetPixel(80, 20), Shows(BLUE)) << "nothing hides it";
}

TEST_F(DrawingTest, ColoursAndCopiedMaterialsShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    const FrameStatistics empty = display->Draw();
    // Each block gets its own material copy with its own colour, and still the ten must share one
    // draw call.
    for (int i = 0; i < 10; ++i) Block({i, 5, 0}, i % 2 ? RED : GREEN)->OwnMaterial()->SetColor(Color() * (i * 0.1f));
    // Right of the view, below it, and behind the camera, in that order.
    for (const Vec3& outside : {Vec3(12, 5, 0), Vec3(5, -2, 0), Vec3(5, 5, -30)}) Block(outside, RED);
    const FrameStatistics crowded = display->Draw();
    EXPECT_EQ(crowded.drawCalls - empty.drawCalls, 1);
    // A cube has 12 triangles, so the three blocks outside add none.
    EXPECT_EQ(crowded.triangles - empty.triangles, 10 * 12);
}

TEST_F(DrawingTest, ALongMeshIsDrawnOnlyWhereItIsInView) {
    const FrameStatistics empty = display->Draw();
    // Forty boxes, 1 wide and 2 apart, reach from x = 0 to 78, but the camera sees just 0 to 10.
    Content::Define("row", R"({"type": "Mesh", "parts": [
        {"box": 1, "at": [0, 5, 0], "count": 40, "step": [2, 0, 0], "glow": true, "color": "#FF0000"}]})");
    const auto row = Spawn<MeshRenderer>(R"({"components": {"MeshRenderer": {"mesh": "row"}}})");
    // Unless the mesh is cut into pieces, there is nothing to leave out and the limit below could
    // not hold.
    ASSERT_GT(row->GetMesh()->PieceStarts().size(), 2);

    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(40, 50), Shows(RED));
    EXPECT_THAT(picture.GetPixel(50, 50), Shows(BLUE));
    const int drawn = display->Draw().triangles - empty.triangles;
    EXPECT_GT(drawn, 0);
    // Six boxes touch the view. The limit of 13 allows for pieces that reach past its edges, yet
    // is far below all 40.
    EXPECT_LE(drawn, 12 * 13);
}

TEST_F(DrawingTest, TheSunLightsEachFaceAndShadowsDarkenTheGround) {
    // Looking straight down, the picture's x is world x and its y is world z.
    camera->GetTransform().SetPosition({5, 20, 5});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    Spawn(R"({"components": {"Sun": {"direction": [1, -1, 0], "color": "#FFFFFF", "skyColor": "#000000",
                                     "groundColor": "#000000", "shadowColor": "#00000080"}}})");
    // The scale of 2 along x makes both slopes 45 degrees steep. The sunlight then meets the left
    // one squarely and only grazes the right one, which stays black because sky and ground light
    // are black. Normals that ignored the uneven scale would fail here.
    Spawn(R"({"position": [5, 0, 5], "scale": [2, 1, 1], "components": {"MeshRenderer": {"shadow": 2,
              "mesh": {"parts": [{"roof": [1, 1, 2], "on": [0, 0, 0]}]}}}})");
    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(45, 50), Shows(Color::White()));
    EXPECT_THAT(picture.GetPixel(55, 50), Shows(Color::Black()));
    // The shadow colour is black at about half strength, which halves the blue background.
    EXPECT_THAT(picture.GetPixel(66, 50), Shows(Color{0, 0, 0.5f}));
    EXPECT_THAT(picture.GetPixel(5, 5), Shows(BLUE));
}

TEST_F(DrawingTest, SlantedEdgesAreSmoothed) {
    Block({5, 5, 0}, Color::White())->GetTransform().SetEulerAngles({0, 0, 20});
    const Pixmap picture = display->Capture();
    // Between blue and white only red and green change, so a middling red value marks a pixel that
    // the edge covers in part.
    const auto partial = [](const Pixmap::Pixel& pixel) { return pixel.r > 30 && pixel.r < 225; };
    EXPECT_GT(std::ranges::count_if(picture.Data(), partial), 30);
}

TEST_F(DrawingTest, BonesMoveTheirPartsWhetherBakedOrNot) {
    Content::Define("arm", R"({"type": "Mesh", "parts": [{"bone": "Arm", "at": [1, 0, 0], "parts": [
        {"box": 1, "at": [2, 0, 0], "glow": true, "color": "#FF0000"}]}]})");
    // The arm's box lies 3 from the object's origin: 1 to the bone and 2 beyond it. Here it
    // appears at x = 4. On the skinned copy the bone at (2, 6) is turned upwards, which brings the
    // box to (2, 8).
    const auto baked = Spawn<BakedAnimator>(R"({"position": [1, 1, 0], "components": {"BakedAnimator": {"animation": {
        "mesh": "arm", "clips": [{"length": 1}, {"length": 1, "tracks": {"Arm": {"offset": [4, 0, 0]}}}]}}}})");
    Spawn(R"({"position": [1, 6, 0], "components": {"SkinnedMeshRenderer": {"mesh": "arm"}}})")
        ->GetTransform()
        .Find("Arm")
        ->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(display->Capture().GetPixel(20, 80), Shows(RED));
    EXPECT_THAT(display->Capture().GetPixel(40, 10), Shows(RED));

    // The second clip moves the bone by 4, so a one-second fade puts the box at x = 6 halfway and
    // at 8 when done.
    baked->CrossFade(1, 1);
    for (const int x : {60, 80}) {
        Step(30);
        EXPECT_THAT(display->Capture().GetPixel(x, 10), Shows(RED));
    }
}

TEST_F(DrawingTest, CanvasesArePaintedInOrderInOneDrawCall) {
    Block({2, 8, -5}, RED);
    const int worldCalls = display->Draw().drawCalls;
    const Ref<Texture> glyphs = Texture::CreateAlphaOnly(2, 1);
    const Ref<Texture> red = Texture::Create(Pixmap(200, 200, RED));
    // The listener is called for each drawn frame, and its copies of the references keep the
    // textures alive.
    Graphics::CollectingCanvases().AddListener([=](CanvasQueue& canvases) {
        // Added before the canvas below it, so the number passed to OnScreen must decide what is
        // on top, not the order of the calls.
        canvases.OnScreen(1).AddRect({0, 0, 20, 20}, {.texture = glyphs, .color = GREEN});
        DrawList& below = canvases.OnScreen(0);
        below.AddRect({0, 0, 20, 20}, {.texture = red});
        below.AddRect({30, 0, 20, 20}, {.texture = red, .greyscale = 1});
        canvases.InWorld(Mat4(1), 0, 0).AddRect({1, 7, 1, 1}, {});
        // Layer 3 is hidden from this camera, so this rectangle must not appear.
        canvases.InWorld(Mat4(1), 3, 0).AddRect({7, 7, 1, 1}, {});
    });
    EXPECT_EQ(display->Draw().drawCalls, worldCalls + 1);

    // Written after a frame has already used the texture, so the change must reach the next one.
    // Just the right texel becomes opaque: the left half still shows the red below.
    glyphs->WriteAlpha({1, 0, 1, 1}, std::array<std::uint8_t, 1>{255});
    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(1, 10), Shows(RED));
    EXPECT_THAT(picture.GetPixel(19, 10), Shows(GREEN));
    // Pure red has a brightness of about 0.3.
    EXPECT_THAT(picture.GetPixel(40, 10), Shows(Color{0.3f, 0.3f, 0.3f}));
    // The red block is nearer than this canvas, yet the canvas is painted over it.
    EXPECT_THAT(picture.GetPixel(15, 75), Shows(Color::White()));
    EXPECT_THAT(picture.GetPixel(75, 75), Shows(BLUE));
}

TEST_F(DrawingTest, MoreTexturesThanTheAtlasHoldsAreAllDrawn) {
    const std::array colors{RED, GREEN, Color::White()};
    std::vector<Ref<Texture>> textures;
    // Too large to share the atlas, so those without room must be drawn in some other way and not
    // dropped.
    for (const Color& color : colors) textures.push_back(Texture::Create(Pixmap(2100, 1000, color)));
    Graphics::CollectingCanvases().AddListener([=](CanvasQueue& canvases) {
        for (int i = 0; i < 3; ++i) canvases.OnScreen(0).AddRect({i * 30.0f, 0, 30, 30}, {textures[i]});
    });
    const Pixmap picture = display->Capture();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(picture.GetPixel(i * 30 + 15, 15), Shows(colors[i]));
}

TEST_F(DrawingTest, SpritesParticlesAndTrailsShow) {
    Spawn(R"({"position": [2, 2, 0], "components": {"SpriteRenderer": {"properties": {"_Color": "#00FF00"},
              "sprite": {"shapes": [{"circle": [64, 64, 60]}]}}}})");
    Spawn(R"({"position": [8, 2, 0], "components": {"ParticleSystem": {"burst": 1, "speed": 0, "size": 2,
              "colors": ["#FF0000"], "additive": true}}})");
    const Ref<SceneObject> arrow = Spawn(R"({"position": [1, 8, 0], "components": {"TrailRenderer": {
        "width": 1, "startColor": "#FF0000", "endColor": "#FF0000"}}})");
    // The trail needs a point at its start before the arrow moves; the next frame adds the far
    // end.
    Step();
    arrow->GetTransform().SetPosition({9, 8, 0});
    Step();
    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(20, 20), Shows(GREEN));
    // Additive red on the blue background gives magenta.
    EXPECT_THAT(picture.GetPixel(80, 20), Shows(Color{1, 0, 1}));
    EXPECT_THAT(picture.GetPixel(50, 80), Shows(RED));
}

TEST_F(DrawingTest, AnEffectReworksItsCameraAndALaterCameraDrawsOverThat) {
    Block({2, 2, 0}, RED);
    Block({8, 8, 9}, RED)->GetSceneObject().SetLayer(3);
    // Its greater depth makes this camera draw second, after the effect has run on the first
    // camera's picture. It must keep that picture, since the middle still shows the altered
    // background.
    Spawn(
        R"({"position": [5, 5, -20], "components": {"Camera": {"orthographic": true, "depth": 1, "cullingMask": [3]}}})");
    const auto swap = camera->GetSceneObject().AddComponent<ChannelSwap>();
    const Pixmap picture = display->Capture();
    EXPECT_THAT(picture.GetPixel(20, 20), Shows(Color{0, 0, 0.5f}));
    EXPECT_THAT(picture.GetPixel(50, 50), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(picture.GetPixel(80, 80), Shows(RED));

    swap->SetEnabled(false);
    EXPECT_THAT(display->Capture().GetPixel(20, 20), Shows(RED));
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTargetTexture) {
    Block({2, 8, 0}, RED);
    camera->targetTexture = RenderTexture::Create(50, 50);
    // The only camera draws elsewhere, so the screen itself stays black.
    EXPECT_THAT(display->Capture().GetPixel(20, 80), Shows(Color::Black()));
    // The texture has half the screen's size, so the block at (2, 8) is at 5 pixels per unit.
    EXPECT_THAT(camera->targetTexture->GetPixel(10, 40), Shows(RED));
}

TEST_F(DrawingTest, ShadersFromContentApplyAndABrokenOneIsReportedOnce) {
    Block({2, 2, 0}, RED, R"("materials/flash")")->SetColor(GREEN);
    Block({8, 8, 0}, RED, R"({"shader": "test_shaders/broken"})");
    EXPECT_THAT(display->Capture().GetPixel(20, 20), Shows(GREEN));
    // A shader that fails to build falls back to the normal look. Two frames have been drawn by
    // now, but a single problem is expected.
    EXPECT_THAT(display->Capture().GetPixel(80, 80), Shows(RED));
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("test_shaders/broken")));
    EXPECT_FALSE(Content::Load<Shader>("test_shaders/broken")->IsSupported());
}

TEST_F(DrawingTest, TheShowcaseIsDrawnAtAnySize) {
    // Removed so that the scene's own camera is the main one.
    Destroy(Ref(camera->GetSceneObject()));
    Scenes::LoadMain("showcase/world");
    Advance(1);
    // Extreme shapes come first; the last size stays in force for the pixel looked up below.
    for (const glm::ivec2& size : {glm::ivec2(1, 1), {1500, 3}, {270, 480}}) {
        Screen::Resize(size.x, size.y);
        const Pixmap picture = display->Capture();
        EXPECT_EQ(glm::ivec2(picture.Width(), picture.Height()), size);
    }
    const Vec3 roof = Camera::Main()->WorldToScreenPoint({-2.5f, 4.2f, 6.6f});
    const Color color = display->Capture().GetPixel(RoundToInt(roof.x), RoundToInt(roof.y));
    EXPECT_GT(color.r, color.g * 2) << "the tower wears its army's red";
}

}  // namespace
}  // namespace engine
