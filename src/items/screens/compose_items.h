#pragma once

#include "items/screens/item_frame.h"

namespace engine {
class Button;
}

// The entries, slots and cells of the compose panel.
namespace talvor {

class ComposePanel;

/// An item that may go into a compose.
struct ComposeData {
    int id = -1;
    int level = -1;
    EquipmentQuality quality = EquipmentQuality::白;
    int index = -1;  ///< Its bag position, or its worn slot.
    bool inBag = true;

    /// Negative when it is listed before `other`: higher quality first, then lower id, then higher level.
    int CompareTo(const ComposeData& other) const;
};

/// One of the three input slots, or the result slot. A tap takes an input out again.
class ComposeItem : public Behaviour {
public:
    /// `position` is the entry's in the compose list.
    void Put(const ComposeData& equipment, int position);
    void Clean();
    bool IsEmpty() const { return index < 0; }
    int GetIndex() const { return index; }
    const ComposeData& GetData() const { return data; }
    void ClickedButton();

private:
    void OnCreate() override;

    Ref<ItemFrame> frame;
    Ref<Button> button;  ///< The result has none.
    Asset<Sprite> hint;
    FIELDS(frame, button, hint);

    int index = -1;
    ComposeData data;
};

/// A cell of the compose list.
class ComposeBagItem : public Behaviour {
public:
    /// `showbt` shows it at all; `showPoint` makes it usable and gives it the red dot.
    void Show(int position, const ComposeData& entry, bool showbt, bool showPoint);
    void ChoseItem();
    int GetEquiID() const { return equipment.id; }
    int GetListIndex() const { return index; }
    bool canused() const;
    void SetActivity(bool show);
    /// Ticks it while it lies in an input slot.
    void SetChosen(bool chosen) { tick->Active(chosen); }

private:
    void OnCreate() override;

    Ref<ItemFrame> frame;
    Ref<Button> button;
    Ref<Object> point, equiIcon, shade, tick;
    FIELDS(frame, button, point, equiIcon, shade, tick);

    int index = 0;
    ComposeData equipment;
};

}  // namespace talvor
