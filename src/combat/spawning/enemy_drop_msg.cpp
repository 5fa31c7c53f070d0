/*
 * Draws an equipment quality by weight for a room, from one random stream that is seeded at the
 * first draw and serves all rooms.
 */
#include "combat/spawning/enemy_drop_msg.h"

#include <algorithm>
#include <numeric>

#include "core/prelude.h"

namespace talvor {

int DropInfo::GetWeight(int lv, RandomStream& random) const {
    const int totalWeight = std::accumulate(percent.begin(), percent.end(), 0);
    const int draw = random.Range(0, totalWeight + 1);
    int sum = 0;
    for (int quality = 0; quality < std::ssize(percent); ++quality) {
        sum += percent[quality];
        // With weights 70, 20 and 10, a draw of 75 passes the first sum, 70, and stops at the
        // second, 90: quality 1.
        if (sum < draw) continue;
        Log("当前关卡{},随机数{},品质{}", lv, draw, quality);
        return quality;
    }
    Log("当前关卡{},返回0？？", lv);
    return 0;
}

const DropInfo& EnemyDropMsg::ForRoom(int room) const {
    return dropInfos.at(std::min(room, int(dropInfos.size()) - 1));
}

int EnemyDropMsg::GetDropLevel(int lv) {
    if (!random_) random_.emplace(Random::Range(0, INT32_MAX));
    return ForRoom(lv).GetWeight(lv, *random_);
}

}  // namespace talvor
