/*
 * Renders camera effects over a fixed chequerboard and judges them by the pixels or material
 * values that result. Cameras are spawned from JSON with the board listed ahead of the effect, so
 * that the effect has a known picture to change. Captures taken with different settings can then
 * be compared directly.
 */
#include "core/toolkit/deform.h"
#include "core/toolkit/directional_blur.h"
#include "core/toolkit/dissolve.h"
#include "core/toolkit/shock_wave.h"

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/render/offscreen_display.h"
#include "engine/system/screen.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

/// Replaces the camera's picture with a chequerboard, for the effect behind it to work on.
struct Chequers : Component, IScreenEffect {
    static void Describe(Type<Chequers>& type) { type.Name("Test.Chequers"); }

    void OnRenderImage(const Ref<Texture>& source, const Ref<RenderTexture>& destination) override {
        // The source supplies only the size. The squares are 15 pixels wide: pixel (0, 0) is blue,
        // (15, 0) is white and (15, 15) is blue again. Black does not occur, which lets a test
        // read black as dissolved.
        Pixmap board(source->Width(), source->Height());
        for (int y = 0; y < board.Height(); ++y) {
            for (int x = 0; x < board.Width(); ++x)
                board.SetPixel(x, y, (x / 15 + y / 15) % 2 ? Color::White() : Color{0, 0.5f, 1, 1});
        }
        Graphics::Blit(Texture::Create(board), destination);
    }
};

// Gives the fraction of pixels whose colour moved by more than 16, so slight rounding does not
// count. Both pictures must have the same size and hold at least one pixel, since before sets the
// loop's bound and the divisor.
double ShareChanged(const Pixmap& before, const Pixmap& after) {
    int changed = 0;
    for (std::size_t i = 0; i < before.Data().size(); ++i)
        changed += Distance(Vec4(before.Data()[i]), Vec4(after.Data()[i])) > 16;
    return changed / static_cast<double>(before.Data().size());
}

class ScreenEffectsTest : public CoreTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        CoreTest::RegisterTypes(types);
        types.Add<Chequers>();
    }

    template <class Effect = ScreenEffect>
    Ref<Effect> SpawnCameraWith(std::string_view effect) {
        // Doubled braces come out as single ones, and the last {} takes the effect's JSON. Braces
        // inside that argument are not read as format fields.
        return Spawn<Effect>(fmt::format(R"({{"components": {{"Camera": {{}}, "Chequers": {{}}, {}}}}})", effect));
    }
};

TEST_F(ScreenEffectsTest, EachLeavesThePictureAloneAtFirstAndShowsHalfWay) {
    Screen::Resize(180, 320);
    OffscreenDisplay display;
    for (
        const char* json :
        {R"("ShockWave": {"shader": "shaders/screen/shock_wave", "Origin": [0.5, 0.5]})",
         R"("Deform": {"shader": "shaders/screen/deform", "Force": 0.04})",
         R"("DirectionalBlur": {"shader": "shaders/screen/directional_blur", "blurStrength": 1, "ScreenSpaceCenter": 0.5})",
         R"("Dissolve": {"shader": "shaders/screen/dissolve", "Gradient": 0.1})"}) {
        SCOPED_TRACE(json);
        const auto effect = SpawnCameraWith(json);
        effect->SetEnabled(false);
        const Pixmap plain = display.Capture();
        effect->SetEnabled(true);
        EXPECT_EQ(ShareChanged(plain, display.Capture()), 0);
        effect->Progress = 0.5f;
        const double changed = ShareChanged(plain, display.Capture());
        EXPECT_GT(changed, 0.05);
        EXPECT_LT(changed, 0.9);
        // Switches this camera off so that it plays no part in the next effect's captures.
        effect->GetSceneObject().SetActive(false);
    }
}

TEST_F(ScreenEffectsTest, ADissolveTakesTheDarkOfItsMaskFirstAndTheMaskFollowsTheCamera) {
    Screen::Resize(80, 80);
    OffscreenDisplay display;
    const auto dissolve = SpawnCameraWith<Dissolve>(
        R"("Dissolve": {"shader": "shaders/screen/dissolve", "Gradient": 0, "Progress": 0.5, "PerspectiveFactor": 0.25})");
    // One black and one white texel split the 80-pixel screen at x = 40. With Gradient 0 and
    // Progress 0.5 the dark half is gone and the light half stands.
    dissolve->DissolveMask = Texture::Create(Pixmap(2, 1, Color::White()));
    dissolve->DissolveMask->SetPixel(0, 0, Color::Black());
    const auto isGoneAt = [&](int x) { return display.Capture().GetPixel(x, 40) == Color::Black(); };
    EXPECT_TRUE(isGoneAt(20) && !isGoneAt(60));
    // Moving by 2 at a factor of 0.25 shifts the mask by 0.5, half its width, so the two halves
    // swap.
    dissolve->GetTransform().SetPosition({2, 0, 0});
    EXPECT_TRUE(!isGoneAt(20) && isGoneAt(60));
}

TEST_F(ScreenEffectsTest, ABlurFollowsItsProgressSmoothlyAndNeedsAShader) {
    Screen::SetDpi(0);
    const auto blur = SpawnCameraWith<DirectionalBlur>(
        R"("DirectionalBlur": {"shader": "shaders/screen/directional_blur", "blurStrength": 2, "smoothTime": 0.2, "Progress": 1})");
    const auto strengthAfter = [&](int frames) {
        for (; frames > 0; --frames) {
            Step();
            blur->OnRenderImage(Texture::Create(1, 1), RenderTexture::Create(1, 1));
        }
        return blur->GetMaterial()->GetFloat("_Progress");
    };
    EXPECT_EQ(blur->GetMaterial()->GetFloat("_ScreenDensity"), 458);
    EXPECT_LT(strengthAfter(3), 458);
    // The target is blurStrength * Progress * density = 2 * 1 * 458 = 916, the density being the
    // value used when the screen reports 0 dpi. After three frames the smoothed value is still
    // below half of that.
    EXPECT_NEAR(strengthAfter(60), 916, 1);

    EXPECT_FALSE(SpawnCameraWith(R"("DirectionalBlur": {"shader": {}})")->IsEnabled());
    EXPECT_THAT(TakeProblems(), ElementsAre("Shader not supported"));
}

}  // namespace
}  // namespace core
