// Where the mask's red is dark, the picture goes first. Without a mask it goes in round blots.
uniform sampler2D _Mask;
uniform float _Progress;
uniform float _Gradient;
uniform vec2 _Offset;
uniform vec2 _Scale;
uniform vec4 _DissolveColor;

float Blots(vec2 at) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    return length(fract(at * size / min(size.x, size.y) * 8.0) - 0.5) * sqrt(2.0);
}

vec4 Effect(vec2 uv) {
    vec2 at = uv * _Scale + _Offset;
    float mask = textureSize(_Mask, 0).x > 1 ? texture(_Mask, fract(at)).r : Blots(at);

    float softness = max(_Gradient, 1e-4);
    float amount = smoothstep(0.0, softness, _Progress * (1.0 + softness) - mask);
    vec4 color = texture(_MainTex, uv);
    return vec4(mix(color.rgb, _DissolveColor.rgb, amount * _DissolveColor.a), color.a);
}
