#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace talvor {

/// One nest of the hatchery, as it is saved.
struct SpwanPet {
    static constexpr int kHatchSeconds = 3600;

    int id = 0;  ///< The egg; 0 for none.
    float maxTime = kHatchSeconds;
    float curryTime = 0;    ///< Seconds hatched so far.
    int adCount = 0;        ///< Videos watched for this egg.
    int64_t startTime = 0;  ///< A packed date, which every video moves earlier.
    FIELDS(id, maxTime, curryTime, adCount, startTime);

    bool HasEgg() const { return id > 0; }
    bool finished() const { return maxTime <= curryTime; }
    float GetTime() const { return curryTime; }
    int SecondsLeft() const;

    /// Starts over now, with `tim` of `max` seconds hatched.
    void Reset(int egg, int max, int tim);
    /// A video takes that many seconds off the wait.
    void MinusTime(int minus);
};

struct PetSpwaner {
    std::vector<SpwanPet> spwanPets;
    FIELDS(spwanPets);
};

}  // namespace talvor
