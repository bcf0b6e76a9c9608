uniform float _Gain;

vec4 Effect(vec2 uv) { return vec4(texture(_MainTex, uv).bgr * _Gain, 1.0); }
