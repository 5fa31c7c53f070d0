#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/audio/sound.h"
#include "engine/tween/tween.h"

namespace talvor {

class GiftPanel;
class ItemFrame;

/// The lucky wheel with its ten slots of equipment. The saved schedule decides the tier that a spin wins, and the wheel
/// then stops on a slot of that tier.
class LuckyRoll : public Behaviour {
public:
    enum class RollState { None, SpeedUp, SpeedDown, End };

    // The saved schedule (`RoleIds`): the tier of each spin, 0 a plain slot and 1 to 4 a slot with that quality bonus.
    /// One of the tiers 1 to 4.
    static int getHeightQuality();
    /// Ten spins in a random order, five of them plain.
    static std::vector<int> GetIds();

    /// Ignored while it spins.
    void StartTurnWheel();
    bool Spinning() const { return curState != RollState::None; }
    /// The item that the spin under way, or the last one, stops on.
    int Prize() const { return ids.at(rollID); }
    /// Ends a spin at once on its winning slot, and hands the prize to the panel.
    void Finish();
    /// After a result: turns back and lays out new slots.
    void ResetRole();
    void CloseResultUI() { RestRollPanel(); }
    void RestRollPanel();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ResetItem(bool newSlots);
    int GetRandomID() const;
    float GetTempAngle() const;
    float SlotAngle() const { return float(360 / itemSize); }
    void Tick() const;

    RollState curState = RollState::None;
    int rollID = 0;  ///< The winning slot.
    int last = -1;   ///< The slot at the last tick.
    bool once = false;
    float allTime = 0, endAngle = 0, tempAngle = 0;
    std::vector<int> ids;                 ///< The item in each slot.
    std::vector<int> heightLv, defItems;  ///< The slots with a quality bonus, lowest first, and the plain ones.
    Tween turningBack_;

    Ref<GiftPanel> panel;
    Asset<Sound> clip, clip_end;
    Ref<Object> RollPanel;
    std::vector<Ref<ItemFrame>> bgItem;  ///< Clockwise from the top.
    float MaxSpeed = 500, accelerateTime = 1, speedUpTime = 3, k = 2;
    int itemSize = 6;
    FIELDS(panel, clip, clip_end, RollPanel, bgItem, MaxSpeed, accelerateTime, speedUpTime, k, itemSize);
};

}  // namespace talvor
