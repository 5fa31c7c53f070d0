#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
class WorldText;
}  // namespace engine

namespace talvor {

class RoomModel;
struct RoomData;

/// A bridge between two rooms. A hero who steps on it either makes the room beyond his current one or, while that is
/// locked, pays towards it for as long as he stays. Its own box collider bars the way until both rooms are open.
class Door : public Behaviour {
public:
    /// One end of the bridge: side 1 lies ahead of the door, side 0 behind it.
    struct Side {
        Ref<Object> rootCollider;  ///< The barrier, shown while the room is locked.
        Ref<WorldText> text_price, text_percent;
        Ref<Particles> particle;  ///< Played at each payment.
        FIELDS(rootCollider, text_price, text_percent, particle);

        const RoomData* room = nullptr;  ///< The entry of the saved room list itself.
        Ref<RoomModel> roomModel;
        bool unlocked = false;
    };

    std::vector<Side> sides;
    Asset<Template> npcPrefab;  ///< The keeper, if it has one.
    Ref<Object> npcPoint;
    Asset<Template> unlockEffect;
    FIELDS(sides, npcPrefab, npcPoint, unlockEffect);

    /// Called from each of its two rooms.
    void Init(Vec3 roomPosition, const RoomData& room, Ref<RoomModel> roomModel);
    // These act on the side of the room with that id.
    void UpdateCoin(int id);
    void Unlock(int id);

    /// Enters, or starts paying for, side 1 (`back`) or side 0.
    void OpenDoor(bool back);
    /// Whether the keeper stands there while the bridge is active.
    void ShowDoor(bool show);

    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;

private:
    void OnEnable() override { UpdateKeeper(); }
    void OnDisable() override { UpdateKeeper(); }

    bool IsAhead(Vec3 point) const;
    void ShowProgress(const Side& side);
    void ShowLock(Side& side, bool unlocked);
    void UpdateKeeper();

    /// The paying routines of side 1 and side 0, the same with the sides swapped: the room's price in instalments
    /// while the hero stands in the doorway.
    Routine MinusCoinBack() { return MinusCoin(true); }
    Routine MinusCoinFront() { return MinusCoin(false); }
    bool Paying() const { return IsRunning(&Door::MinusCoinBack) || IsRunning(&Door::MinusCoinFront); }
    Routine MinusCoin(bool back);
    void Pay(const Side& side, int coins);
    void PayShort(const Side& side);
    void ShowPayment(const Side& side, int coins);
    void Celebrate(bool back, int rest);

    Ref<Object> npcModel;
    bool showDoor = false, inited = false;
};

}  // namespace talvor
