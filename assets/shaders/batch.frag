// SLOTS is the number of textures this draw call uses; FILTERS is set when a shape in it has an edge or is greyed.
in vec2 place;
in vec4 paint;
flat in vec4 look;
uniform sampler2D textures[SLOTS];
out vec4 result;

// The bias picks the sharper of the two nearest mip levels.
#define SAMPLE(slot) if (look.x == float(slot)) texel = texture(textures[slot], place, -0.45);

void main() {
    vec4 texel = vec4(1.0);
    SAMPLE(0)
#if SLOTS > 1
    SAMPLE(1)
#endif
#if SLOTS > 2
    SAMPLE(2)
    SAMPLE(3)
#endif
#if SLOTS > 4
    SAMPLE(4)
    SAMPLE(5)
    SAMPLE(6)
    SAMPLE(7)
#endif
#ifdef FILTERS
    float inside = clamp((texel.a - look.z) / max(fwidth(texel.a), 0.001) + 0.5, 0.0, 1.0);
    if (look.z > 0.0) texel = vec4(inside);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), look.w);
#endif
    result = texel * paint;
}
