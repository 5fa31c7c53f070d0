#pragma once

#include "core/prelude.h"

namespace talvor {

/// The first run: a shot of the captured princess, three orcs at the village gate, and the walk out over the first
/// bridge. Nothing is saved before that walk, so a restart plays it again.
class FirstJoin2 : public Behaviour {
public:
    void Init();

private:
    void FirStory();
    Routine AddCameraAnim();
    /// Cuts from the princess to the village.
    void Old();
    Ref<Object> SpawnOrc(Vec3 position, float yaw);
    Routine waitforNext();
    void TolkBack();
    Routine Tolk_2();
    void TolkBack_2();
    void EnemyDie();
    Routine waitFirstEnd();

    Ref<Object> enemy_1;  // The middle orc.
    Ref<Object> reLifeRing, arrow, princess;
    int KillCount = 0;
};

}  // namespace talvor
