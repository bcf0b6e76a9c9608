/*
 * Turns a mesh part's primitive into convex faces. `BuildPrimitive` checks the part and picks a
 * builder. Most shapes become a stack of level rings, which `Loft` skins and caps; a prism goes
 * through `Prism` and `ConvexPieces` instead. The ring builders may repeat corners to keep the
 * point counts equal, and rely on `Loft` to weld them afterwards. No state outlives a call.
 */
#include "engine/render/primitives.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// A level loop of points, clockwise from above.
using Ring = std::vector<Vec3>;

/// Skins rings of equal length from the bottom up, and closes both ends. A ring may shrink to a line or a point.
std::vector<Polygon> Loft(const std::vector<Ring>& rings, bool bottom) {
    // Corner i of a ring is joined to corner i of the next, so the rings must match in length and
    // starting side. A single ring gives no walls, just its cap, which is how the plane and the
    // disc use it. The list must not be empty.
    std::vector<Polygon> faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            faces.push_back({lower[i], lower[next], upper[next], upper[i]});
        }
    }
    faces.push_back(rings.back());
    if (bottom) faces.emplace_back(rings.front().rbegin(), rings.front().rend());

    // Collapsed rings leave faces with repeated corners. An unbevelled box has eight points to a
    // ring in four equal pairs: four of its eight walls shrink to lines and are dropped, and its
    // caps keep four corners.
    for (Polygon& face : faces) WeldCorners(face);
    std::erase_if(faces, [](const Polygon& face) { return face.size() < 3; });
    return faces;
}

/// A side, not a corner, faces forward.
Ring RoundRing(const Vec2& radii, float y, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * PI * (i + 0.5f) / sides;
        ring.emplace_back(std::sin(angle) * radii.x, y, std::cos(angle) * radii.y);
    }
    return ring;
}

/// A rectangle with its corners cut off by `cut`.
Ring BoxRing(const Vec2& half, float y, float cut) {
    // Eight points come back even for a cut of 0, when they coincide in pairs, so that rings with
    // and without a cut can be lofted together.
    const Vec2 in = half - cut;
    return {{in.x, y, half.y},   {half.x, y, in.y},   {half.x, y, -in.y}, {in.x, y, -half.y},
            {-in.x, y, -half.y}, {-half.x, y, -in.y}, {-half.x, y, in.y}, {-in.x, y, half.y}};
}

std::vector<Polygon> Box(const Vec3& size, const Vec2& taper, float bevel, bool bottom) {
    const Vec2 base = Vec2(size.x, size.z) * 0.5f;
    const Vec2 top = base * taper;
    const float y = size.y / 2;
    // A larger cut would fold the shape over itself. With a bevel of 0.2 and a top that tapers to
    // a half width of 0.1, the cut is 0.1.
    const float cut = std::min({bevel, y, base.x, base.y, top.x, top.y});
    if (cut <= 0) return Loft({BoxRing(base, -y, 0), BoxRing(top, y, 0)}, bottom);

    std::vector<Ring> rings{BoxRing(base, -y, cut), BoxRing(top, y - cut, cut), BoxRing(top - cut, y, 0)};
    if (bottom) {
        // With a bottom, the lower edge is bevelled too: the base ring moves up by the cut, and a
        // smaller one goes in beneath it, as `Loft` needs them from the bottom up.
        rings.front() = BoxRing(base, cut - y, cut);
        rings.insert(rings.begin(), BoxRing(base - cut, -y, 0));
    }
    return Loft(rings, bottom);
}

std::vector<Polygon> Wedge(const Vec3& size, bool bottom) {
    Ring ridge = BoxRing({size.x / 2, 0}, size.y / 2, 0);
    // The top ring is a line along x. Moved to the -z edge, it gives an upright wall there and a
    // slope up from +z.
    for (Vec3& point : ridge) point.z = -size.z / 2;
    return Loft({BoxRing(Vec2(size.x, size.z) * 0.5f, -size.y / 2, 0), ridge}, bottom);
}

/// `profile` is radius and height, from the bottom up.
std::vector<Polygon> Lathe(const std::vector<Vec2>& profile, const MeshPart& part, const Vec2& stretch = Vec2(1)) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(RoundRing(stretch * point.x, point.y, part.sides));
    return Loft(rings, part.bottom);
}

std::vector<Polygon> Cylinder(const Vec2& size, const MeshPart& part) {
    const float base = size.x;
    const float top = base * part.taper.x;
    const float y = size.y / 2;
    // Unlike in `Box`, the lower edge is bevelled even without a bottom. Radius 1, height 2, taper
    // 0.5 and bevel 0.1 give the profile (0.9, -1), (1, -0.9), (0.5, 0.9), (0.4, 1).
    const float cut = std::min({part.bevel, y, base, top});
    if (cut <= 0) return Lathe({{base, -y}, {top, y}}, part);
    return Lathe({{base - cut, -y}, {base, cut - y}, {top, y - cut}, {top - cut, y}}, part);
}

/// From that latitude up to the pole.
std::vector<Polygon> Globe(const Vec3& radii, float fromDegrees, int bands, const MeshPart& part) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = Lerp(fromDegrees, 90.0f, 1.0f * i / bands) * DEG_TO_RAD;
        const float radius = std::cos(latitude);
        // In floating point the cosine at a pole is not quite 0, and the radii would magnify the
        // rest. Snapped to 0, the ring is a single point.
        profile.emplace_back(radius < MIN_LENGTH ? 0 : radius, std::sin(latitude) * radii.y);
    }
    return Lathe(profile, part, {radii.x, radii.z});
}

/// Positive where the way from `a` over `b` to `c` turns left.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts ears off an anticlockwise outline until the rest is convex.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
    // Each pass ends the loop, throws or removes one point, so the loop must finish. The L-shape
    // (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) loses (2,0) and then (2,1) as triangles; the four
    // points left are convex, which makes three pieces.
    std::vector<std::vector<Vec2>> pieces;
    while (true) {
        const std::size_t count = outline.size();
        std::optional<std::size_t> ear;
        bool convex = true;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
            const auto intrudes = [&](const Vec2& p) {
                // A point on the triangle's edge blocks the ear as well. One that equals a corner
                // does not, or a repeated point would rule out its own ear.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            };
            convex = convex && Turn(a, b, c) > -MIN_LENGTH;
            if (!ear && Turn(a, b, c) > 0 && std::ranges::none_of(outline, intrudes)) ear = i;
        }
        if (convex) break;
        if (!ear) throw FormatError("parts: the outline of a prism crosses itself");
        pieces.push_back({outline[(*ear + count - 1) % count], outline[*ear], outline[(*ear + 1) % count]});
        outline.erase(outline.begin() + *ear);
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

std::vector<Polygon> Prism(std::vector<Vec2> outline, float depth) {
    if (outline.size() < 3) throw FormatError("parts: a prism needs three points");
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // The sum is twice the signed area. Below 0 the outline runs clockwise, and its sides would
    // face inward and its left turns count as right ones.
    if (area < 0) std::ranges::reverse(outline);

    const float z = depth / 2;
    std::vector<Polygon> faces;
    for (std::size_t i = 0; depth > 0 && i < outline.size(); ++i) {
        const Vec2& from = outline[i];
        const Vec2& to = outline[(i + 1) % outline.size()];
        faces.push_back({{from, -z}, {to, -z}, {to, z}, {from, z}});
    }
    for (const std::vector<Vec2>& piece : ConvexPieces(outline)) {
        Polygon front;
        Polygon back;
        for (const Vec2& point : piece) {
            front.emplace_back(point, z);
            // Inserting at the front reverses the order, since the back is seen from the other
            // side.
            back.emplace(back.begin(), point, -z);
        }
        faces.insert(faces.end(), {front, back});
    }
    return faces;
}

void Validate(const MeshPart& part) {
    // `BuildPrimitive` takes the first kind it finds, so a second one would be ignored without a
    // word. None at all is allowed, and gives no faces.
    const int kinds = part.box.has_value() + part.wedge.has_value() + part.roof.has_value() + part.sphere.has_value() +
                      part.dome.has_value() + part.cylinder.has_value() + part.cone.has_value() +
                      part.plane.has_value() + part.disc.has_value() + !part.lathe.empty() + !part.prism.empty();
    if (kinds > 1) throw FormatError("parts: a part has more than one primitive");
    if (part.lathe.size() == 1) throw FormatError("parts: a lathe needs two points");
    for (const auto& [points, what] : {std::pair(&part.lathe, "lathe"), std::pair(&part.prism, "prism")}) {
        if (points->size() > MAX_OUTLINE_POINTS) {
            throw FormatError(fmt::format("parts: a {} has {} points, and one can have at most {}", what,
                                          points->size(), MAX_OUTLINE_POINTS));
        }
    }
}

}  // namespace

std::vector<Polygon> BuildPrimitive(const MeshPart& part) {
    Validate(part);
    if (part.box) return Box(*part.box, part.taper, part.bevel, part.bottom);
    // A top without width makes a ridge along z. `taper.y` sets its length, and at 0 the roof is a
    // pyramid.
    if (part.roof) return Box(*part.roof, {0, part.taper.y}, 0, part.bottom);
    if (part.wedge) return Wedge(*part.wedge, part.bottom);
    if (part.sphere) return Globe(*part.sphere, -90, part.rings, part);
    if (part.dome) return Globe(*part.dome, 0, (part.rings + 1) / 2, part);
    if (part.cylinder) return Cylinder(*part.cylinder, part);
    if (part.cone) return Lathe({{part.cone->x, -part.cone->y / 2}, {0, part.cone->y / 2}}, part);
    if (part.plane) return Loft({BoxRing(*part.plane * 0.5f, 0, part.bevel)}, false);
    if (part.disc) return Loft({RoundRing(*part.disc, 0, part.sides)}, false);
    if (!part.lathe.empty()) return Lathe(part.lathe, part);
    if (!part.prism.empty()) return Prism(part.prism, part.depth);
    return {};
}

Vec3 NormalOf(const Polygon& polygon) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < polygon.size(); ++i) sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    // `Normalized` would take the area of a tiny face for no direction.
    const float length = Length(sum);
    return length > 0 ? sum / length : sum;
}

void WeldCorners(Polygon& polygon) {
    const auto same = [](const Vec3& a, const Vec3& b) { return Approximately(a, b); };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    // The last corner is also a neighbour of the first. Without the size check, a polygon welded
    // down to one corner would match itself and end up empty.
    if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
}

}  // namespace engine
