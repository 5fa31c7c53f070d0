#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace talvor {

/// How likely each quality of equipment is in one room.
struct DropInfo {
    std::vector<int> percent;  ///< By quality, in hundredths of a percent.
    FIELDS(percent);

    /// Draws a quality. `lv` only names the room in the log.
    int GetWeight(int lv, engine::RandomStream& random) const;
};

/// The drop weights of all rooms, by room id.
struct EnemyDropMsg {
    std::vector<DropInfo> dropInfos;
    FIELDS(dropInfos);

    /// The last entry serves every id beyond it.
    const DropInfo& ForRoom(int room) const;
    /// Draws a quality for that room.
    int GetDropLevel(int lv);

private:
    std::optional<engine::RandomStream> random_;
};

}  // namespace talvor
