/*
 * Paints vector shapes into a pixmap by measuring, for each pixel, how far it lies from a shape's
 * edge. DistanceField turns a shape into bounds and, where needed, a path, and answers with that
 * distance. Coverage makes an opacity of it, BodyAt mixes fill and outline, and Lay puts the
 * result on the pixel. PaintShape runs these steps over the part of the canvas that a shape can
 * reach, the shadow before the body. The geometry relies on the rules that Validate checks.
 */
#include "engine/render/vector_art.h"

#include "engine/render/compositing.h"
#include "engine/types/type.h"

namespace engine {
namespace {

/// Degrees clockwise from straight up.
Vec2 OnDial(float degrees) { return {std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD)}; }

// The share along the segment is held to 0 to 1, so past an end the distance is to that end. From
// (0, 0) to (10, 0), the point (13, 4) has share 1.3, held to 1, and distance 5.
float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
    const Vec2 along = to - from;
    return Distance(point, from + along * Clamp01(Dot(point - from, along) / SqrLength(along)));
}

/// A shape as its signed distance, negative inside. Outlines, blurs and smooth edges all follow from that.
class DistanceField {
public:
    explicit DistanceField(const VectorShape& shape) : _shape(shape) {
        if (shape.box) {
            _bounds = *shape.box;
        } else if (shape.circle || shape.ellipse) {
            // A circle becomes an oval with its radius used both ways.
            const Vec4 oval = shape.ellipse ? *shape.ellipse : Vec4(*shape.circle, shape.circle->z);
            _bounds = {oval.x - oval.z, oval.y - oval.w, oval.z * 2, oval.w * 2};
        } else {
            TracePath();
        }
        _axis = OnDial(shape.turn);
    }

    const Rect& Extent() const { return _bounds; }

    /// Undoes the shape's turn about its centre.
    Vec2 ToShape(const Vec2& point) const {
        // The axis holds the sine and cosine of the turn. At 90 degrees it is (1, 0), and an
        // offset of (1, 0) becomes (0, 1): what shows on the right is looked up at the top, so the
        // shape appears turned clockwise.
        const Vec2 offset = point - _bounds.Center();
        return _bounds.Center() + Vec2(offset.x * _axis.y - offset.y * _axis.x, Dot(offset, _axis));
    }

    // Expects a point that ToShape has already turned back.
    float At(const Vec2& point) const {
        const Vec2 half = _bounds.Size() * 0.5f;
        const Vec2 offset = point - _bounds.Center();
        if (_shape.box) {
            // Held to half the shorter side, beyond which the rounded corners would overlap.
            const float radius = std::min({_shape.radius, half.x, half.y});
            // Measured from an inner box shrunk by the radius. With half sizes (5, 2) and radius
            // 1, offset (7, 0) gives (3, -1) and a distance of 3 - 1 = 2, while the centre gives
            // (-4, -1) and -1 - 1 = -2.
            const Vec2 beyond = glm::abs(offset) - half + radius;
            return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
        }
        if (_path.empty()) {
            // Exact for a circle and an estimate for other ovals: the level is 1 on the edge, and
            // the slope scales it to a length. With radius 10 and offset 15, it is 1.5 * 0.5 /
            // 0.15 = 5. At the centre the slope is 0, so the shorter radius stands in.
            const float level = Length(offset / half);
            const float slope = Length(offset / (half * half));
            return slope > 0 ? level * (level - 1) / slope : -std::min(half.x, half.y);
        }
        return DistanceToPath(point);
    }

private:
    void TracePath() {
        _closed = !_shape.polygon.empty() || !_shape.star.empty();
        _path = _closed ? _shape.polygon : _shape.line;
        if (const auto& star = _shape.star; !star.empty()) {
            const int corners = RoundToInt(star[4]) * 2;
            for (int i = 0; i < corners; ++i) {
                // Even corners take the outer radius and odd ones the inner, starting straight up.
                // Five points make ten corners, 36 degrees apart.
                _path.push_back(Vec2(star[0], star[1]) + OnDial(360.0f * i / corners) * star[2 + i % 2]);
            }
        } else if (const auto& arc = _shape.arc; !arc.empty()) {
            constexpr int STEPS = 48;
            // The bound is included, so both ends of the arc get a point: 49 points for 48 steps.
            for (int i = 0; i <= STEPS; ++i) {
                _path.push_back(Vec2(arc[0], arc[1]) + OnDial(Lerp(arc[3], arc[4], 1.0f * i / STEPS)) * arc[2]);
            }
        }
        Vec2 low(INFINITE);
        Vec2 high(-INFINITE);
        for (const Vec2& point : _path) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // How far the edge lies outside the path: it rounds a closed shape's corners outwards and
        // gives a line its thickness. The bounds grow by the same amount.
        _swell = _closed ? _shape.radius : _shape.width / 2;
        _bounds = Rect::FromMinMax(low - _swell, high + _swell);
    }

    float DistanceToPath(const Vec2& point) const {
        float nearest = INFINITE;
        bool inside = false;
        // A closed path starts at 0, where the previous point wraps round to the last. An open one
        // starts at 1, so its ends are not joined.
        for (std::size_t i = _closed ? 0 : 1; i < _path.size(); ++i) {
            const Vec2& from = _path[(i + _path.size() - 1) % _path.size()];
            const Vec2& to = _path[i];
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
            // Counts the edges to the right of the point, and an odd count means inside. An edge
            // counts only if its ends lie on different sides of the point's height, which also
            // keeps level edges from dividing by zero.
            if (_closed && (from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
                inside = !inside;
            }
        }
        return (inside ? -nearest : nearest) - _swell;
    }

    // Kept by reference, so the shape must outlive the field.
    const VectorShape& _shape;
    std::vector<Vec2> _path;
    bool _closed = false;
    float _swell = 0;
    Rect _bounds;
    Vec2 _axis;
};

// Without blur the edge is a ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives
// 0. Blur widens it to that many pixels on each side.
float Coverage(float distance, float blur) {
    return blur > 0 ? glm::smoothstep(-blur, blur, -distance) : Clamp01(0.5f - distance);
}

Color FillAt(const VectorShape& shape, const Rect& extent, const Vec2& point) {
    if (shape.gradient.empty()) return shape.fill;
    // A radial gradient runs from the centre to the edge of the extent, a plain one from top to
    // bottom, as y points up.
    const float along = shape.radial ? Length((point - extent.Center()) / (extent.Size() * 0.5f))
                                     : (extent.Max().y - point.y) / extent.height;
    const float position = Clamp01(along) * static_cast<float>(shape.gradient.size() - 1);
    // With three colours, 0.75 of the way is position 1.5, an even mix of colours 1 and 2. At the
    // very end the next index is held to the last colour.
    const auto stop = static_cast<std::size_t>(position);
    return Lerp(shape.gradient[stop], shape.gradient[std::min(stop + 1, shape.gradient.size() - 1)], position - stop);
}

/// The fill and the outline around it are mixed first, so that no seam shows between them.
Color BodyAt(const VectorShape& shape, const DistanceField& field, const Vec2& point) {
    const float distance = field.At(point);
    // Taking the outline off the distance moves the edge outwards, so the outline surrounds the
    // fill and does not cover it.
    const float outer = Coverage(distance - shape.outline, shape.blur);
    if (outer <= 0) return Color::Clear();
    const float inner = Coverage(distance, shape.blur);
    const Color fill = FillAt(shape, field.Extent(), point);
    const float fillShare = fill.a * inner;
    // The outline gets only what the fill leaves uncovered. If both are opaque, with inner 0.25
    // and outer 1, alpha is 1 and the colour is a quarter fill.
    const float alpha = fillShare + shape.outlineColor.a * (outer - inner);
    return alpha > 0 ? Lerp(shape.outlineColor, fill, fillShare / alpha).WithAlpha(alpha) : Color::Clear();
}

void Lay(Pixmap::Pixel& pixel, const Color& color, const VectorShape& shape) {
    const std::uint8_t alpha = pixel.a;
    if (shape.erase) {
        // Erasing lowers only the opacity: 200 under a colour of alpha 0.25 becomes 150.
        pixel.a = static_cast<std::uint8_t>(RoundToInt(alpha * (1 - color.a)));
    } else if (shape.inside) {
        // The pixel counts as opaque while the colour is mixed in, then gets its old alpha back.
        // The shape thus shows only where something was painted before.
        pixel.a = 255;
        PaintOver(pixel, color);
        pixel.a = alpha;
    } else {
        PaintOver(pixel, color);
    }
}

void PaintShape(Pixmap& canvas, const VectorShape& shape) {
    const DistanceField field(shape);
    const Rect& extent = field.Extent();
    // Half the diagonal covers the shape at any turn: 30 by 40 reaches 25 each way.
    const Vec2 half = shape.turn == 0 ? extent.Size() * 0.5f : Vec2(Length(extent.Size()) / 2);
    const float shadowReach = shape.shadow ? Length(shape.shadowOffset) + shape.shadowBlur : 0;
    const Vec2 reach = half + shape.outline + shape.blur + shadowReach + 1.0f;
    const Vec2 size(canvas.Width(), canvas.Height());
    // Clamped to the canvas before the loops, so a shape wholly outside it paints nothing.
    const glm::ivec2 low = glm::clamp(extent.Center() - reach, Vec2(0), size);
    const glm::ivec2 high = glm::clamp(extent.Center() + reach + 1.0f, Vec2(0), size);

    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            // Measured at the middle of the pixel.
            const Vec2 point = Vec2(x, y) + 0.5f;
            if (shape.shadow) {
                // The offset is taken off before the turn is undone, so the shadow falls the same
                // way however the shape is turned. It includes the outline.
                const float distance = field.At(field.ToShape(point - shape.shadowOffset)) - shape.outline;
                const float alpha = shape.shadow->a * Coverage(distance, shape.shadowBlur);
                Lay(canvas.At(x, y), shape.shadow->WithAlpha(alpha), shape);
            }
            Lay(canvas.At(x, y), BodyAt(shape, field, field.ToShape(point)), shape);
        }
    }
}

}  // namespace

void VectorShape::Describe(Type<VectorShape>& type) {
    using S = VectorShape;
    type.Name("VectorShape")
        .Field("box", &S::box)
        .Field("circle", &S::circle)
        .Field("ellipse", &S::ellipse)
        .Field("star", &S::star)
        .Field("arc", &S::arc)
        .Field("polygon", &S::polygon)
        .Field("line", &S::line)
        .Field("radius", &S::radius, AtLeast{0, "a size cannot be negative"})
        .Field("width", &S::width, AtLeast{0, "a size cannot be negative"})
        .Field("turn", &S::turn)
        .Field("fill", &S::fill)
        .Field("gradient", &S::gradient)
        .Field("radial", &S::radial)
        .Field("blur", &S::blur, AtLeast{0, "a size cannot be negative"})
        .Field("outline", &S::outline, AtLeast{0, "a size cannot be negative"})
        .Field("outlineColor", &S::outlineColor)
        .Field("shadow", &S::shadow)
        .Field("shadowOffset", &S::shadowOffset)
        .Field("shadowBlur", &S::shadowBlur, AtLeast{0, "a size cannot be negative"})
        .Field("inside", &S::inside)
        .Field("erase", &S::erase);
}

void VectorShape::Validate() const {
    const int kinds = box.has_value() + circle.has_value() + ellipse.has_value() + !star.empty() + !arc.empty() +
                      !polygon.empty() + !line.empty();
    // Exactly one kind, because the distance field takes the first it finds and would ignore the
    // others.
    if (kinds != 1) throw FormatError("shapes: each needs one of box, circle, ellipse, star, arc, polygon and line");
    // The path is built by reading star[0] to star[4] without a check of its own, and likewise for
    // an arc, so the counts must be right here.
    if (!star.empty() && (star.size() != 5 || star[4] < 2 || star[4] > 100)) {
        throw FormatError("shapes: a star is [x, y, outer radius, inner radius, 2 to 100 points]");
    }
    if (!arc.empty() && arc.size() != 5) throw FormatError("shapes: an arc is [x, y, radius, from, to]");
    if (!polygon.empty() && polygon.size() < 3) throw FormatError("shapes: a polygon needs three points");
    if (line.size() == 1) throw FormatError("shapes: a line needs two points");
}

void Paint(Pixmap& canvas, std::span<const VectorShape> shapes) {
    // The order matters: later shapes cover earlier ones, and those that erase or stay inside act
    // on what is already there.
    for (const VectorShape& shape : shapes) PaintShape(canvas, shape);
}

}  // namespace engine
