#pragma once

#include "core/prelude.h"

namespace talvor {

/// Shows the pet of one worn slot beside the hero on the bag screen. Its children are the pets' figures, each named
/// after its icon.
class PetFigure : public Behaviour {
private:
    void OnCreate() override;
    void Show();

    int slot = 0;
    FIELDS(slot);
};

}  // namespace talvor
