/*
 * Runs the plays as a small state machine. The public methods set `mStatus`; the next `OnFrame`
 * sees that it differs from `lastStatus` and lets `EnterStatus` do the work of the change once.
 * Winnings gather in four counters, may be doubled, and are paid out by `AddGift`.
 */
#include "world/fly_game/fly_game.h"

#include "combat/control/joystick.h"
#include "core/save/set_info.h"
#include "engine/core/numbers.h"
#include "engine/render/particles.h"
#include "engine/render/ribbons.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "world/fly_game/target_manager.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr Vec3 kStart{0, 0, 9.7f};

}  // namespace

ENGINE_COMPONENT(FlyGame);
ENGINE_COMPONENT(NPCFly);

void FlyGame::OnFirstFrame() {
    player = FindObject("Player");
    EnterStatus();
    TargetManager::_instance->CreateNewRing();
}

void FlyGame::OnFrame() {
    // Two changes between frames count as one: the status in the middle is never entered.
    if (mStatus != lastStatus) EnterStatus();
}

void FlyGame::OnQuit() {
    // Winnings not yet credited would be lost with the game.
    if (mStatus == FlyStatus::end) AddGift();
}

void FlyGame::EnterStatus() {
    if (mStatus == FlyStatus::idle) {
        watchVideo = false;
        tempcount = -1;
        // The first play has number 1, which `PlayKind` tells apart from all later ones.
        ++playCount;
        player->Position(kStart);
        player->Rotation({});
        ClearTrails(*player);
    } else if (mStatus == FlyStatus::fly) {
        UXMTool::UploadUXMEvent(UXMEventType::小游戏_开始小游戏,
                                UXMTool::Fields(PlayKind(), playCount, SetInfo::PlayerLevel() + 1));
        tempTime = Clock::Time();
    }
    Joystick::ActiveJoystick(mStatus == FlyStatus::idle || mStatus == FlyStatus::fly);
    mStatus == FlyStatus::fly ? flyfx->Play() : flyfx->Stop();
    // Set before the event, so that a listener's own change of `mStatus` is noticed in the next
    // frame.
    lastStatus = mStatus;
    OnStatusChanged(mStatus);
}

void FlyGame::StartFly() {
    // Further contacts with the pad do nothing once the flight is on.
    if (mStatus != FlyStatus::idle) return;
    mStatus = FlyStatus::fly;
    flyfx->Play();
}

void FlyGame::GameOver() {
    if (mStatus == FlyStatus::fly || mStatus == FlyStatus::fight) mStatus = FlyStatus::end;
}

void FlyGame::Readly() {
    mStatus = FlyStatus::idle;
    player->Position(kStart);  // At once, or he might stand in a ring of the new course.
    TargetManager::_instance->CreateNewRing();
}

void FlyGame::AddCoin(int count) {
    coinCount = SaturatingAdd(coinCount, count);
}

void FlyGame::AddGem(int count) {
    gemCount = SaturatingAdd(gemCount, count);
}

void FlyGame::AddSmallKey(int count) {
    smallKeyCount += count;
}

void FlyGame::AddBigKey(int count) {
    bigKeyCount += count;
}

void FlyGame::AddDouble() {
    for (int* count : {&coinCount, &gemCount, &smallKeyCount, &bigKeyCount}) *count = SaturatingMul(*count, 2);
    watchVideo = true;
}

void FlyGame::AddGift() {
    if (coinCount > 0) SetInfo::Coin_Free(SaturatingAdd(SetInfo::Coin_Free(), coinCount));
    if (gemCount > 0) SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), gemCount));
    if (smallKeyCount > 0) EquipmentManager::AddItem(item_id::kSmallKey, smallKeyCount, 1);
    if (bigKeyCount > 0) EquipmentManager::AddItem(item_id::kBigKey, bigKeyCount, 1);

    // Must keep the order of `Winnings()`, for both are read with the same index.
    constexpr std::array kResources{UXMTool::kFreeCoins, UXMTool::kFreeGems, UXMTool::kKeys, UXMTool::kBigKey};
    for (size_t kind = 0; kind < kResources.size(); ++kind)
        if (const int count = Winnings()[kind]; count > 0)
            UXMTool::UploadCommonChange(commonChiangedEnum::小游戏奖励_获得, kResources[kind], true, count);
    // The first call for a play finds a different number, -1 after `idle`, and reports; later
    // calls find `playCount` and stay silent.
    if (std::exchange(tempcount, playCount) != playCount)
        UXMTool::UploadUXMEvent(UXMEventType::小游戏_游戏结束,
                                UXMTool::Fields(PlayKind(), playCount, watchVideo, coinCount, gemCount, smallKeyCount,
                                                bigKeyCount, Clock::Time() - tempTime));

    // Cleared only after the report, which reads them; a second call then credits nothing.
    coinCount = gemCount = smallKeyCount = bigKeyCount = 0;
    OnScoreChanged();
}

void NPCFly::OnContactEnter(Collider& other) {
    if (stage::IsHero(other)) FlyGame::_instance->StartFly();
}

}  // namespace talvor
