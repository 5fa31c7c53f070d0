#pragma once

#include "core/prelude.h"

namespace talvor {

/// Keeps a list of the living enemies nearby, which it refreshes a few times a second.
class Radar : public Behaviour {
public:
    float checkInterval = 0.3f, detectRadius = 10;
    std::string layerChecked = "Enemy";
    bool isplayer = false;  ///< It sees as far as the hero strikes, in place of `detectRadius`.
    FIELDS(checkInterval, detectRadius, layerChecked, isplayer);

    std::vector<Ref<Object>> neighbors;

    /// The nearest to `pos`; it leaves `neighbors` in that order.
    Ref<Object> GetEnemy(Vec3 pos);
    /// One of the first `size`, most often the first.
    Ref<Object> GetRandom(int size) const;

    void OnStep() override;

private:
    float timer = 0;
};

}  // namespace talvor
