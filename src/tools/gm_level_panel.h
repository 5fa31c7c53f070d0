#pragma once

#include "core/prelude.h"

namespace talvor {

class GMDrop;

/// The developer's tuning panel. Combat reads its values in every build; their defaults are those of normal play.
class GMLevelPanel : public Behaviour {
public:
    static inline Ref<GMLevelPanel> _instance;

    static inline float rangeAdd = 0;  ///< Added to the enemies' chase distance.
    static inline float lifeAdd = 1;   ///< A factor on their hit points.
    static inline float pickupRange = 15;
    static inline int enemysize = 1;     ///< Enemies at each ordinary spawn point.
    static inline float enemysize2 = 1;  ///< A factor on the respawn delay.
    static inline bool autoAttck = true;
    static inline bool invincible = false;
    RUN_STATICS(rangeAdd, lifeAdd, pickupRange, enemysize, enemysize2, autoAttck, invincible);

    static inline Event<> Action_Refresh, Action_Timer;
    RUN_STATICS(Action_Refresh, Action_Timer);

    std::vector<Ref<GMDrop>> 掉落控制;  ///< In the order of `DropManager::DeveloperRow`.
};

}  // namespace talvor
