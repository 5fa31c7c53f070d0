#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
}

namespace talvor {

/// A level's progress as one segment for each wave, with an icon between neighbours.
class LevelPercentBar : public Behaviour {
public:
    /// Shows the bar with `group` empty segments.
    void Init(int group);
    /// A segment's fill only grows.
    void SetFill(int index, float fill);
    void Finish() { Owner().Active(false); }

    Ref<Image> bar, elite_Icon;  ///< The first of each; further ones are copies.
    Ref<Object> barParent, iconParent;
    FIELDS(bar, elite_Icon, barParent, iconParent);

private:
    std::vector<Ref<Image>> bars, icon;
};

}  // namespace talvor
