// The mask's red and green say which way to push, with 0.5 for rest. Where its blue is dark, the push comes first.
uniform sampler2D _DeformTexture;
uniform float _Progress;
uniform float _Force;
uniform float _Gradient;
uniform vec2 _Offset;
uniform vec2 _Scale;

vec4 Effect(vec2 uv) {
    vec2 at = uv * _Scale + _Offset;
    bool hasMask = textureSize(_DeformTexture, 0).x > 1;
    vec3 mask = hasMask ? texture(_DeformTexture, fract(at)).rgb : vec3(0.5 + 0.5 * sin(at.yx * vec2(44.0, 25.0)), 0.5);

    float softness = max(_Gradient, 1e-4);
    float amount = smoothstep(0.0, softness, _Progress * (1.0 + softness) - mask.b);
    return texture(_MainTex, uv + (mask.rg * 2.0 - 1.0) * _Force * amount);
}
