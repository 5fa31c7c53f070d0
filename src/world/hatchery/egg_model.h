#pragma once

#include "core/prelude.h"

namespace talvor {

class EggBar;

/// An egg in its nest, under a countdown. Once it has hatched it shows its pet.
class EggModel : public Behaviour {
public:
    /// Takes a bar, which is shown, hidden and destroyed with the egg.
    void Init();
    void UpdateTime(int secondsLeft);
    /// Acts once.
    void Finished();

private:
    void OnLateFrame() override;
    void OnEnable() override { ShowBar(true); }
    void OnDisable() override { ShowBar(false); }
    void OnDestroy() override;
    void ShowBar(bool shown) const;

    Ref<Object> model, hatchling;
    Ref<Object> worldPosition;  ///< Where the bar floats.
    FIELDS(model, hatchling, worldPosition);

    Ref<EggBar> bar;
};

}  // namespace talvor
