in vec4 shade;
#if defined(WATER) || defined(CLOUD) || defined(SWIRL)
in vec2 place;
#endif
uniform float coverage;  // 0 adds light, 1 covers what is behind
out vec4 result;

void main() {
    vec3 rgb = shade.rgb;
    float alpha = _Color.a;
#ifdef WATER
    vec2 bent = place + 0.16 * wave(place.yx * vec2(0.73, 0.59) + cameraPosition.w * 0.11);
    vec2 swell = wave(bent * vec2(0.6, 1.0)) + wave(vec2(bent.x + bent.y, bent.y - bent.x) * vec2(0.37, 0.83));
    float height = (swell.x + swell.y) * 0.25;
    float crest = 1.0 - smoothstep(0.02, 0.07, abs(height - 0.25));
    rgb = mix(rgb, patternColor.rgb, patternColor.a * (crest * (0.4 + 0.2 * swell.x) + height * 0.16 + 0.12));
#endif
#ifdef CLOUD
    vec2 billow = wave(place + 0.2 * wave(place.yx * vec2(1.7, 1.3)));
    rgb = mix(rgb, patternColor.rgb, patternColor.a * smoothstep(-0.6, 1.4, billow.x + billow.y));
#endif
#ifdef SWIRL
    float radius = length(place);
    float turn = atan(place.y, place.x) * (3.0 / 6.2831853) + radius * 1.6 + cameraPosition.w * scroll.x;
    float arms = smoothstep(0.1, 0.8, wave(vec2(turn)).x) * 0.7;
    rgb = mix(rgb, patternColor.rgb, patternColor.a * min(arms + max(1.0 - radius * 2.2, 0.0), 1.0));
#endif
    rgb = mix(rgb, fogColor.rgb * coverage, clamp(shade.a, 0.0, 1.0));
    result = vec4(rgb, coverage) * alpha;
}
