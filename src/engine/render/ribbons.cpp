/*
 * Draws bands through rows of knots, which a line takes from its given points and a trail from
 * marks it drops as its object moves. `Knots` is worked out afresh for both `Bounds` and `Draw`,
 * and `along` places each knot between start and end, which picks its width, colour and place on
 * the sprite.
 */
#include "engine/render/ribbons.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/render/batch.h"
#include "engine/render/keys.h"

namespace engine {
namespace {

constexpr float kLeastTrailStep = 0.03f;

}  // namespace

ENGINE_COMPONENT(Ribbon);
ENGINE_COMPONENT(Line);
ENGINE_COMPONENT(Trail);

std::optional<BoundingSphere> Ribbon::Bounds() const {
    const std::vector<Knot> knots = Knots();
    if (knots.size() < 2) return {};
    Vec3 min = knots[0].position, max = min;
    for (const Knot& knot : knots) {
        min = glm::min(min, knot.position);
        max = glm::max(max, knot.position);
    }
    // Half the width would do for a factor of 1; the full width leaves room for factors up to 2.
    return BoundingSphere::Around(min - width, max + width);
}

void Ribbon::Draw(DrawContext& context) {
    const std::vector<Knot> knots = Knots();
    const Sprite* own = Picture();
    const Sprite& picture = own ? *own : context.softDot;
    const Paint paint = PaintWith(&picture);
    const Color tint = Tint();

    std::array<BatchVertex, 2> last;
    Vec3 lastSide;
    for (size_t i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        // An inner knot takes its heading from both neighbours, so the two pieces that meet there
        // share one edge.
        const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        Vec3 side = Normalized(Cross(heading, flat ? kUp : context.view.position - position));
        if (Dot(side, lastSide) < 0) side = -side;  // A sharp turn must not twist it.
        lastSide = side;

        const Vec3 half = side * (width * SampleKeys(widths, along, 1.0f) / 2);
        const Color shade = tint * SampleKeys(colors, along, kWhite);
        // The soft dot is read down its middle column only, so the band fades towards its sides
        // but not its ends.
        const float u = own ? 1 - along : 0.5f;
        const std::array<BatchVertex, 2> edge{
            {{position - half, picture.Uv({u, 0}), shade}, {position + half, picture.Uv({u, 1}), shade}}};
        if (i > 0) context.batch.Quad({last[0], last[1], edge[1], edge[0]}, paint);
        last = edge;
    }
}

std::vector<Ribbon::Knot> Line::Knots() const {
    std::vector<Knot> knots;
    float length = 0;
    for (Vec3 point : points) {
        if (!worldSpace) point = Owner().ToWorld(point);
        if (!knots.empty()) length += Distance(knots.back().position, point);
        // For now `along` holds the length so far; lengths of 0, 1 and 4 become 0, 0.25 and 1
        // below.
        knots.push_back({point, length});
    }
    for (Knot& knot : knots) knot.along = InverseLerp(0, length, knot.along);
    return knots;
}

void Trail::OnEnable() {
    Ribbon::OnEnable();
    FollowFrames();
    // Old marks would join the place where it was disabled to the present one.
    Clear();
}

void Trail::Advance() {
    // With `time` 0.25 and marks aged 0.4, 0.3 and 0.1, only the first goes. This runs even when
    // not emitting, so that the tail still runs out.
    const double now = Clock::PreciseTime();
    // One mark past its time is kept, for the tail to shrink towards.
    while (marks_.size() > 1 && now - marks_[1].time >= time) marks_.erase(marks_.begin());
    if (!emitting) return;
    const Vec3 position = Position();
    if (marks_.empty() || Distance(marks_.back().position, position) >= kLeastTrailStep) {
        marks_.push_back({position, now});
    } else if (marks_.size() == 1) {
        // While the object rests, its only mark stays fresh, so a trail that sets out later starts
        // at full length of time.
        marks_.back().time = now;
    }
}

std::vector<Ribbon::Knot> Trail::Knots() const {
    std::vector<Knot> knots;
    if (time <= 0) return knots;
    // Newest first, so that `along` rises from the object to the tail.
    for (const Mark& mark : marks_ | std::views::reverse) {
        const float along = float(Clock::PreciseTime() - mark.time) / time;
        if (along <= 1) {
            knots.push_back({mark.position, along});
        } else if (!knots.empty()) {
            const Knot previous = knots.back();
            // The end is cut where the age equals `time`: between 0.8 and 1.2 it lies halfway, and
            // it slides on smoothly as both grow.
            knots.push_back({Lerp(previous.position, mark.position, InverseLerp(previous.along, along, 1)), 1});
        }
    }
    return knots;
}

void ClearTrails(const Object& object) {
    for (const Ref<Trail>& trail : object.GetAllInChildren<Trail>()) trail->Clear();
}

}  // namespace engine
