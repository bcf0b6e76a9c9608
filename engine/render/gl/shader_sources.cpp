/*
 * Puts together the vertex and fragment sources of each pass from fixed pieces of GLSL.
 * `ComposeSources` searches the custom text for the functions it defines, switches on the matching
 * parts through `#define` lines, and places the text ahead of the `main` that calls it. The three
 * mesh passes share one pair of shaders and differ only in `POSED` and `FADING`. Input locations
 * must match those the painters feed.
 */
#include "engine/render/gl/shader_sources.h"

namespace engine::gl {
namespace {

// `#version` has to be the very first line, so both stages start with this piece and the defines
// come after it.
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform mat4 uViewProjection;
uniform float uTime;
uniform vec2 uScreenSize;
uniform sampler2D uOwnTexture;
)";

// `VARYING` becomes `out` in one stage and `in` in the other, which keeps the two in step. Flat
// values come from the last vertex of a triangle, the one that `VertexSharer` claims for the face.
constexpr const char* MESH_VARYINGS = R"(
flat VARYING vec4 vColor;
#ifdef HAS_SURFACE
flat VARYING vec4 vMainColor;
flat VARYING vec4 vTint;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
#endif
)";

// Faces are lit here, once for each, which leaves a software rasteriser next to nothing to do for a pixel.
constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aFaceColor;
layout(location = 3) in vec3 aTintGlowBone;
layout(location = 4) in mat3x4 aToWorld;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aFlash;
layout(location = 10) in vec3 aPose;
uniform vec3 uToSun, uSunColor, uSkyColor, uGroundColor;
uniform float uLit;

mat3x4 BoneAt(float pose) {
    ivec2 at = ivec2(int(aTintGlowBone.z * 255.0 + 0.5) * 3, int(pose));
    return mat3x4(texelFetch(uOwnTexture, at, 0), texelFetch(uOwnTexture, at + ivec2(1, 0), 0),
                  texelFetch(uOwnTexture, at + ivec2(2, 0), 0));
}

void main() {
    vec3 local = aPosition;
    vec3 normal = aNormal;
#ifdef HAS_DISPLACE
    local = Displace(local);
#endif
#ifdef POSED
    mat3x4 bone = BoneAt(aPose.x);
#ifdef FADING
    bone += (BoneAt(aPose.y) - bone) * aPose.z;
#endif
    local = vec4(local, 1.0) * bone;
    normal = vec4(normal, 0.0) * bone;
#endif
    vec3 world = vec4(local, 1.0) * aToWorld;
    gl_Position = uViewProjection * vec4(world, 1.0);

    // Dividing by the squared scale keeps a normal upright on a stretched mesh.
    vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
    normal = normalize(vec4(normal / max(x * x + y * y + z * z, 1e-12), 0.0) * aToWorld + vec3(0.0, 1e-9, 0.0));
    vec3 light = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) + uSunColor * max(dot(normal, uToSun), 0.0);
    light = mix(vec3(1.0), light, uLit * (1.0 - aTintGlowBone.y));
    vec4 color = aFaceColor * aColor * mix(vec4(1.0), aTint, aTintGlowBone.x);
    vColor = vec4(mix(color.rgb * light, aFlash.rgb, aFlash.a), color.a);
#ifdef HAS_SURFACE
    vMainColor = aColor;
    vTint = aTint;
    vLocal = aPosition;
    vWorld = world;
#endif
})";

constexpr const char* MESH_FRAGMENT = R"(
void main() {
#ifdef HAS_SURFACE
    oColor = Surface(vColor);
#else
    oColor = vColor;
#endif
})";

// Vertex numbers 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1) of a level square
// around the centre, so no corner data is fed.
constexpr const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in float aRadius;
out vec2 vOffset;
void main() {
    vOffset = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = uViewProjection * vec4(aCenter + vec3(vOffset.x, 0.0, vOffset.y) * aRadius, 1.0);
})";

// Full strength up to about 0.6 of the radius, then a smooth fall to nothing at the rim. At 0.8 of
// the radius `inside` is 0.36 * 1.6 = 0.576, which leaves about 0.61 of the alpha. The square's
// corners lie past the rim and clamp to 0.
constexpr const char* SHADOW_FRAGMENT = R"(
uniform vec4 uShadowColor;
in vec2 vOffset;
void main() {
    float inside = clamp((1.0 - dot(vOffset, vOffset)) * 1.6, 0.0, 1.0);
    oColor = vec4(uShadowColor.rgb, uShadowColor.a * inside * inside * (3.0 - 2.0 * inside));
})";

constexpr const char* SPRITE_VERTEX = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aUvGrey;
layout(location = 2) in vec4 aColor;
out vec3 vUvGrey;
out vec4 vColor;
void main() {
    gl_Position = aPosition;
    vUvGrey = aUvGrey;
    vColor = aColor;
})";

// The third component of `vUvGrey` blends from the tinted colour at 0 to a grey of its brightness
// at 1.
constexpr const char* SPRITE_FRAGMENT = R"(
in vec3 vUvGrey;
in vec4 vColor;
void main() {
    vec4 color = texture(uOwnTexture, vUvGrey.xy) * vColor;
    oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vUvGrey.z), color.a);
})";

// A single triangle covers the target: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3),
// so `vUv` runs from 0 to 1 over the visible part.
constexpr const char* COVER_VERTEX = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* COVER_INPUTS = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
)";

constexpr const char* BLIT_FRAGMENT = R"(
void main() {
#ifdef HAS_EFFECT
    oColor = Effect(vUv);
#else
    oColor = texture(_MainTex, vUv);
#endif
})";

// Finds the direction of an edge from the brightness at a pixel's corners, and blurs along it.
constexpr const char* SMOOTH_EDGES_FRAGMENT = R"(
float Brightness(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.3, 0.5, 0.2)); }
void main() {
    vec2 texel = 1.0 / uScreenSize;
    float rising = Brightness(vUv + texel * 0.5) - Brightness(vUv - texel * 0.5);
    float falling = Brightness(vUv + texel * vec2(0.5, -0.5)) - Brightness(vUv + texel * vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    along *= texel * min(0.45 / (min(size.x, size.y) + 0.004), 1.3 / (max(size.x, size.y) + 0.01));
    oColor = vec4((texture(_MainTex, vUv + along).rgb + texture(_MainTex, vUv - along).rgb) * 0.5, 1.0);
})";

}  // namespace

// The search is for exact text, so `vec4 Surface (` with a space before the bracket goes
// unnoticed, while a mention in a comment counts.
ShaderSources ComposeSources(Pass pass, const std::string& custom) {
    const auto defines = [&](const char* function) { return custom.find(function) != std::string::npos; };
    std::string prelude = PRELUDE;
    if (defines("vec3 Displace(")) prelude += "#define HAS_DISPLACE\n";
    if (defines("vec4 Surface(")) prelude += "#define HAS_SURFACE\n";
    if (defines("vec4 Effect(")) prelude += "#define HAS_EFFECT\n";
    if (pass == Pass::POSED_MESH || pass == Pass::FADING_MESH) prelude += "#define POSED\n";
    if (pass == Pass::FADING_MESH) prelude += "#define FADING\n";
    const std::string vertex = prelude + "#define VARYING out\n";
    const std::string fragment = prelude + "#define VARYING in\n#define FRAGMENT\nout vec4 oColor;\n";
    // So that the compiler's messages name the lines of the file.
    const std::string body = "#line 1\n" + custom + "\n";

    switch (pass) {
        case Pass::SHADOW: return {vertex + SHADOW_VERTEX, fragment + SHADOW_FRAGMENT};
        case Pass::SPRITE: return {vertex + SPRITE_VERTEX, fragment + SPRITE_FRAGMENT};
        case Pass::BLIT: return {vertex + COVER_VERTEX, fragment + COVER_INPUTS + body + BLIT_FRAGMENT};
        case Pass::SMOOTH_EDGES: return {vertex + COVER_VERTEX, fragment + COVER_INPUTS + SMOOTH_EDGES_FRAGMENT};
        // The custom text joins the vertex stage only if it defines `Displace`, and is then
        // compiled in both stages. `FRAGMENT` lets it tell them apart.
        default:
            return {vertex + MESH_VARYINGS + (defines("vec3 Displace(") ? body : "") + MESH_VERTEX,
                    fragment + MESH_VARYINGS + body + MESH_FRAGMENT};
    }
}

}  // namespace engine::gl
