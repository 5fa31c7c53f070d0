/*
 * Samples curves from the present places of their control objects, either to draw them or to fly
 * along them. The mover samples its path once, on its first frame, so controls that move later do
 * not bend it.
 */
#include "core/effects/bezier_demo.h"

#include "core/effects/bezier_utils.h"
#include "engine/render/ribbons.h"

namespace talvor {
namespace {

constexpr int kPathSegments = 20;
constexpr float kArrivalDistance = 0.1f;

// The curve runs to the last control, while those between the ends only pull at it.
std::vector<Vec3> CurveThrough(const std::vector<Ref<Object>>& controls, int segments) {
    std::vector<Vec3> points;
    for (const Ref<Object>& control : controls) points.push_back(control->Position());
    return BezierUtils::GetPowerBeizerList(points, segments);
}

}  // namespace

ENGINE_COMPONENT(BezierDemo);
ENGINE_COMPONENT(BezierMove);

void BezierDemo::DrawThreePowerCurve() {
    lineRenderer->points = CurveThrough(LeftPoints, _segmentNum);
    lineRenderer->points = CurveThrough(RightPoints, _segmentNum);
}

void BezierMove::OnFirstFrame() {
    const std::vector<Ref<Object>>& TranArr = Get<BezierDemo>()->LeftPoints;
    PosArr = CurveThrough(TranArr, kPathSegments);
    // The list leaves out the curve's start, so the object is put there by hand.
    Position(TranArr.at(0)->Position());
}

void BezierMove::OnFrame() {
    // The index gets to an end before the object does. After this frame's turn the object still
    // flies to that point, and only then does the index step back.
    if (forward ? index >= kPathSegments - 1 : index <= 0) {
        forward = !forward;
        return;
    }
    if (Distance(Position(), PosArr.at(index)) <= kArrivalDistance) index += forward ? 1 : -1;
    // A step never passes its point: a fast mover would leap to and fro over it for ever.
    Position(MoveTowards(Position(), PosArr.at(index), moveSpeed * Clock::Delta()));
}

}  // namespace talvor
