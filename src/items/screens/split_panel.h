#pragma once

#include "core/panels/base_panel.h"
#include "items/screens/item_frame.h"

namespace engine {
class Button;
class Rect;
class Toggle;
}  // namespace engine

namespace talvor {

class Burst;
class SplitPanel;

/// A cell of the split panel: a bag item that can be marked, or a part of the yield.
class SplitItem : public Behaviour {
public:
    /// Shown and unmarked. `count` is for what is not equipment.
    void init(SplitPanel& owner, int position, const Equipment& item, int count);
    /// Hidden.
    void init() { Owner().Active(false); }
    void Chosed() { Mark(true); }
    void UnChosed() { Mark(false); }
    void OnButtonClicked();

private:
    void OnCreate() override;
    void Mark(bool marked);

    Ref<Button> button;
    Ref<ItemFrame> frame;
    Ref<Object> mask;
    FIELDS(button, frame, mask);

    Ref<SplitPanel> panel;
    bool isChosed = false;
    int index = 0;
};

/// Breaks bag items down into fragments and coins, whatever their levels. They are marked one by one or a quality at a
/// time. Pets cannot be split.
class SplitPanel : public BasePanel {
public:
    void OnEnter() override;
    void ItemChanged(int position, bool marked);
    /// Replaces the marks by those of the qualities that are switched on.
    void OnToggleChanged(bool on);
    void SplitEquip();
    void ClosePanel() { CloseSelf(); }

private:
    void OnCreate() override;
    void UpdateBagItem(bool remark);
    void MarkByQuality();
    void UpdateTarget();

    Ref<Button> button_Split, button_Close;
    std::vector<Ref<Toggle>> toggles;  ///< By quality.
    Asset<Template> cell;
    Ref<Object> root_Bag, root_Mat, nothingMarked, nothingToSplit;
    Ref<Burst> burst;
    FIELDS(button_Split, button_Close, toggles, cell, root_Bag, root_Mat, nothingMarked, nothingToSplit, burst);

    std::vector<Ref<SplitItem>> bag, mat;
    std::vector<Ref<Rect>> emptyCells;
    std::vector<int> chosedArry;               ///< The marked bag positions.
    std::vector<std::pair<int, int>> tempMat;  ///< The yield as ids and counts: fragments, then coins.
    float mostListHeight = 0;                  ///< As the template makes it for the screen's height.
};

}  // namespace talvor
