/*
 * Paints a sprite or a plain rectangle as one piece, as nine slices or as a partly filled shape.
 * `Image::Paint` builds a brush from the colour, the greyscale share and the sprite, settles the
 * area and hands both to one of the helpers. The helpers cut the rectangle and the texture
 * coordinates at matching places, so that the picture stays aligned with the shape. The y axis
 * points up throughout.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// `from` and `to` are fractions of `whole`, so the same pair cuts a rectangle and its texture
// coordinates alike.
Rect PartOf(const Rect& whole, const Vec2& from, const Vec2& to) {
    return Rect::FromMinMax(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

// The largest centred rectangle with the proportions of `shape`. A square in a box of 200 by 100
// becomes 100 by 100, since the smaller ratio decides. A shape without extent has no proportions
// and takes the whole box.
Rect FitInside(const Rect& box, const Vec2& shape) {
    if (shape.x <= 0 || shape.y <= 0) return box;
    const Vec2 half = shape * std::min(box.width / shape.x, box.height / shape.y) * 0.5f;
    return Rect::FromMinMax(box.Center() - half, box.Center() + half);
}

void PaintSliced(Painter& painter, const Rect& rect, Brush brush, const Sprite& sprite, float borderScale) {
    // The border holds left, bottom, right and top in that order; `low` is measured from the
    // minimum corner, `high` from the maximum.
    const Vec2 low(sprite.Border().x, sprite.Border().y);
    const Vec2 high(sprite.Border().z, sprite.Border().w);
    // Borders that do not fit shrink along both axes alike, which keeps the corners of a short bar round.
    float scale = borderScale;
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        // Borders of 16 + 16 in a height of 20 bring the scale down to 0.625, for the widths too.
        // An axis without borders sets no bound and must not be divided by.
        if (const float total = low[axis] + high[axis]; total > 0) scale = std::min(scale, rect.Size()[axis] / total);
    }

    // A copy, because the loop below overwrites `brush.uv` for each cell.
    const Rect uv = brush.uv;
    const Vec2 texel = uv.Size() / sprite.Size();
    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // The scale is left out here: a shrunken border still shows its whole part of the texture,
    // just smaller.
    const Vec2 uvCuts[] = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Takes x from the column's cut and y from the row's, so four diagonal points describe
            // all nine cells.
            const auto cell = [&](const Vec2* lines) {
                return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            brush.uv = cell(uvCuts);
            painter.Fill(cell(cuts), brush);
        }
    }
}

/// As triangles of an eighth of a turn, each of which ends on one side of the rectangle.
void PaintPie(Painter& painter, const Rect& rect, const Brush& brush, float amount) {
    // The point where a ray from the centre meets the edge of the unit square, clockwise from the
    // top. Dividing by the larger component pushes it out to the edge: a turn of 0.125 gives the
    // corner (1, 1), 0.25 gives (1, 0.5).
    const auto rim = [](float turn) {
        const Vec2 direction(std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float EIGHTH = 0.125f;
    // Steps of an eighth put every corner of the square on a boundary between triangles; a longer
    // step could cut a corner off. An amount of 0.3 gives two full steps and one from 0.25 to 0.3,
    // and 0 draws nothing.
    for (float turn = 0; turn < amount; turn += EIGHTH) {
        const Vec2 corners[] = {Vec2(0.5f), rim(turn), rim(std::min(turn + EIGHTH, amount))};
        painter.FillPart(rect, corners, brush);
    }
}

void PaintFilled(Painter& painter, const Rect& rect, Brush brush, FillMethod method, float amount) {
    Vec2 from(0);
    Vec2 to(1);
    switch (method) {
        case FillMethod::LEFT: to.x = amount; break;
        case FillMethod::RIGHT: from.x = 1 - amount; break;
        case FillMethod::BOTTOM: to.y = amount; break;
        case FillMethod::TOP: from.y = 1 - amount; break;
        case FillMethod::RADIAL: return PaintPie(painter, rect, brush, amount);
    }
    // The texture is cut like the rectangle, so a bar uncovers its picture instead of squeezing
    // it. `RIGHT` at 0.25 shows the last quarter of both.
    brush.uv = PartOf(brush.uv, from, to);
    painter.Fill(PartOf(rect, from, to), brush);
}

}  // namespace

void Describe(EnumType<ImageType>& type) {
    using enum ImageType;
    type.Name("ImageType").Value("SIMPLE", SIMPLE).Value("SLICED", SLICED).Value("FILLED", FILLED);
}

void Describe(EnumType<FillMethod>& type) {
    type.Name("FillMethod")
        .Value("LEFT", FillMethod::LEFT)
        .Value("RIGHT", FillMethod::RIGHT)
        .Value("BOTTOM", FillMethod::BOTTOM)
        .Value("TOP", FillMethod::TOP)
        .Value("RADIAL", FillMethod::RADIAL);
}

void Image::Describe(Type<Image>& type) {
    type.Name("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::imageType)
        .Field("borderScale", &Image::borderScale)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("grayscaleAmount", &Image::grayscaleAmount, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetSprite(const Ref<Sprite>& value) {
    if (sprite == value) return;
    sprite = value;
    // The preferred size comes from the sprite, so a layout around the image may have to change.
    MarkLayoutDirty();
}

float Image::PreferredSize(Axis axis) const {
    if (!sprite) return 0;
    const Vec4& border = sprite->Border();
    const bool sliced = imageType == ImageType::SLICED && border != Vec4(0);
    // The middle of a sliced sprite stretches, so just the two opposite borders count: 16 + 16 at
    // a scale of 0.5 asks for 16. Otherwise the sprite's own size is the wish.
    return sliced ? (border[axis] + border[axis + 2]) * borderScale : sprite->Size()[axis];
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    if (rect.width <= 0 || rect.height <= 0) return;
    Brush brush;
    brush.color = GetColor();
    brush.greyscale = grayscaleAmount;
    if (sprite) {
        brush.texture = sprite->GetTexture();
        brush.uv = sprite->Uv();
    }

    // Without a sprite there are no proportions to preserve, and the whole rectangle is used.
    const Rect area = sprite && preserveAspect ? FitInside(rect, sprite->Size()) : rect;
    if (imageType == ImageType::FILLED) {
        PaintFilled(painter, area, brush, fillMethod, Clamp01(fillAmount));
    } else if (imageType == ImageType::SLICED && sprite && sprite->Border() != Vec4(0)) {
        // The condition above has made sure that there is a sprite to dereference; a sliced image
        // without one, or without a border, is filled in one piece below.
        PaintSliced(painter, area, brush, *sprite, borderScale);
    } else {
        painter.Fill(area, brush);
    }
}

}  // namespace engine
