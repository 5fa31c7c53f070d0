// Material parameters (_Color, tint, ...) are defined by name ahead of this file, each a vec4.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;  // alpha: the share of the tint that the vertex does not take
#ifdef SKINNED
layout(location = 3) in vec4 joints;
layout(location = 4) in vec4 weights;
#endif
#if defined(SKINNED) || defined(CROWD)
uniform mat4 bones[32];  // of a crowd: the place of each copy
#endif
uniform mat4 model;

out vec4 shade;  // rgb as displayed, a: fog
#if defined(WATER) || defined(CLOUD) || defined(SWIRL)
out vec2 place;
#endif

vec3 light(vec3 albedo, vec3 n, vec3 toEye) {
    // The sun wraps a little round the form, so that faces turned from it still differ from each other.
    float sun = clamp((dot(n, toSun.xyz) + 0.15) / 1.15, 0.0, 1.0);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    // Level ground seen from low down is all edge; it takes no rim.
    float glow = edge * edge * edge * (1.0 - smoothstep(0.85, 1.0, n.y));
    return albedo * (ambient + sunLight.rgb * sun) + rimLight.rgb * (0.2 + albedo * 1.3) * glow * rim.x +
           toLinear(glowColor.rgb) * _Pow.x * (0.08 + edge * edge);
}

void main() {
    mat4 toWorld = model;
#ifdef CROWD
    toWorld *= bones[gl_InstanceID];
#endif
#ifdef SKINNED
    toWorld *= bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y +
               bones[int(joints.z)] * weights.z + bones[int(joints.w)] * weights.w;
#endif
    vec4 world = toWorld * vec4(position, 1.0);
#ifdef GRASS
    vec2 away = world.xz - _PlayerPos.xz;
    float push = max(1.0 - length(away) / 1.5, 0.0);
    world.xz += max(position.y, 0.0) * (away * push + 0.08 * sin(cameraPosition.w * 2.0 + world.x + world.zx));
#endif
    gl_Position = viewProjection * world;

    vec3 albedo = color.rgb * mix(toLinear(tint.rgb), vec3(1.0), color.a);
    albedo = mix(vec3(dot(albedo, vec3(0.3, 0.55, 0.15))), albedo, saturation.x) * toLinear(_Color.rgb);
#if defined(UNLIT) || defined(SWIRL)
    vec3 lit = albedo;
#else
    // The cofactors keep normals true under uneven scale.
    mat3 m = mat3(toWorld);
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * normal) * sign(determinant(m));
    vec3 lit = light(albedo, n, normalize(cameraPosition.xyz - world.xyz));
#ifdef CLOUD
    lit = mix(lit, albedo, 0.55);
#endif
#endif
    lit += toLinear(emission.rgb) * emission.a + albedo * selfLight.x;
    shade = vec4(mix(toDisplay(lit), flash.rgb, flash.a), fogAt(gl_Position.w) * fog.x);

#ifdef SWIRL
    // A disc may stand (x, y) or lie (x, z).
    place = (abs(normal.y) > 0.7 ? position.xz : position.xy) * patternScale.x;
#elif defined(WATER) || defined(CLOUD)
    place = (world.xz + world.y - scroll.xy * cameraPosition.w) * patternScale.x;
#endif
}
