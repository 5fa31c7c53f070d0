/*
 * Implements colour parsing, wrapping of numbers and angles, limited steps towards a target, and
 * rotations. PingPong and DeltaAngle build on Repeat, and LerpAngle on DeltaAngle. Euler composes
 * three AngleAxis turns, which ToEuler takes apart again. AngleAxis and LookRotation give identity
 * for a direction too short to normalise.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {
namespace {
constexpr float kTiny = 1e-5f;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end) return {};
    // Eight digits end in the alpha byte: "FF000080" is red with alpha 128 / 255.
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, float(value & 255) / 255);
}

float Repeat(float t, float length) {
    // Rounding down makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding that lands just outside the range.
    return length > 0 ? std::clamp(t - std::floor(t / length) * length, 0.0f, length) : 0;
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 v) {
    return Length(v) > kTiny ? v / Length(v) : Vec2();
}

Vec3 Normalized(Vec3 v) {
    return Length(v) > kTiny ? v / Length(v) : Vec3();
}

float Angle(Vec3 a, Vec3 b) {
    float lengths = Length(a) * Length(b);
    // Rounding can push the cosine slightly past 1, where acos would give not-a-number.
    return lengths < kTiny * kTiny ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Length(axis) > kTiny ? glm::angleAxis(degrees * kDegToRad, Normalized(axis)) : Quat();
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    float level = std::hypot(forward.x, forward.z);
    // Pitch scales right.y and up.y by the same cosine, which atan2 cancels to leave roll. That
    // cosine nears zero when forward is vertical.
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll turn about one axis: all of it is called yaw.
    if (level < 1e-3f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    for (int axis = 0; axis < 3; ++axis) {
        float degrees = angles[axis] * kRadToDeg;
        // Rounding noise just below zero stays near 0 instead of jumping to almost 360, while -90
        // becomes 270.
        angles[axis] = degrees < -1e-3f ? degrees + 360 : std::abs(degrees);
    }
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // With `up` parallel to forward the cross product vanishes, so another axis stands in: forward
    // (0, 1, 0) gives right (1, 0, 0).
    if (right == Vec3())
        right =
            Normalized(std::abs(forward.x) < 0.9f ? Vec3(1, 0, 0) - forward * forward.x : Cross({0, 1, 0}, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
