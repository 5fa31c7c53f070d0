#pragma once

#include "core/prelude.h"

namespace engine {
class WorldText;
}

namespace talvor {

class Door;

/// One room of the overworld. It asks its spawn points for enemies when the hero comes near, and takes them away again
/// when he has gone.
class RoomModel : public Behaviour {
public:
    int id = 0;
    int newID = 0;                      ///< Its index in the saved room list.
    int rootID = 0;                     ///< Set by `MapMaker`.
    std::vector<Ref<Door>> doors;       ///< The bridges that touch it.
    Ref<WorldText> text;                ///< Shows its id, if it has one.
    std::vector<Ref<Object>> enemyPos;  ///< The spawn points. In play the room builder makes them.
    FIELDS(id, newID, rootID, doors, text, enemyPos);

    // Set by the room builder.
    int unlockLevel = 0;
    Vec3 roomPosition;

    bool isNear = false;  ///< Its enemies are out.

    /// Once the spawn points stand: binds the bridges to the saved progress, and spawns if the hero is about.
    void Init();
    /// One spawn point every 0.1 s.
    void SpwanEnemy();
    void DestoryEnemy();

    // A bridge has paid towards it, or paid it off: all its bridges show that.
    void UpdateCoin();
    void Unlock();

private:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnDisable() override;

    Routine SpwanFunc();
    void Near(bool near);
    float HeroDistance() const;
};

}  // namespace talvor
