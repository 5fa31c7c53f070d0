#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Brings the object's layouts, and any others that are out of date, up to date at once. Without this call they are
/// brought up to date before the next picture or press.
void RebuildLayout(const Object& object);

/// A component that places or sizes rectangles whenever something it depends on has changed.
class Layout : public Element {
public:
    /// The object's size or content has changed, which concerns its own layouts and its parent's.
    static void InvalidateAround(const Object& object);
    void Invalidate();
    void Update();

protected:
    virtual void Apply() {}
    void OnEnable() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    bool queued_ = false;
};

/// The base of the layouts that place their active children, all but those with `inLayout: false`.
class GroupLayout : public Layout {
public:
    /// What the children need, padding included.
    Vec2 ContentSize() const { return BlockSize(Members()) + padding.Total(); }

    Vec2 gap{12, 12};
    Margins padding;
    Anchor align = Anchor::At({0.5f, 1});  ///< Where the children gather.
    FIELDS(gap, padding, align);

protected:
    virtual Vec2 BlockSize(const std::vector<Rect*>& /*members*/) const { return {}; }
    std::vector<Rect*> Members() const;
    Area Room() const { return padding.Inset(Frame().LocalArea()); }
    /// A block of that size, aligned in the room, or in `in`.
    Area Aligned(Vec2 size) const { return Aligned(size, Room()); }
    Area Aligned(Vec2 size, const Area& in) const;
};

/// Lines its children up, each at its own size. One whose anchor stretches across the line gets the full breadth.
/// With `wrap`, a new line begins after that many children, below the last for a row and to its right for a column.
/// Each line is then as broad as its children's size across, but no broader than an even share of the breadth, and
/// one that stretches across fills its line.
class LineLayout : public GroupLayout {
public:
    explicit LineLayout(int axis = 0) : axis_(axis) {}
    /// 0 lines the children up left to right, 1 top to bottom.
    void Axis(int axis);

    bool even = false;  ///< The children get equal shares of the length instead.
    float most = 0;     ///< With `even`, no share is longer than this, and the shorter block gathers by `align`.
    std::string grow;   ///< The child of this name takes the length that the others leave.
    int wrap = 0;       ///< At most this many children in a line; 0: all in one.
    FIELDS(even, most, grow, wrap);

protected:
    Vec2 BlockSize(const std::vector<Rect*>& members) const override;
    void Apply() override;

private:
    std::vector<std::vector<Rect*>> Lines(const std::vector<Rect*>& members) const;
    /// Places one line in `room`, which is the line's breadth, in even shares as if it had `count` children.
    void Place(const std::vector<Rect*>& line, const Area& room, float count) const;

    int axis_;
};

/// Left to right, centred by default.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) { align = Anchor::At({0.5f, 0.5f}); }
};

/// Top to bottom, from the top by default.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Anchors each child in a cell, row by row from the top left.
class GridLayout : public GroupLayout {
public:
    Vec2 cell{100, 100};
    int columns = 0;  ///< 0: as many as fit.
    FIELDS(cell, columns);

protected:
    Vec2 BlockSize(const std::vector<Rect*>& members) const override;
    void Apply() override;

private:
    int ColumnCount() const;
};

/// Sizes its rectangle to its content: its group layout, or else its text, or else the first child's text with
/// that child's margins.
class SizeFitter : public Layout {
public:
    bool width = false, height = false;
    Vec2 min{0, 0}, max{1e6f, 1e6f};
    FIELDS(width, height, min, max);

protected:
    void Apply() override;

private:
    std::optional<float> ContentLength(int axis) const;
};

}  // namespace engine
