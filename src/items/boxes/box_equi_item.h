#pragma once

#include "core/prelude.h"

namespace engine {
class Text;
}

namespace talvor {

class ItemFrame;

/// A cell that flies out of an opened box to its own place, showing what was inside.
class BoxEquiItem : public Behaviour {
public:
    void Show(int id, Vec3 box);
    void Hide() { Owner().Active(false); }

private:
    std::optional<Vec3> startpos;
    Ref<ItemFrame> frame;
    Ref<Text> text_Name;
    FIELDS(frame, text_Name);
};

}  // namespace talvor
