#pragma once

#include "core/prelude.h"

namespace engine {
class Text;
}

namespace talvor {

class ItemFrame;

/// A card of the chest panel that shows one reward. With a button beside it, it can be picked.
class ChestItems : public Behaviour {
public:
    /// `size` is the caption on the item's frame, and `note` the text under its name.
    void Show(int id, std::string size, std::string note);
    /// A click calls `click` with `index`.
    void AddEvent(int index, std::function<void(int)> click);
    /// Back to its resting look.
    void ChangeStatus(bool /*show*/) { Owner().Scale(1); }
    void Hide() { Owner().Active(false); }
    /// Flips into view after `delay` seconds.
    void Deal(float delay);

private:
    void OnCreate() override;

    Ref<ItemFrame> frame;
    Ref<Text> text_Name, text_Msg;
    FIELDS(frame, text_Name, text_Msg);

    std::function<void(int)> clickCallback;
    int _index = 0;
};

}  // namespace talvor
