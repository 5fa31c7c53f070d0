#pragma once

#include "engine/core/fields.h"

namespace engine {

class Object;

/// An upright rectangle, y up.
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left and (1, 1) the top right.
    Vec2 Point(Vec2 share) const { return min + Size() * share; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Larger by that much on every side.
    Area Grown(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
    bool operator==(const Area&) const = default;
};

/// A point of a rectangle, or a part of it to stretch over, in shares of its size. Written as a name (`center`,
/// `top`, `bottom-left`, `fill`, `fill-top`, `fill-x`, ...), as `[x, y]` or as `[left, bottom, right, top]`.
struct Anchor : Area {
    static Anchor At(Vec2 point) { return {{point, point}}; }
    static Anchor Fill() { return {{{0, 0}, {1, 1}}}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Distances inwards from four edges. Written as one number, `[x, y]`, `[left, bottom, right, top]` or
/// `{top: 96, left: 24}`.
struct Margins {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Area Inset(const Area& area) const { return {area.min + low, area.max - high}; }
};

/// Takes points of an interface object's own space to the screen.
struct Placement {
    Vec2 origin, right{1, 0}, up{0, 1};

    static Placement Of(const Object& object);

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    Vec2 ToLocal(Vec2 screen) const;
    /// It is scaled to nothing.
    bool Collapsed() const;
    Area Around(const Area& local) const;
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Node& node);
};

template <>
struct Codec<Margins> {
    static void Read(Margins& margins, const Node& node);
};

}  // namespace engine
