/*
 * Plays a spin whose prize is settled before the wheel moves. StartTurnWheel picks the slot from
 * the saved schedule, OnFrame speeds up for a set time and then eases into that slot's angle, and
 * Finish hands the item to the panel. Slots, start index and schedule are kept in SetInfo, while
 * heightLv and defItems are rebuilt by ResetItem, which must therefore run before a slot is
 * picked.
 */
#include "shop/wheel/lucky_roll.h"

#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "items/screens/item_frame.h"
#include "shop/analytics/upload_tool.h"
#include "shop/wheel/gift_panel.h"

namespace talvor {
namespace {

constexpr int kSlots = 10, kSpinsInCycle = 10;
/// The quality bonus of the seven slots from the start index on.
constexpr std::array kBonuses{1, 1, 1, 2, 2, 3, 4};

// Variants lie 100 apart, which leaves room for the bonus that ResetItem adds. An integer Range
// excludes its upper bound, so rings have variants 0 to 5.
std::vector<int> DrawPlainItems() {
    std::vector<int> items(kSlots);
    auto fill = [&](std::initializer_list<int> slots, int family, int variants) {
        for (int slot : slots) items[slot] = family + 100 * Random::Range(0, variants);
    };
    fill({0, 5}, item_id::kWeapons, 3);
    fill({2, 4, 7, 9}, item_id::kClothes, 3);
    fill({1, 3, 6, 8}, item_id::kRings, 6);
    return items;
}

/// On the first day some spins have their bonuses on chosen kinds of item.
int DrawStartIndex() {
    const int drawn = Random::Range(0, kSlots);
    if (!UploadTool::FirstDay) return drawn;
    // Start 3 puts the bonus of 4 on slot 9 and start 6 puts it on slot 2, both clothes. A draw of
    // 6 to 9, four in ten, gives start 3.
    if (SetInfo::RollCount() == 0) return Random::Range(0, 10) > 5 ? 3 : 6;
    if (SetInfo::RollCount() == 2) return Random::Range(0, 10) > 5 ? 2 : 9;
    if (SetInfo::RollCount() != 4) return drawn;
    const int start = Random::Range(0, 10) < 6 ? 4 : 1;
    Log("蓝色戒指{}", start);
    return start;
}

void RenewFinishedCycle() {
    if (SetInfo::RollCount() < kSpinsInCycle && !SetInfo::RoleIds().empty()) return;
    if (SetInfo::RollCount() >= kSpinsInCycle) SetInfo::RollCount(0);
    SetInfo::RoleIds(LuckyRoll::GetIds());
}

}  // namespace

ENGINE_COMPONENT(LuckyRoll);

void LuckyRoll::OnFirstFrame() {
    ids = SetInfo::RoleItems;
    ResetItem(ids.size() < kSlots);
    RenewFinishedCycle();
}

void LuckyRoll::ResetItem(bool newSlots) {
    if (newSlots) {
        ids = DrawPlainItems();
        SetInfo::RoleStartIndex(DrawStartIndex());
    }
    heightLv.clear();
    defItems.clear();
    for (int i = 0; i < kSlots; ++i) {
        // From start 8 the bonuses fall on slots 8, 9, 0, 1, 2, 3, 4, and slots 5 to 7 stay plain.
        // heightLv keeps the order of kBonuses, on which GetRandomID relies.
        const int slot = (SetInfo::RoleStartIndex() % kSlots + i) % kSlots;
        (i < kBonuses.size() ? heightLv : defItems).push_back(slot);
        // Saved ids already contain their bonus, so adding it again would raise their quality.
        if (newSlots && i < kBonuses.size()) ids[slot] += kBonuses[i];
        bgItem.at(slot)->Show(ids[slot]);
        TweenScale(bgItem[slot]->Owner(), 1, 0.3f);
    }
    SetInfo::RoleItems = ids;
}

int LuckyRoll::GetRandomID() const {
    const std::vector<int> randomIds = SetInfo::RoleIds();
    const int tier = randomIds.at(SetInfo::RollCount() % std::max<size_t>(randomIds.size(), 1));
    // Needs kBonuses sorted. Tier 2 gives the range 3 to 5, so index 3 or 4 of heightLv is picked;
    // tier 0 matches nothing and falls to a plain slot.
    const auto [first, end] = std::ranges::equal_range(kBonuses, tier);
    if (first == end) return Random::Pick(defItems);
    return heightLv.at(Random::Range(int(first - kBonuses.begin()), int(end - kBonuses.begin())));
}

void LuckyRoll::StartTurnWheel() {
    if (Spinning()) return;
    // The callback of the turn back would replace the slots during the spin, so it is cancelled
    // and its layout done now, before the prize is picked.
    if (turningBack_.Playing()) {
        turningBack_.Kill();
        ResetItem(true);
    }
    once = false;
    allTime = tempAngle = 0;
    last = -1;
    rollID = GetRandomID();
    endAngle = float(rollID) * SlotAngle();
    Log("开始旋转转盘{}", endAngle);
    curState = RollState::SpeedUp;
}

float LuckyRoll::GetTempAngle() const {
    // Where the wheel stands, counted so that it reaches its end turning the same way and with room to slow down.
    constexpr float kLeastRunOut = 90;
    // With the end at 72 and the wheel at 300 this gives -60, the same direction as 300, which
    // leaves 132 degrees to run.
    return endAngle - kLeastRunOut - Repeat(endAngle - kLeastRunOut - RollPanel->LocalEuler().z, 360);
}

void LuckyRoll::OnFrame() {
    if (!Spinning()) return;
    allTime += Clock::Delta();
    if (curState == RollState::SpeedUp) {
        RollPanel->Rotate({0, 0, std::min(allTime / accelerateTime, 1.0f) * MaxSpeed * Clock::Delta()});
        if (allTime >= speedUpTime) {
            curState = RollState::SpeedDown;
            tempAngle = GetTempAngle();
        }
    }
    const int count = int(RollPanel->LocalEuler().z / SlotAngle());
    if (curState == RollState::SpeedDown) {
        tempAngle = Lerp(tempAngle, endAngle, Clock::Delta() * k);
        RollPanel->LocalEuler({0, 0, tempAngle});
        const float left = std::abs(tempAngle - endAngle);
        // The easing closes a share of the gap each frame and slows as it nears, so the last
        // degree is left to Finish.
        if (left <= 5 && !std::exchange(once, true))
            Tick();
        else if (left <= 1)
            return Finish();
    }
    if (std::exchange(last, count) != count) Tick();
}

void LuckyRoll::Tick() const {
    SoundManager::instance()->PlaySound2(clip);
}

void LuckyRoll::Finish() {
    if (!Spinning()) return;
    // Cleared before the panel is told, so that a call back into Finish returns at once and the
    // prize is not handed over twice.
    curState = RollState::None;
    RollPanel->LocalEuler({0, 0, endAngle});
    SoundManager::instance()->PlaySound2(clip_end);
    panel->RoleEnd(ids.at(rollID));
    RenewFinishedCycle();
}

void LuckyRoll::ResetRole() {
    for (Ref<ItemFrame> slot : bgItem) slot->Owner().Scale(0);
    turningBack_ = TweenLocalRotation(RollPanel, {}, 0.2f).Then([this] {
        Tick();
        ResetItem(true);
    });
}

void LuckyRoll::RestRollPanel() {
    // Has to come before the rotation is cleared, because it sets the wheel to the winning angle.
    Finish();
    RollPanel->LocalRotation({});
}

}  // namespace talvor
