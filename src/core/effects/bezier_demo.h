#pragma once

#include "core/prelude.h"

namespace engine {
class Line;
}

namespace talvor {

/// Holds the control points of two curves, for trying out flight paths.
class BezierDemo : public Behaviour {
public:
    static inline Ref<BezierDemo> _instance;

    void OnCreate() override { _instance = this; }
    /// Both curves go into the one line, so the right one is what stays drawn.
    void DrawThreePowerCurve();

    std::vector<Ref<Object>> LeftPoints, RightPoints;
    Ref<Line> lineRenderer;
    int _segmentNum = 50;
    FIELDS(LeftPoints, RightPoints, lineRenderer, _segmentNum);
};

/// Moves its object back and forth along the left curve of the `BezierDemo` beside it.
class BezierMove : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    float moveSpeed = 0;
    FIELDS(moveSpeed);

private:
    std::vector<Vec3> PosArr;
    int index = 0;
    bool forward = true;
};

}  // namespace talvor
