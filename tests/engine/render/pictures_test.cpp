/*
 * Checks pictures from their bytes to what is drawn with them: PNG round trips, limits on size,
 * painted sprites, portraits of meshes, clipped quads and blits. Results are read back pixel by
 * pixel, at points picked so that a flip, a shift or a wrong order of painting changes the colour
 * found there. Rows count upwards from the bottom in the painted sprites.
 */
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

using PictureTest = EngineTest;

// The one odd pixel sits in a corner of a picture that is wider than high, so a flip or a swap of
// the sides would move it. Its four different bytes would show mixed channels or a lost alpha.
TEST_F(PictureTest, APngKeepsEveryPixelTheRightWayUp) {
    Pixmap picture(3, 2, BLUE);
    picture.SetPixel(2, 1, Color::FromBytes(1, 2, 3, 4));
    const std::vector<std::uint8_t> png = picture.EncodePng();
    // Starts at another size, so loading has to resize it.
    const Ref<Texture> texture = Texture::Create(1, 1);
    ASSERT_TRUE(texture->LoadImage(png));
    EXPECT_TRUE(texture->Pixels() == picture);

    const Pixmap copy = texture->Pixels();
    EXPECT_TRUE(copy == picture);
    Pixmap moved = Pixmap(picture);
    EXPECT_TRUE(Pixmap(std::move(moved)) == picture);
    EXPECT_EQ(moved.Width(), 0) << "a picture moved away holds nothing";
    EXPECT_TRUE(moved.Data().empty());

    // The first 40 bytes hold the header but not the pixels. A load that fails returns false and
    // leaves the texture as it was, still 3 wide.
    EXPECT_FALSE(texture->LoadImage(std::span(png).first(40)));
    EXPECT_FALSE(texture->LoadImage({}));
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_THROW(texture->GetPixel(3, 0), RangeError);
    // 1 plus the largest int overflows, so a check that simply adds x and width could let this
    // pass.
    EXPECT_THROW(picture.Cropped({1, 0, std::numeric_limits<int>::max(), 1}), RangeError);
}

/// A PNG's or a JPEG's header as far as its size, with nothing of the picture after it.
std::vector<std::uint8_t> Header(bool png, std::uint16_t width, std::uint16_t height) {
    // Both formats store the high byte first: 4097 is 0x1001 and becomes 0x10, 0x01. PNG gives the
    // width first, JPEG the height.
    const auto high = [](std::uint16_t side) { return static_cast<std::uint8_t>(side >> 8); };
    const auto low = [](std::uint16_t side) { return static_cast<std::uint8_t>(side & 0xFF); };
    if (png) {
        return {0x89,         'P',         'N', 'G', '\r', '\n', 0x1A, '\n',        0,          0, 0,
                13,           'I',         'H', 'D', 'R',  0,    0,    high(width), low(width), 0, 0,
                high(height), low(height), 8,   6,   0,    0,    0,    0,           0,          0, 0};
    }
    // A start of frame: 8 bits, the height, the width, and three components sampled alike.
    return {0xFF, 0xD8, 0xFF, 0xC0, 0, 17,   8, high(height), low(height), high(width), low(width), 3, 1, 0x11,
            0,    2,    0x11, 0,    3, 0x11, 0};
}

TEST_F(PictureTest, APictureBeyondItsPixelsIsRefusedFromItsHeaderBeforeItIsDecoded) {
    // 4096 * 4096 and 16384 * 1024 are both exactly 16777216 and pass the check of the size, so
    // they fail only later, for want of any picture data. 16385 x 1 has few pixels but too long a
    // side.
    const struct {
        std::uint16_t width;
        std::uint16_t height;
        const char* fault;
    } cases[] = {
        {4096, 4096, "is damaged"},
        {16384, 1024, "is damaged"},
        {4097, 4096, "is 4097 x 4096 pixels, and a picture can have at most 16777216 (4096 x 4096)"},
        {16384, 16384, "is 16384 x 16384 pixels, and a picture can have at most 16777216 (4096 x 4096)"},
        {16385, 1, "is 16385 x 1 pixels, and no side of a picture can be more than 16384"},
    };
    for (const bool png : {true, false}) {
        for (const auto& [width, height, fault] : cases) {
            SCOPED_TRACE(fmt::format("{} {} x {}", png ? "PNG" : "JPEG", width, height));
            const std::vector<std::uint8_t> header = Header(png, width, height);
            std::string why;
            EXPECT_FALSE(Pixmap::Decode(header, &why));
            EXPECT_EQ(why, fault);
            EXPECT_EQ(Pixmap::TooLarge(header).value_or("is damaged"), fault);
        }
    }
}

TEST_F(PictureTest, ShapesArePaintedWithOutlineShadowAndSmoothEdges) {
    // The box spans x 16.5 to 48.5 and y 16 to 48, and its outline reaches 4 further out. The
    // shadow is that shape moved 8 down, so it shows from y 4 to 12.
    Content::Define("badge", R"({"type": "Sprite", "size": 64, "shapes": [
        {"box": [16.5, 16, 32, 32], "radius": 12, "fill": "#FF0000", "outline": 4, "outlineColor": "#0000FF",
         "shadow": "#000000", "shadowOffset": [0, -8]},
        {"polygon": [[0, 40], [64, 40], [64, 64], [0, 64]], "inside": true},
        {"circle": [24, 24, 3], "erase": true}]})");
    const Ref<Texture> badge = Content::Load<Sprite>("badge")->GetTexture();
    EXPECT_EQ(badge->GetPixel(32, 32), RED);
    EXPECT_EQ(badge->GetPixel(14, 32), BLUE);
    // The outline ends at x 12.5, in the middle of this pixel, so about half of it is covered.
    EXPECT_NEAR(badge->GetPixel(12, 34).a, 0.5f, 0.3f);
    EXPECT_EQ(badge->GetPixel(32, 6), Color::Black());
    // The polygon is painted only inside what is there already, so it is white here and absent at
    // (13, 50), which it also covers.
    EXPECT_EQ(badge->GetPixel(32, 44), Color::White());
    EXPECT_EQ(badge->GetPixel(13, 50).a, 0) << "beyond the round corner";
    // Erasing takes away the fill and the shadow beneath it alike.
    EXPECT_EQ(badge->GetPixel(24, 24).a, 0);

    Content::Define("faulty", R"({"type": "Sprite", "shapes": [{"star": [1, 2]}]})");
    EXPECT_THROW(Content::Load<Sprite>("faulty"), ContentError);
}

TEST_F(PictureTest, APortraitShowsTheFrontOfItsMesh) {
    // The small box stands in front of the large one, towards positive x and z. Both glow, which
    // lets their colours be compared exactly, and the tint reaches only the part that asks for it.
    Content::Define("portrait", R"({"type": "Sprite", "size": 64, "picture": {"yaw": 0, "pitch": 0, "tint": "#FF0000",
        "outlineColor": "#0000FF", "mesh": {"parts": [{"box": [2, 1, 1], "glow": true, "color": "#000000"},
                                                      {"box": 0.5, "at": [0.5, 0, 1], "glow": true, "tint": true}]}}})");
    const Ref<Texture> portrait = Content::Load<Sprite>("portrait")->GetTexture();
    EXPECT_EQ(portrait->GetPixel(18, 32), RED) << "its right is the viewer's left";
    EXPECT_EQ(portrait->GetPixel(46, 32), Color::Black());
    EXPECT_EQ(portrait->GetPixel(32, 47), BLUE);
    EXPECT_EQ(portrait->GetPixel(32, 60).a, 0);
}

TEST_F(PictureTest, AClipCutsQuadsAndTheirTextures) {
    DrawList list;
    list.SetClip(Rect{5, 0, 100, 100});
    list.AddRect({-20, 0, 10, 10}, {});
    list.AddRect({0, 0, 10, 10}, {});
    // The first quad ends at x -10, outside the clip, and must leave neither a shape nor vertices.
    ASSERT_EQ(list.Shapes().size(), 1u);
    ASSERT_EQ(list.Vertices().size(), 4u);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        EXPECT_GE(vertex.position.x, 5);
        // The second quad is cut from 0..10 to 5..10, and its texture has to be cut with it: at x
        // = 5, u is 0.5. Keeping u at 0 would squeeze the whole texture into the half that is
        // left.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 10);
    }
}

TEST_F(PictureTest, BlittingWorksWithoutADisplay) {
    const Ref<RenderTexture> target = RenderTexture::Create(4, 4);
    Graphics::Blit(Texture::Create(Pixmap(2, 2, RED)), target);
    // The far corner is red only if the 2 x 2 picture was stretched over the whole target.
    EXPECT_EQ(target->GetPixel(3, 3), RED);
}

}  // namespace
}  // namespace engine
