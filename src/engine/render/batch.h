#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color color;  ///< As displayed, straight alpha.
};

struct ClipRect {
    Vec2 min, max;

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// How a shape is filled. Shapes of different paints still share a draw call.
struct Paint {
    const Texture* texture = nullptr;  ///< None: plain colour. It must live until the batch is flushed.
    float additive = 0;                ///< 0 covers what is behind, 1 only adds light to it.
    float edge = 0;                    ///< Above 0 the texture is a distance field, filled where it exceeds this.
    float grey = 0;                    ///< 1 drains the texture's colour.
};

/// Collects flat, blended, two-sided shapes and draws them in the order given, in as few calls as it can: a call
/// ends only at the ninth different texture. Graphics hands one to overlays (canvas units, origin bottom left, z
/// ignored) and to renderers (world space, hidden by solid things in front).
class Batch {
public:
    Batch();
    ~Batch();

    /// A convex polygon, its corners in order round it.
    void Polygon(std::span<const BatchVertex> corners, const Paint& paint);
    void Quad(const std::array<BatchVertex, 4>& corners, const Paint& paint) { Polygon(corners, paint); }
    /// The parallelogram centre ± right ± up.
    void Quad(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color, const Paint& paint);

    /// Later shapes are cut to this rectangle in x and y. Changing it costs no draw call.
    void Clip(std::optional<ClipRect> rect) { clip_ = rect; }

    /// Later shapes go through `transform` to clip space and, when `fogged`, fade out in the fog.
    void Begin(const Mat4& transform, bool fogged);
    void Flush();

private:
    struct Packed {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        std::array<uint8_t, 4> style;
    };
    struct Device;

    void Append(std::span<const BatchVertex> corners, const Paint& paint);
    uint8_t SlotOf(const Texture* texture);

    std::vector<Packed> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<const Texture*> textures_;
    std::optional<ClipRect> clip_;
    Mat4 transform_{1};
    bool fogged_ = false;
    bool filters_ = false;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
