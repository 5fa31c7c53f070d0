in vec3 ray;
uniform vec3 toSunDisc;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float away = 1.0 - min(abs(direction.y) * 1.35, 1.0);
    vec3 rgb = mix(direction.y > 0.0 ? skyTop.rgb : skyBottom.rgb, skyHorizon.rgb, away * away * away);

    float apart = 1.0 - dot(direction, toSunDisc);
    float halo = 0.75 / (1.0 + apart * 70.0);
    rgb = mix(rgb, vec3(1.0, 0.97, 0.86), max(halo, clamp((0.0016 - apart) * 2500.0, 0.0, 1.0)));
    result = vec4(rgb, 1.0);
}
