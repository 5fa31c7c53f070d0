#pragma once

#include <vector>

namespace talvor {

/// Decides ahead which tier each spin of the lucky wheel wins: 0 a plain slot, 1 to 4 a slot with that quality bonus.
class WheelSchedule {
public:
    /// One of the tiers 1 to 4.
    static int getHeightQuality();
    /// Ten spins in a random order, five of them plain.
    static std::vector<int> GetIds();
};

}  // namespace talvor
