/*
 * Independent aids: blade formations built on call, a price log, a ball stepped along a sampled
 * curve, and two kinds of orbit. The ball and the orbits advance in `OnFrame`. `Test_DrawLine`
 * shares one point list between stepping and drawing, and `Test1` carries its offset over into the
 * next frame.
 */
#include "tools/prototypes/calculators.h"

#include "core/effects/bezier_utils.h"
#include "engine/core/numbers.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/input.h"
#include "items/skills/skill_message.h"

namespace talvor {
namespace {

constexpr const char* kCube = "Developer/Cube";
constexpr float kInstantKillValue = 0.01f;  // The skill itself gives less.
constexpr float kFanDegrees = 80, kRowGap = 0.3f, kArcDegrees = 10;
constexpr int kControlPoints = 6, kLastStepsFacingAhead = 10;

}  // namespace

ENGINE_COMPONENT(TestAngle);
ENGINE_COMPONENT(Test_DrawLine);
ENGINE_COMPONENT(Test::Test1);
ENGINE_COMPONENT(test);

int TestAngle::GetCoin(int lv) const {
    return SkillMessage::GetCoin(type, lv);
}

float TestAngle::GetValue(int lv) const {
    if (type == Skilltype::秒杀) return kInstantKillValue;
    const PassiveRule* rule = SkillMessage::GetRule(type);
    return rule ? rule->gain(lv) : 0;
}

void TestAngle::OnFrame() {
    if (!Input::KeyPressed("q")) return;
    for (int lv = 0; lv < maxs; ++lv)
        Log("等级：{}{}{}", lv + 1, showCoin ? "===>消耗：" + std::to_string(GetCoin(lv)) : "",
            showVilue ? "==>：" + FormatGeneral(GetValue(lv)) : "");
}

void TestAngle::BuildCompression() {
    Log("创建");
    for (const Ref<Object>& old : std::exchange(objects, {})) Destroy(old);
    sidddd.clear();
    // Integer division keeps the fan symmetric: 5 and 6 both give 2, so `k` runs from -2 to 2. At
    // 0 only the middle blade is left, and the division by `half` below is not reached.
    const int half = (maxSize - 1) / 2;
    const Vec3 root = Position() - Owner().Forward();
    for (int k = -half; k <= half; ++k) {
        const Vec3 place = root + 2.0f * Normalized(Owner().Right() * (0.2f * float(k)) + kUp * 2.0f);
        Object& blade = *objects.emplace_back(Spawn(talvor, place, {}, Owner()));
        // With `half` at 2 the pitch is -90 in the middle, -50 one step out and -10 at the ends.
        const float pitch = k == 0 ? -90 : kFanDegrees / float(half) * float(std::abs(k)) - 90;
        const float side = k == 0 ? 0 : k < 0 ? -90 : 90;
        blade.LocalEuler({pitch, side, -side});
        if (k < 0) Log("查看角度<{}", FormatGeneral(pitch));
        sidddd.push_back(Distance(root, blade.Position()));
    }
    Spawn(Load<Template>(kCube), Position());
}

void TestAngle::TestBuildTalvor() {
    const float radius = Fsize < 1 ? 1.5f : 1, yaw = Owner().EulerAngles().y;
    const Vec3 centre = Position() + kUp * 2.0f, forward = Owner().Forward();
    const int arc = std::max(Asize, 0);
    for (int i = -arc; i < maxSize + arc; ++i) {
        const float fromMiddle = float(i) - float(maxSize - 1) / 2;
        const bool inRow = i >= 0 && i < maxSize;
        // With three in the row and arcs of two, `fromMiddle` runs from -3 to 3: the row stands at
        // -0.3, 0 and 0.3, the arcs at -30, -20, 20 and 30 degrees.
        const float turn = inRow ? 0 : kArcDegrees * fromMiddle;
        const Vec3 offset = inRow ? forward * (DistanceAdd + radius) + Owner().Right() * (kRowGap * fromMiddle)
                                  : AngleAxis(turn, kUp) * forward * radius;
        Spawn(talvor, centre + offset, Euler(0, yaw + turn, 0), Owner());
    }
}

void TestAngle::te2() {
    for (float angle = 0; angle <= 60; angle += 10) {
        Object& stick = *Spawn(Load<Template>(kCube), Position() + AngleAxis(angle, kForward) * Owner().Up() * 2.0f);
        stick.Scale({0.1f, 0.1f, 1});
        stick.LookAt(Position() + kUp * 2.0f - Owner().Forward());
    }
}

void Test_DrawLine::Init() {
    line_pointList.clear();
    if (!points || pointCount <= 0) return;
    std::array<Vec3, kControlPoints> controls;
    for (int i = 0; i < kControlPoints; ++i) controls[i] = points->Child(i).Position();
    // The parameter stops short of 1: 20 points end at 0.95, before the last control point.
    for (int i = 0; i < pointCount; ++i)
        line_pointList.push_back(BezierUtils::Bezier(controls, float(i) / float(pointCount)));
}

void Test_DrawLine::OnFrame() {
    const int count = int(line_pointList.size());
    if (item >= count || (timer += Clock::Delta()) <= time0) return;
    timer = 0;
    // Turned before it moves, while the next point still lies ahead. With 20 points and a target,
    // items 1 to 9 face the target and the rest face along the curve.
    ball->LookAt(lookTarget && item < count - kLastStepsFacingAhead ? lookTarget->Position() : line_pointList[item]);
    ball->LocalPosition(line_pointList[item]);
    if (++item == count) item = 1;
}

void Test_DrawLine::OnGizmos() {
    // Sampled anew for each drawing, so the curve follows control points that are moved.
    Init();
    for (size_t i = 1; i < line_pointList.size(); ++i)
        DebugDraw::Line(line_pointList[i - 1], line_pointList[i], Color::Hex(0xFFEB04));
}

void Test::Test1::OnFrame() {
    moving ? Move() : idle();
    offset = center->Position() - Position();
}

void Test::Test1::Move() {
    Glide(kUp, offset);
}

void Test::Test1::idle() {
    Glide(kForward, add);
}

void Test::Test1::Glide(Vec3 sineAxis, Vec3 shift) {
    progress += Clock::Delta() * rotatrSpeed;
    if (progress >= 360) progress -= 360;
    const Vec3 target = center->Position() + radius * (kRight * std::cos(progress) + sineAxis * std::sin(progress));
    // Covers a share of the gap that is left: 0.02 s at speed 2 closes 4% of it, so the object
    // trails the circling point.
    Position(Lerp(Position(), target + shift, Clock::Delta() * moveSpeed));
}

void Test::Test1::Start2() const {
    const Vec3 toCentre = Normalized(center->Position() - Position());
    // `Angle` has no sign, so the local height supplies one for the radians: a negative height
    // turns 90 degrees into -90 before the conversion. The degrees are logged unsigned.
    const float degrees = Angle({toCentre.x, toCentre.y, 0}, -kRight), height = Owner().LocalPosition().y;
    LogError("{}------{}------>{}", FormatGeneral(height), F1((height < 0 ? -degrees : degrees) * kDegToRad),
             FormatGeneral(degrees));
}

void test::OnFrame() {
    // Taken at its own height, so the orbit stays level.
    const Vec3 pivot = WithY(center->Position(), Position().y);
    Owner().RotateAround(pivot, kUp, speed * Clock::Delta());
    const Vec3 outwards = Normalized(Position() - pivot);
    // Restores the radius, which a moving centre would otherwise change.
    Position(pivot + outwards * dis);
    Owner().Forward(Cross(-outwards, kUp));
}

}  // namespace talvor
