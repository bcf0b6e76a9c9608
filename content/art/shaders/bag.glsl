// A sack whose object lags behind its pin. The neck is drawn back to the pin, so that only the belly swings.
uniform vec4 _Velocity;  // from the sack to the pin, in the world
uniform mat4 _PinMatrix;
uniform float _Inflate;
uniform float _CoinClip;  // how much of the mouth is covered by coins, from 0 to 1

const float NECK = 0.26;
const float MOUTH = 0.419;
const float MOUTH_RADIUS = 0.28;

vec3 Displace(vec3 local) {
    float pinned = smoothstep(-0.4, NECK, local.y);
    vec3 toPin = _Velocity.xyz * mat3(_PinMatrix);
    vec3 outward = local / max(length(local), 0.001);
    return local + toPin * pinned + outward * _Inflate * (1.0 - pinned);
}

vec4 Surface(vec4 lit) {
    bool empty = vLocal.y > MOUTH && length(vLocal.xz) > _CoinClip * MOUTH_RADIUS;
    return empty ? vec4(0.24, 0.15, 0.09, lit.a) : lit;
}
