#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A band through a row of points. A sprite is stretched along it, its right edge at the start; without one the band
/// has soft edges.
class Ribbon : public FlatRenderer {
public:
    float width = 0.2f;
    std::vector<float> widths;  ///< Factors, spread evenly from start to end.
    std::vector<Color> colors;  ///< Likewise.
    bool flat = false;          ///< It lies level instead of facing the camera.
    FIELDS(width, widths, colors, flat);

protected:
    struct Knot {
        Vec3 position;
        float along;  ///< 0 at the start, 1 at the end.
    };

    /// In the world.
    virtual std::vector<Knot> Knots() const { return {}; }

private:
    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
};

/// A ribbon through given points.
class Line : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are relative to its object.
    FIELDS(points, worldSpace);

private:
    std::vector<Knot> Knots() const override;
};

/// A ribbon that its object leaves behind. It starts at the object, and is cleared when it is disabled.
class Trail : public Ribbon {
public:
    Trail() { widths = {1, 0}; }

    float time = 0.25f;  ///< How long a point lasts.
    bool emitting = true;
    FIELDS(time, emitting);

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { marks_.clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void Advance() override;
    std::vector<Knot> Knots() const override;

    std::vector<Mark> marks_;  // Oldest first.
};

/// Clears every trail on the object and below it.
void ClearTrails(const Object& object);

}  // namespace engine
