// _Progress comes multiplied by _ScreenDensity. At a strength of 1, a streak reaches a quarter of the way to _Center.
uniform vec2 _Center;
uniform float _Progress;
uniform float _ScreenDensity;

const int SAMPLES = 12;

vec4 Effect(vec2 uv) {
    vec2 stride = (_Center - uv) * 0.25 * _Progress / _ScreenDensity / float(SAMPLES);
    // Starting each pixel at another point of the first stride hides the steps between samples.
    float start = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += texture(_MainTex, uv + stride * (start + float(i)));
    return sum / float(SAMPLES);
}
