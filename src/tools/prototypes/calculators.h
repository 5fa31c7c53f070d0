#pragma once

#include "core/prelude.h"
#include "core/save/skilltype.h"

// Aids to design for the scene "Prototypes". The game uses none of them.
namespace talvor {

/// Logs a passive skill's prices and values on the key Q, and lays out blades in trial formations.
class TestAngle : public Behaviour {
public:
    int GetCoin(int lv) const;
    float GetValue(int lv) const;

    /// A fan over its head, in place of the last one. An even `maxSize` makes one blade fewer.
    void BuildCompression();
    /// A row in front, with an arc to each side.
    void TestBuildTalvor();
    /// A quarter fan of sticks.
    void te2();

    void OnFrame() override;

    Asset<Template> talvor;
    int maxSize = 0;  ///< Blades in a formation.
    float DistanceAdd = 0;
    int Fsize = 0;  ///< From 1 on the row stands closer.
    int Asize = 0;  ///< Blades in each arc.
    Skilltype type = Skilltype::攻击力;
    int maxs = 0;  ///< Levels to log.
    bool showCoin = false, showVilue = false;
    FIELDS(talvor, maxSize, DistanceAdd, Fsize, Asize, type, maxs, showCoin, showVilue);

    std::vector<Ref<Object>> objects;  ///< The fan.
    std::vector<float> sidddd;         ///< Its blades' distances from its root.
};

/// Steps a ball along the Bezier curve of six control points, over and over.
class Test_DrawLine : public Behaviour {
public:
    void Init();

    void OnFrame() override;
    void OnGizmos() override;

    Ref<Object> points;  ///< Its children are the control points.
    int pointCount = 20;
    Ref<Object> lookTarget, ball;
    float time0 = 0;  ///< Seconds between steps.
    FIELDS(points, pointCount, lookTarget, ball, time0);

    std::vector<Vec3> line_pointList;

private:
    void OnCreate() override { Init(); }

    float timer = 0;
    int item = 1;
};

namespace Test {

/// One of seven that glide after a point circling the centre.
class Test1 : public Behaviour {
public:
    /// A frame on the upright circle, and one on the flat circle.
    void Move();
    void idle();
    /// Logs its angle round the centre.
    void Start2() const;

    void OnFirstFrame() override { progress = float(index) * 2 * kPi / 7; }
    void OnFrame() override;

    int index = 0;
    Vec3 add;               ///< Shifts the flat circle.
    float rotatrSpeed = 1;  ///< Radians a second.
    Ref<Object> center;
    float radius = 3;
    bool moving = false;  ///< Upright.
    float moveSpeed = 2;
    FIELDS(index, add, rotatrSpeed, center, radius, moving, moveSpeed);

private:
    void Glide(Vec3 sineAxis, Vec3 shift);

    float progress = 0;
    Vec3 offset;
};

}  // namespace Test

/// Orbits a centre at a fixed distance, with its right side towards it.
class test : public Behaviour {
public:
    void OnFrame() override;

    Ref<Object> center;
    float speed = 1;  ///< Degrees a second.
    float dis = 2;
    FIELDS(center, speed, dis);
};

}  // namespace talvor
