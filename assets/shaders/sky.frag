in vec3 ray;
uniform vec3 toSunDisc;
out vec4 result;

const float kCloudDepth = 70.0;  // below the camera
const float kCloudSize = 75.0;

// Round heaps from 0 to 1, one to a cell.
float heaps(vec2 place) {
    vec2 fromCentre = fract(place) - 0.5;
    return 1.0 - 2.0 * dot(fromCentre, fromCentre);
}

// The thickness of the sea of clouds: banks, with lumps of two sizes on them.
float clouds(vec2 place) {
    const mat2 turn = mat2(0.8, 0.6, -0.6, 0.8);
    vec2 banks = wave(place * vec2(0.53, 0.71) + 0.3 * wave(place.yx * vec2(0.37, 0.29)));
    return 0.27 * (banks.x + banks.y) + 0.42 * heaps(turn * place * 4.1 + 0.7 * banks.yx) +
           0.14 * heaps(place * turn * 9.3 - 1.3 * banks);
}

void main() {
    vec3 direction = normalize(ray);
    float level = 1.0 - min(abs(direction.y) * 1.35, 1.0);
    vec3 rgb = skyTop.rgb;
    if (direction.y < 0.0) {
        vec2 below = cameraPosition.xz + direction.xz * (kCloudDepth / max(-direction.y, 0.02));
        float thickness = clouds((below + cameraPosition.w * vec2(0.7, 0.2)) / kCloudSize);
        float cover = 0.3 * smoothstep(-0.1, 0.45, thickness) + 0.3 * smoothstep(0.4, 0.43, thickness) +
                      0.35 * smoothstep(0.4, 0.85, thickness);
        rgb = mix(skyBottom.rgb, cloudColor.rgb, cover * cloudColor.a);
    }
    rgb = mix(rgb, skyHorizon.rgb, min(level * level * level * 1.1, 1.0));

    float apart = 1.0 - dot(direction, toSunDisc);
    float halo = 0.8 / (1.0 + apart * 160.0);
    rgb = mix(rgb, vec3(1.0, 0.99, 0.93), max(halo, clamp((0.0008 - apart) * 4000.0, 0.0, 1.0)));
    result = vec4(rgb, 1.0);
}
