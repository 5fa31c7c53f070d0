/*
 * Converts between an object's own space and the screen, and reads anchors and margins from their
 * written forms. A placement is an origin and two axes, so rotation, scale and mirroring all go
 * through the same cross products. Both codecs share one reader for lists and single values.
 */
#include "engine/ui/geometry.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},    {"top", 0.5, 1, 0.5, 1},        {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5, 0, 0.5},    {"center", 0.5, 0.5, 0.5, 0.5}, {"right", 1, 0.5, 1, 0.5},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", 0.5, 0, 0.5, 0},     {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"fill-x", 0, 0.5, 1, 0.5},     {"fill-y", 0.5, 0, 0.5, 1},
    {"fill-top", 0, 1, 1, 1},    {"fill-bottom", 0, 0, 1, 0},    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},  {"centre", 0.5, 0.5, 0.5, 0.5}};

struct NamedEdges {
    float left = 0, bottom = 0, right = 0, top = 0;
    FIELDS(left, bottom, right, top);
};

/// Four numbers as two pairs, or one pair as both.
std::pair<Vec2, Vec2> ReadPairs(const Node& node) {
    if (node.IsList() && node.items.size() == 4) {
        Vec4 edges;
        Read(edges, node);
        return {{edges.x, edges.y}, {edges.z, edges.w}};
    }
    Vec2 both;
    Read(both, node);
    return {both, both};
}

// Twice the signed area of the triangle the two span; 0 when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Placement Placement::Of(const Object& object) {
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.WorldScale();
    return {Vec2(object.Position()), Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y};
}

Vec2 Placement::ToLocal(Vec2 screen) const {
    // The division below needs a cross product other than 0, so a collapsed placement gives (0,
    // 0).
    if (Collapsed()) return {};
    // Solves offset = right * x + up * y. With right (2, 0), up (0, 2) and offset (4, 6) the
    // products are 8 and 12 over 4, which gives (2, 3).
    return Vec2(Cross(screen - origin, up), Cross(right, screen - origin)) / Cross(right, up);
}

bool Placement::Collapsed() const {
    // Negated rather than written as <=, so that NaN counts as collapsed too.
    return !(std::abs(Cross(right, up)) > 1e-8f);
}

Area Placement::Around(const Area& local) const {
    const Vec2 centre = ToScreen(local.Centre());
    // Absolute axes give the half extents of the upright box around a rotated rectangle.
    const Vec2 reach = (glm::abs(right) * local.Size().x + glm::abs(up) * local.Size().y) * 0.5f;
    return {centre - reach, centre + reach};
}

void Codec<Anchor>::Read(Anchor& anchor, const Node& node) {
    if (node.IsList()) {
        std::tie(anchor.min, anchor.max) = ReadPairs(node);
        return;
    }
    const auto* named = std::ranges::find(kAnchors, node.AsText(), &NamedAnchor::name);
    if (named == std::end(kAnchors)) node.Fail("'" + node.text + "' is no anchor such as center, top-left or fill-top");
    anchor = {{{named->left, named->bottom}, {named->right, named->top}}};
}

void Codec<Margins>::Read(Margins& margins, const Node& node) {
    if (!node.IsMap()) {
        std::tie(margins.low, margins.high) = ReadPairs(node);
        return;
    }
    NamedEdges edges;
    // Qualified because the member `Read` hides the free one here.
    engine::Read(edges, node);
    margins = {{edges.left, edges.bottom}, {edges.right, edges.top}};
}

}  // namespace engine
