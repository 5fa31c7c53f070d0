layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style;  // x: texture slot; then, out of 255, y: additive, z: edge, w: grey
uniform mat4 transform;
uniform float fogged;

out vec2 place;
out vec4 paint;
flat out vec4 look;

void main() {
    gl_Position = transform * vec4(position, 1.0);
    place = uv;
    // Premultiplied, so that covering and glowing shapes share one blend function and one draw call.
    float alpha = color.a * (1.0 - fogged * clamp(fogAt(gl_Position.w), 0.0, 1.0));
    paint = vec4(color.rgb, 1.0 - style.y / 255.0) * alpha;
    look = vec4(style.x, 0.0, style.zw / 255.0);
}
