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
    /// Flies from `box` to `place`, or to its own place.
    void Show(int id, Vec3 box, std::optional<Vec3> place = {});
    void Hide() { Owner().Active(false); }
    /// Where it stands on its own.
    Vec3 Home() {
        if (!startpos) startpos = Position();
        return *startpos;
    }

private:
    std::optional<Vec3> startpos;
    Ref<ItemFrame> frame;
    Ref<Text> text_Name;
    FIELDS(frame, text_Name);
};

}  // namespace talvor
