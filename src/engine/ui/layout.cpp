/*
 * Arranges rectangles lazily. A change calls `Invalidate`, which queues a layout once with
 * `Interface`, and `Settle` later brings the queued ones up to date. The group layouts then gather
 * their members, measure a block from the members' own sizes or from the cells, align it in the
 * padded room and `Seat` each member in a slot. `SizeFitter` works the other way and sets its own
 * rectangle from its content. Resizing a rectangle invalidates the layouts around it, so a change
 * can travel up and down the tree.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

void InvalidateOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->Invalidate();
    }
}

}  // namespace

ENGINE_COMPONENT(GroupLayout);
ENGINE_COMPONENT(LineLayout);
ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);
ENGINE_COMPONENT(GridLayout);
ENGINE_COMPONENT(SizeFitter);

void RebuildLayout(const Object& object) {
    InvalidateOn(object);
    Use<Interface>().Settle();
}

void Layout::InvalidateAround(const Object& object) {
    if (!object.ActiveInScene()) return;
    InvalidateOn(object);
    if (const Ref<Object> parent = object.Parent()) InvalidateOn(*parent);
}

void Layout::Invalidate() {
    // `Live` is tested first, so a layout that is not live leaves `queued_` false and can still be
    // queued when it is enabled.
    if (Live() && !std::exchange(queued_, true)) Use<Interface>().Queue(*this);
}

void Layout::Update() {
    // Cleared before `Apply`, because seating a child can invalidate this very layout, which must
    // then be able to queue again. That ends once a pass leaves the areas as they were, since
    // `Rect::Place` then reports no change.
    queued_ = false;
    if (Live()) Apply();
}

std::vector<Rect*> GroupLayout::Members() const {
    std::vector<Rect*> members;
    for (const Object* child : Owner().Children()) {
        if (!child->Active() || child->Doomed()) continue;
        if (const Ref<Rect> rect = child->Get<Rect>(); rect && rect->InLayout()) members.push_back(rect.Get());
    }
    return members;
}

// Puts the block's own `align` point on the room's. With 0.5, a length of 100 in a room from 0 to
// 200 starts at 100 - 50 = 50, and one of 300 starts at -50, spilling over evenly.
Area GroupLayout::Aligned(Vec2 size, const Area& in) const {
    const Vec2 corner = in.Point(align.Centre()) - size * align.Centre();
    return {corner, corner + size};
}

void LineLayout::Axis(int axis) {
    axis_ = axis;
    Invalidate();
}

// Seven members with `wrap` 3 give lines of 3, 3 and 1. Without `wrap` there is one line even when
// there are no members; with it there are then none.
std::vector<std::vector<Rect*>> LineLayout::Lines(const std::vector<Rect*>& members) const {
    if (wrap <= 0) return {members};
    std::vector<std::vector<Rect*>> lines;
    for (size_t i = 0; i < members.size(); i += size_t(wrap))
        lines.emplace_back(members.begin() + long(i), members.begin() + long(std::min(members.size(), i + wrap)));
    return lines;
}

// The longest line gives the length and the sum of the lines the breadth. In a row with `wrap` 2
// and gaps of 12, three children of 100 by 40 need 212 by 92.
Vec2 LineLayout::BlockSize(const std::vector<Rect*>& members) const {
    const int across = 1 - axis_;
    Vec2 size;
    bool first = true;
    for (const std::vector<Rect*>& line : Lines(members)) {
        Vec2 block;
        for (const Rect* member : line) {
            block[axis_] += member->OwnSize()[axis_] + (member == line.front() ? 0 : gap[axis_]);
            block[across] = std::max(block[across], member->OwnSize()[across]);
        }
        size[axis_] = std::max(size[axis_], block[axis_]);
        size[across] += block[across] + (std::exchange(first, false) ? 0 : gap[across]);
    }
    return size;
}

void LineLayout::Apply() {
    const std::vector<Rect*> members = Members();
    const Area room = Room();
    // The count is at least 1 because `Place` divides by it.
    if (wrap <= 0) return Place(members, room, float(std::max<size_t>(members.size(), 1)));
    // Each line is as broad as its broadest child, stretched or not, but no broader than an even share of the room,
    // and the lines gather by the alignment.
    const int across = 1 - axis_;
    const std::vector<std::vector<Rect*>> lines = Lines(members);
    const float count = float(lines.size());
    // Three lines in a breadth of 204 with gaps of 12 may take (204 - 24) / 3 = 60 each.
    const float fair = (room.Size()[across] - gap[across] * (count - 1)) / std::max(count, 1.0f);
    std::vector<float> breadths;
    // Every line adds a gap after itself, so starting one gap short leaves gaps only between
    // lines. With no lines the total stays negative until it is clamped below.
    float total = -gap[across];
    for (const std::vector<Rect*>& line : lines) {
        float breadth = 0;
        for (const Rect* member : line) breadth = std::max(breadth, member->OwnSize()[across]);
        breadths.push_back(std::min(breadth, fair));
        total += breadths.back() + gap[across];
    }
    Vec2 size = room.Size();
    size[across] = std::max(total, 0.0f);
    const Area block = Aligned(size, room);
    float used = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        Area line = block;
        // y points up, so rows are stacked downwards from the block's top, while columns go
        // rightwards from its left.
        line.min[across] = axis_ == 0 ? block.max.y - used - breadths[i] : block.min.x + used;
        line.max[across] = line.min[across] + breadths[i];
        // The count is that of a full line, so a short last line keeps the same even shares as the
        // others.
        Place(lines[i], line, float(std::min<size_t>(members.size(), size_t(wrap))));
        used += breadths[i] + gap[across];
    }
}

void LineLayout::Place(const std::vector<Rect*>& members, const Area& room, float count) const {
    const int across = 1 - axis_;
    const auto grower =
        std::ranges::find_if(members, [&](const Rect* member) { return member->Owner().Name() == grow; });
    // An empty `grow` means no grower, even if a child has an empty name.
    const bool grows = !grow.empty() && grower != members.end();
    // The line holds at most `wrap` members, so `BlockSize` measures it as a single line. In a
    // length of 500, three children of 100 with gaps of 12 take 324, and the grower gets 500 - 324
    // + 100 = 276.
    const float rest =
        grows ? std::max(room.Size()[axis_] - BlockSize(members)[axis_] + (*grower)->OwnSize()[axis_], 0.0f) : 0;
    // A length of 324 with gaps of 12 gives three children (324 + 12) / 3 - 12 = 100 each.
    float share = (room.Size()[axis_] + gap[axis_]) / count - gap[axis_];
    if (even && most > 0) share = std::min(share, most);
    Vec2 shared = room.Size();
    shared[axis_] = share * float(members.size()) + gap[axis_] * (float(members.size()) - 1);
    const Area block = grows ? room : Aligned(even ? shared : BlockSize(members), room);
    float used = 0;
    for (Rect* member : members) {
        const float length = even ? share : grows && member == *grower ? rest : member->OwnSize()[axis_];
        // Only the breadth of this slot is kept; the extent along the line is overwritten next.
        Area slot = member->Anchoring().Stretches(across) ? room : Aligned(member->OwnSize(), room);
        slot.min[axis_] = axis_ == 0 ? block.min.x + used : block.max.y - used - length;
        slot.max[axis_] = slot.min[axis_] + length;
        member->Seat(slot);
        used += length + gap[axis_];
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // A width of 324 holds (324 + 12) / (100 + 12) = 3 cells; the 0.01 keeps rounding from losing
    // the last. The result is at least 1, as the callers divide by it.
    return std::max(1, int((Room().Size().x + gap.x + 0.01f) / std::max(cell.x + gap.x, 1.0f)));
}

Vec2 GridLayout::BlockSize(const std::vector<Rect*>& members) const {
    const int across = ColumnCount();
    const int rows = (int(members.size()) + across - 1) / across;
    return glm::max(Vec2(across, rows) * (cell + gap) - gap, Vec2(0));
}

void GridLayout::Apply() {
    const std::vector<Rect*> members = Members();
    const int across = ColumnCount();
    const Vec2 topLeft = Aligned(BlockSize(members)).Point({0, 1});
    for (int i = 0; i < int(members.size()); ++i) {
        // Of three columns, child 4 is in column 1 of row 1. The row is negated to go down, and a
        // cell's height comes off because the corner is the bottom left.
        const Vec2 corner = topLeft + Vec2(i % across, -(i / across)) * (cell + gap) - Vec2(0, cell.y);
        members[i]->Seat({corner, corner + cell});
    }
}

void SizeFitter::Apply() {
    // Width goes first, because a grid with automatic columns counts its rows from the width just
    // set.
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? width : height)) continue;
        const std::optional<float> length = ContentLength(axis);
        // Rounded up so that the content is not cut short by a fraction. `max` is applied last and
        // wins over a larger `min`.
        if (length) Frame().Length(axis, std::min(std::max(std::ceil(*length), min[axis]), max[axis]));
    }
}

std::optional<float> SizeFitter::ContentLength(int axis) const {
    if (const Ref<GroupLayout> group = Get<GroupLayout>()) return group->ContentSize()[axis];
    const auto measure = [axis](const Text& text) {
        return axis == 0 ? text.PreferredWidth() : text.PreferredHeight();
    };
    if (const Ref<Text> text = Get<Text>()) return measure(*text);
    for (const Object* child : Owner().Children()) {
        if (const Ref<Text> text = child->Get<Text>()) return measure(*text) + text->Frame().Margin().Total()[axis];
    }
    return std::nullopt;
}

}  // namespace engine
