#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace talvor {

/// Points on Bezier curves, for t from 0 to 1 (it is not clamped). A list holds the curve at t = 1/segmentNum,
/// 2/segmentNum ... 1: without the start, with the end.
class BezierUtils {
public:
    using Vec3 = engine::Vec3;

    static Vec3 CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1);
    /// The quadratic curve, despite its name: the arc of the game's flights and shots.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    static Vec3 CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// The curve of any degree; zero when there are no points.
    static Vec3 Bezier(std::span<const Vec3> points, float t);

    /// These three also write each point to the log.
    static std::vector<Vec3> GetLineBeizerList(Vec3 startPoint, Vec3 endPoint, int segmentNum);
    static std::vector<Vec3> GetCubicBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);
    static std::vector<Vec3> GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1, Vec3 controlPoint2,
                                                     Vec3 endPoint, int segmentNum);

    static std::vector<Vec3> GetPowerBeizerList(std::span<const Vec3> points, int segmentNum);

    /// n!, and 1 for n of 0 or less.
    static float fact(int n);
};

}  // namespace talvor
