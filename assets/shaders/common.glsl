// The start of every shader. Lighting is done by vertex, which is exact for flat faces and leaves the fragment
// shaders almost nothing to do.
precision highp float;
precision highp int;

layout(std140) uniform Scene {
    mat4 viewProjection;
    vec4 cameraPosition;  // w: seconds of game time
    vec4 toSun;
    vec4 sunLight;  // these four are linear
    vec4 skyLight;
    vec4 groundLight;
    vec4 rimLight;
    vec4 fogColor;  // this and the sky's colours are as displayed
    vec4 fogRange;  // x: start, y: 1 / depth of the fog bank, 0 without fog
    vec4 skyTop;
    vec4 skyHorizon;
    vec4 skyBottom;
    vec4 cloudColor;  // a: how much of the sea of clouds shows
};

vec3 toLinear(vec3 displayed) { return pow(displayed, vec3(2.2)); }
vec3 toDisplay(vec3 linear) { return pow(max(linear, 0.0), vec3(1.0 / 2.2)); }

// Unclamped, so that it interpolates truly across a large triangle.
float fogAt(float depth) { return (depth - fogRange.x) * fogRange.y; }

// A smooth wave from -1 to 1 with period 1: far cheaper than a sine without a graphics card.
vec2 wave(vec2 x) {
    vec2 t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}
