// A tower's reach, on a disc one unit across: a faint fill inside a rim of dashes that creep round.
const float DASHES = 36.0;
const float RIM = 0.028;  // as a share of the radius

vec4 Surface(vec4 lit) {
    float inward = 1.0 - length(vLocal.xz) * 2.0;
    float pixel = fwidth(inward);
    float rim = clamp((RIM - inward) / pixel, 0.0, 1.0);
    float along = atan(vLocal.x, vLocal.z) * DASHES / 6.2831853 + uTime * 0.3;
    float dash = smoothstep(0.16, 0.19, abs(fract(along) - 0.5));
    float glow = max(1.0 - inward * 4.0, 0.0);
    float alpha = max(rim * dash * 0.9, 0.03 + 0.17 * glow * glow) * clamp(inward / pixel, 0.0, 1.0);
    return vec4(vMainColor.rgb * vTint.rgb, vMainColor.a * alpha);
}
