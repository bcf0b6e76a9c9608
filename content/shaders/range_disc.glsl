// For a disc one unit across. _ComponentWidth is its width in the world, and _RingWidth is in world units too.
uniform float _ComponentWidth;
uniform float _RingWidth;
uniform float _Fill;

vec4 Surface(vec4 lit) {
    float radius = length(vLocal.xz) * 2.0;
    float inward = (1.0 - radius) * _ComponentWidth * 0.5;
    float pixel = fwidth(inward);
    float inside = clamp(inward / pixel, 0.0, 1.0);
    float ring = clamp((_RingWidth - inward) / pixel + 1.0, 0.0, 1.0);
    float glow = clamp(1.0 - inward / min(_ComponentWidth * 0.5, 2.0), 0.0, 1.0);
    return vec4(vMainColor.rgb * vTint.rgb, vMainColor.a * inside * max(ring, _Fill * (0.25 + 0.75 * glow * glow)));
}
