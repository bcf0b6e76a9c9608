/*
 * Draws a mesh into a pixmap on the CPU. Paint has Rasterise turn, fit and light the mesh on a
 * DepthCanvas of three samples a side per pixel, which is then shrunk to the picture's size. Paint
 * lays the outline and then the figure over what the canvas holds. The outline is worked out from
 * the alpha of the shrunken figure, so the figure has to be finished first.
 */
#include "engine/render/mesh_picture.h"

#include "engine/render/compositing.h"
#include "engine/render/mesh.h"
#include "engine/render/sun.h"

namespace engine {
namespace {

/// Along each side of a pixel.
constexpr int SAMPLES = 3;

// Twice the signed area of the triangle, ignoring z. With y upwards it is positive to the right of
// the edge: from (0, 0) to (0, 1), the point (1, 0) gives 1.
float Edge(const Vec3& from, const Vec3& to, const Vec2& point) {
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
}

class DepthCanvas {
public:
    DepthCanvas(int width, int height) : colors(width, height), _depths(colors.Data().size(), INFINITE) {}

    void FillTriangle(const Vec3& a, const Vec3& b, const Vec3& c, Pixmap::Pixel color) {
        const float area = Edge(a, b, c);
        // Triangles that face away or have no area end here, which also keeps the division below
        // from meeting zero.
        if (area <= 0) return;
        const Vec2 size(colors.Width(), colors.Height());
        const glm::ivec2 low = glm::clamp(Vec2(glm::min(a, glm::min(b, c))), Vec2(0), size);
        // The end is exclusive, hence the added 1: x from 2.3 to 5.6 covers the columns 2 to 5.
        // Clamping comes before the cast, so truncation rounds down.
        const glm::ivec2 high = glm::clamp(Vec2(glm::max(a, glm::max(b, c))) + 1.0f, Vec2(0), size);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                const Vec3 weights = Vec3(Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)) / area;
                // The weights add up to 1, and a negative one means outside. The small tolerance
                // keeps rounding from leaving gaps along an edge that two triangles share.
                if (std::min({weights.x, weights.y, weights.z}) < -1e-5f) continue;
                const float depth = Dot(weights, Vec3(a.z, b.z, c.z));
                float& nearest = _depths[static_cast<std::size_t>(y) * colors.Width() + x];
                // Smaller is nearer, and at equal depth the triangle drawn first stays.
                if (depth >= nearest) continue;
                nearest = depth;
                colors.At(x, y) = color;
            }
        }
    }

    Pixmap colors;

private:
    std::vector<float> _depths;
};

Pixmap Rasterise(const MeshPicture& picture, int width, int height) {
    const Quat view = AngleAxis(-picture.pitch, RIGHT) * AngleAxis(180 - picture.yaw, UP);
    Vec3 low(INFINITE);
    Vec3 high(-INFINITE);
    for (const Vec3& point : picture.mesh->Points()) {
        low = glm::min(low, view * point);
        high = glm::max(high, view * point);
    }
    // Keeps the outline and one spare pixel free on each side: 100 pixels with an outline of 4
    // leave 90.
    const Vec2 room = Vec2(width, height) - 2 * (picture.outline + 1);
    // MIN_LENGTH stands in for the extent of a mesh that is flat from this view, which would
    // divide by zero.
    const Vec2 fit = room / glm::max(Vec2(high - low), Vec2(MIN_LENGTH));
    const float scale = std::min(fit.x, fit.y) * picture.zoom;
    const Vec3 center(Vec2(width, height) * 0.5f + picture.offset, 0);
    const auto project = [&](const Vec3& point) {
        return ((view * point - (low + high) * 0.5f) * scale + center) * static_cast<float>(SAMPLES);
    };

    Lighting lighting;
    lighting.direction = {-0.4f, -0.65f, 0.65f};
    DepthCanvas canvas(width * SAMPLES, height * SAMPLES);
    for (const Mesh::Face& face : picture.mesh->Faces()) {
        // The normal is turned into the view first, so the light stays fixed to the viewer
        // whatever the yaw.
        const Vec3 light = face.glows ? Vec3(1) : lighting.On(view * face.Normal());
        const Color color = face.color * (face.tinted ? picture.tint : Color()) * Color{light.r, light.g, light.b};
        // A fan from the first corner, which fills a face properly when it is convex.
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            canvas.FillTriangle(project(face.corners[0]), project(face.corners[i - 1]), project(face.corners[i]),
                                color.ToBytes());
        }
    }
    return canvas.colors.Resized(width, height);
}

/// How much of a pixel lies within `width` of the figure.
float OutlineCoverage(const Pixmap& figure, int x, int y, float width) {
    const int reach = CeilToInt(width) + 1;
    float coverage = 0;
    for (int ny = std::max(y - reach, 0); ny <= std::min(y + reach, figure.Height() - 1); ++ny) {
        for (int nx = std::max(x - reach, 0); nx <= std::min(x + reach, figure.Width() - 1); ++nx) {
            const int alpha = figure.At(nx, ny).a;
            if (alpha == 0) continue;
            // An opaque pixel 4.25 away with a width of 4 gives 0.75. Beyond width + 1 nothing is
            // left, so `reach` goes no further.
            coverage = std::max(coverage, width + alpha / 255.0f - Length(Vec2(nx - x, ny - y)));
            if (coverage >= 1) return 1;
        }
    }
    return coverage;
}

}  // namespace

void MeshPicture::Describe(Type<MeshPicture>& type) {
    type.Name("MeshPicture")
        .Field("mesh", &MeshPicture::mesh)
        .Field("yaw", &MeshPicture::yaw)
        .Field("pitch", &MeshPicture::pitch)
        .Field("zoom", &MeshPicture::zoom, Above{0, "a model shown at no size is not seen"})
        .Field("offset", &MeshPicture::offset)
        .Field("tint", &MeshPicture::tint)
        .Field("outline", &MeshPicture::outline, AtLeast{0, "a size cannot be negative"})
        .Field("outlineColor", &MeshPicture::outlineColor);
}

void Paint(Pixmap& canvas, const MeshPicture& picture) {
    const Pixmap figure = Rasterise(picture, canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color color = figure.GetPixel(x, y);
            // Where the figure is opaque it would hide the outline, so the search is skipped.
            if (picture.outline > 0 && color.a < 1) {
                const float alpha = picture.outlineColor.a * OutlineCoverage(figure, x, y, picture.outline);
                PaintOver(canvas.At(x, y), picture.outlineColor.WithAlpha(alpha));
            }
            PaintOver(canvas.At(x, y), color);
        }
    }
}

}  // namespace engine
