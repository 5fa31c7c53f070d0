/*
 * Draws an image as up to nine textured cells, and cuts them when only a share of it is to be
 * shown. `Image::Draw` picks the sprite or texture, the area and the border once, then hands them
 * to a painter that lives no longer than the call. Bars and round sweeps differ only in the
 * half-planes they pass on. All cutting happens in the image's own space, before the corners go to
 * the screen.
 */
#include "engine/ui/image.h"

#include "engine/render/batch.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The points p with dot(p - through, normal) >= 0.
struct HalfPlane {
    Vec2 through, normal;

    // Positive on the kept side. Just the sign and the ratio of two depths matter to `Cut`.
    float Depth(const BatchVertex& corner) const { return glm::dot(Vec2(corner.position) - through, normal); }
};

/// A quad in an image's own space, with room for the corners that two cuts add.
struct Patch {
    std::array<BatchVertex, 8> corners;
    size_t count = 0;

    // Walks the outline once, keeping inner corners and adding one where an edge crosses the line.
    // The order of the corners is preserved, so a convex patch stays convex and can be cut again.
    Patch Cut(const HalfPlane& keep) const {
        Patch kept;
        for (size_t i = 0; i < count; ++i) {
            const BatchVertex &a = corners[i], &b = corners[(i + 1) % count];
            const float depthA = keep.Depth(a), depthB = keep.Depth(b);
            if (depthA >= 0) kept.corners.at(kept.count++) = a;
            if ((depthA >= 0) == (depthB >= 0)) continue;
            // Depths of 3 and -1 put the new corner at 3 / 4 of the way from a to b. The colour
            // needs no blending, as all corners of a patch share it.
            const float t = depthA / (depthA - depthB);
            kept.corners.at(kept.count++) = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color};
        }
        return kept;
    }
};

/// Draws a sprite over an area, or the part of it that lies within some half-planes.
struct Painter {
    Batch& batch;
    const Placement& placement;
    const Sprite& sprite;
    Color color;
    Paint paint;
    Margins border;  // As drawn.

    void Draw(const Area& area, std::initializer_list<HalfPlane> keep = {}) const {
        // At least 1 each way, so that a sprite without a size does not divide by zero.
        const Vec2 size = glm::max(sprite.size, Vec2(1));
        const Vec2 stops[] = {area.min, area.min + border.low, area.max - border.high, area.max};
        // Where the stops lie on the sprite: a left border of 10 on a width of 100 ends at 0.1,
        // however wide it is drawn.
        const Vec2 shares[] = {{0, 0},
                               Vec2(sprite.border.x, sprite.border.y) / size,
                               1.0f - Vec2(sprite.border.z, sprite.border.w) / size,
                               {1, 1}};
        const auto corner = [&](int x, int y) -> BatchVertex {
            return {{stops[x].x, stops[y].y, 0}, sprite.Uv({shares[x].x, shares[y].y}), color};
        };
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Skips cells without width or height. Without a border just the middle cell is
                // left.
                if (stops[x + 1].x <= stops[x].x || stops[y + 1].y <= stops[y].y) continue;
                Patch patch{{corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)}, 4};
                for (const HalfPlane& plane : keep) patch = patch.Cut(plane);
                const std::span corners(patch.corners.data(), patch.count);
                for (BatchVertex& vertex : corners) vertex.position = Vec3(placement.ToScreen(vertex.position), 0);
                batch.Polygon(corners, paint);
            }
        }
    }

    /// From one bearing clockwise to another.
    void DrawSector(const Area& area, float from, float to) const {
        const auto clockwiseOf = [](float bearing) {
            // At right angles to the bearing, on its clockwise side: bearing 0 points up and gives
            // (1, 0), the right half.
            return Vec2(std::cos(bearing * kDegToRad), -std::sin(bearing * kDegToRad));
        };
        // Two half-planes can enclose at most half a turn, so a wider sector is drawn in pieces: 0
        // to 270 becomes 0 to 180 and 180 to 270.
        for (; from < to; from += 180) {
            Draw(area, {{area.Centre(), clockwiseOf(from)}, {area.Centre(), -clockwiseOf(std::min(to, from + 180))}});
        }
    }

    /// A nine-sliced bar keeps its rounded end for as long as there is room for it.
    void DrawBar(Area area, int axis, bool forwards, float share) const {
        const float length = area.Size()[axis] * share;
        const float direction = forwards ? 1 : -1;
        const float start = (forwards ? area.min : area.max)[axis];
        // Shortens the whole area so that the far border moves along with the fill, but never
        // below the two borders. With a width of 200 and borders of 20 each, a share of 0.5 draws
        // an area 100 wide; a share of 0.1 draws one 40 wide, cut at 20. Without a border the area
        // keeps its length and is just cut.
        if (const float ends = border.Total()[axis]; ends > 0) {
            (forwards ? area.max : area.min)[axis] = start + direction * std::max(length, ends);
        }
        HalfPlane keep;
        keep.through[axis] = start + direction * length;
        keep.normal[axis] = -direction;
        Draw(area, {keep});
    }
};

Area Fitted(Vec2 shape, const Area& room) {
    const Vec2 scales = room.Size() / glm::max(shape, Vec2(1));
    // The smaller scale fits both ways: 100 by 50 in a room of 300 by 100 has scales 3 and 2, and
    // becomes 200 by 100.
    const Vec2 half = shape * std::min(scales.x, scales.y) * 0.5f;
    return {room.Centre() - half, room.Centre() + half};
}

/// The sprite's border at that scale, made smaller where the area has no room for it.
Margins BorderIn(const Area& area, const Sprite& sprite, float scale) {
    const Margins border{{sprite.border.x, sprite.border.y}, {sprite.border.z, sprite.border.w}};
    for (int axis : {0, 1}) {
        // One scale serves both axes, so corners keep their shape. Borders of 30 and 30 in a width
        // of 40 shrink to 20 each.
        if (border.Total()[axis] > 0) scale = std::min(scale, area.Size()[axis] / border.Total()[axis]);
    }
    return {border.low * scale, border.high * scale};
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Draw(Batch& batch, const Placement& placement, const Setting& setting) const {
    const float share = Clamp01(fill);
    if (color.a <= 0 || share <= 0 || (keepAspect && !sprite && !texture)) return;
    Sprite whole;
    whole.texture = texture;
    if (texture) whole.size = Vec2(texture->Width(), texture->Height());
    // A texture wins over the sprite. With neither, `whole` has no texture and gives the plain
    // rectangle.
    const Sprite& shown = sprite && !texture ? *sprite : whole;

    const Area area = keepAspect ? Fitted(shown.size, Frame().LocalArea()) : Frame().LocalArea();
    const Paint paint{.texture = shown.texture.get(), .additive = float(additive), .grey = float(grey || setting.grey)};
    const Painter painter{batch, placement, shown, setting.Apply(color), paint, BorderIn(area, shown, borderScale)};
    if (share == 1) return painter.Draw(area);
    switch (sweep) {
        case Sweep::Right: return painter.DrawBar(area, 0, true, share);
        case Sweep::Left: return painter.DrawBar(area, 0, false, share);
        case Sweep::Up: return painter.DrawBar(area, 1, true, share);
        case Sweep::Down: return painter.DrawBar(area, 1, false, share);
        case Sweep::Clockwise: return painter.DrawSector(area, sweepStart, sweepStart + 360 * share);
        // Runs up to the start instead of from it: a quarter from the top covers -90 to 0, the
        // upper left.
        case Sweep::CounterClockwise: return painter.DrawSector(area, sweepStart - 360 * share, sweepStart);
    }
}

}  // namespace engine
