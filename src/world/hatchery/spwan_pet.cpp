/*
 * Starts a nest's countdown and shortens it, adding a video's seconds to the time hatched and
 * moving the start date back by as many.
 */
#include "world/hatchery/spwan_pet.h"

#include "core/prelude.h"
#include "engine/core/numbers.h"

namespace talvor {

int SpwanPet::SecondsLeft() const {
    return ToInt(maxTime - curryTime);
}

void SpwanPet::Reset(int egg, int max, int tim) {
    *this = {egg, float(max), float(tim), 0, Clock::Now().ticks};
}

void SpwanPet::MinusTime(int minus) {
    // At the largest int the count stays there instead of overflowing.
    adCount = SaturatingAdd(adCount, 1);
    curryTime += float(minus);
    startTime = DateTime{startTime}.AddSeconds(-minus).ticks;
}

}  // namespace talvor
