/*
 * Computes points on Bezier curves, with written-out formulas for two to four points and a
 * weighted sum for any number. The list functions pass their curve to one shared sampler, and
 * those of fixed degree log the result on its way out.
 */
#include "core/effects/bezier_utils.h"

#include <cmath>

#include "engine/core/log.h"

namespace talvor {
namespace {

using engine::Vec3;

// Four segments give t = 0.25, 0.5, 0.75 and 1; a count of zero or less gives an empty list. The
// last t is exactly 1, so the curve's end is not missed by rounding.
std::vector<Vec3> Sampled(int segmentNum, const auto& curve) {
    std::vector<Vec3> points;
    for (int i = 1; i <= segmentNum; ++i) points.push_back(curve(static_cast<float>(i) / segmentNum));
    return points;
}

std::vector<Vec3> Logged(std::vector<Vec3> points) {
    for (const Vec3& point : points) engine::Log("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
    return points;
}

}  // namespace

Vec3 BezierUtils::CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1) {
    return (1 - t) * p0 + t * p1;
}

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

Vec3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

Vec3 BezierUtils::Bezier(std::span<const Vec3> points, float t) {
    // Converted before the subtraction, as the size is unsigned: no points give -1, and the loop
    // is skipped.
    const int n = static_cast<int>(points.size()) - 1;
    Vec3 sum(0);
    for (int k = 0; k <= n; ++k) {
        // The binomial coefficient: for n = 3 and k = 1 it is 6 / (1 * 2) = 3, as in the
        // four-point formula.
        const float ways = fact(n) / (fact(k) * fact(n - k));
        // `std::pow` gives 1 for 0 to the power 0, so t = 0 yields the first point and t = 1 the
        // last.
        sum += ways * static_cast<float>(std::pow(1 - t, n - k) * std::pow(t, k)) * points[k];
    }
    return sum;
}

std::vector<Vec3> BezierUtils::GetLineBeizerList(Vec3 startPoint, Vec3 endPoint, int segmentNum) {
    return Logged(Sampled(segmentNum, [&](float t) { return CalculateLineBezierPoint(t, startPoint, endPoint); }));
}

std::vector<Vec3> BezierUtils::GetCubicBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
    return Logged(
        Sampled(segmentNum, [&](float t) { return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint); }));
}

std::vector<Vec3> BezierUtils::GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1, Vec3 controlPoint2,
                                                       Vec3 endPoint, int segmentNum) {
    return Logged(Sampled(segmentNum, [&](float t) {
        return CalculateThreePowerBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint);
    }));
}

std::vector<Vec3> BezierUtils::GetPowerBeizerList(std::span<const Vec3> points, int segmentNum) {
    return Sampled(segmentNum, [&](float t) { return Bezier(points, t); });
}

float BezierUtils::fact(int n) {
    // A float holds factorials up to 34!, which limits `Bezier` to 35 points.
    float product = 1;
    for (int i = 2; i <= n; ++i) product *= static_cast<float>(i);
    return product;
}

}  // namespace talvor
