// Lengths are fractions of the screen's longer side. At a _Progress of 1 the ring has left the farthest corner.
uniform float _Progress;
uniform float _Width;
uniform float _Force;
uniform vec2 _Origin;

vec4 Effect(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 aspect = size / max(size.x, size.y);
    vec2 away = (uv - _Origin) * aspect;
    float reach = length(max(abs(_Origin), abs(1.0 - _Origin)) * aspect);
    float radius = mix(-_Width, reach + _Width, _Progress);

    // From -1 at the ring's inner edge to 1 at its outer one.
    float across = clamp((length(away) - radius) / max(_Width, 1e-4), -1.0, 1.0);
    float crest = (1.0 - across * across) * (1.0 - across * across);
    vec2 outward = away / max(length(away), 1e-4);
    vec4 color = texture(_MainTex, uv - outward / aspect * across * crest * _Force);
    return vec4(color.rgb * (1.0 + crest * _Force), color.a);
}
