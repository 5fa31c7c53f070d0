/*
 * Lets a figure gather coins or experience over real time, also while the game is closed, and pays
 * them when the hero touches it. It stays at scale zero until the boss with its id dies;
 * UnlockAnim then reveals it and Init starts a timer that recomputes the earnings each second.
 * They are derived from the saved time of the last claim, so Clam moves that time forward as it
 * pays.
 */
#include "world/offline/npc_off_line_coin.h"

#include "combat/loot/drop_manager.h"
#include "core/bars/bar_manager.h"
#include "core/hud/coin_ui_drop.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "shop/analytics/uxm_tool.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr float kFullScale = 2;
constexpr int kTooLittleToClaim = 10;
constexpr float kLevelShareAnHour = 0.25f;
constexpr int kFlyInIcons = 15;
constexpr float kScreenMiddle = 360;
constexpr float kTossReach = 3;

}  // namespace

ENGINE_COMPONENT(NPCOffLineCoin);
ENGINE_COMPONENT(NPCOffLineExp);

std::string NPCOffLineCoin::UnlockKey() const {
    return fmt::format("Talvor_{}{}", NameOf(mtype), bossID);
}

// Separate from the unlock key, and differing only by separators and ending. Changing either
// format would lose players' saved state.
std::string NPCOffLineCoin::SavedKey() const {
    return fmt::format("Talvor_{}_{}_Saved", NameOf(mtype), bossID);
}

bool NPCOffLineCoin::Unlocked() const {
    return SavedAt<int>(UnlockKey())() > 0;
}

void NPCOffLineCoin::Unlocked(bool unlocked) {
    SavedAt<int>{UnlockKey()}(unlocked);
}

void NPCOffLineCoin::OnFirstFrame() {
    // Taken once, so the bar stays at this spot even if the figure moves.
    worldPosition = Position() + kUp * namePoint;
    OnEarningsChanged.Add(this, &NPCOffLineCoin::UpdateText);
    Owner().Scale(Unlocked() ? kFullScale : 0);
    if (Unlocked())
        Init();
    else
        DropManager::EnemyDieAction.Add(this, &NPCOffLineCoin::OnEnemyDie);
}

void NPCOffLineCoin::OnDestroy() {
    // At shutdown the manager may be gone before this object.
    if (bar && BarManager::_instance) BarManager::_instance->OfflineReBack(*bar);
}

void NPCOffLineCoin::OnEnemyDie(int dropID) {
    // Every enemy's death arrives here; the second test keeps a later death of the same boss from
    // replaying the scene.
    if (dropID != bossID || Unlocked()) return;
    // Saved before the animation, so quitting during it doesn't lose the unlock.
    Unlocked(true);
    StartRoutine(&NPCOffLineCoin::UnlockAnim);
}

Routine NPCOffLineCoin::UnlockAnim() {
    co_await stage::TakeStage();
    stage::CameraOn(Owner());
    co_await Seconds(1);
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        Owner().Scale(kFullScale * Clamp01(t));
        co_await NextFrame();
    }
    // Only at full size does the bar appear and the count begin.
    Init();
    co_await Seconds(1);
    stage::CameraOn(stage::Hero());
    // Gives back the stage taken at the top; play stays held until then.
    stage::ResumePlay();
}

void NPCOffLineCoin::Init() {
    bar = BarManager::_instance->GetOffLineBar();
    // A quarter of a level an hour: if the level needs 4000, the rate is 1000.
    if (mtype == OfflieType::exp)
        earnings_Size = float(GameManager::instance->GetMaxExp(unlockLevel)) * kLevelShareAnHour;
    const SavedAt<DateTime> start(SavedKey());
    // The first time there is no saved start, so counting begins now; later the old start is kept
    // and time away counts.
    lastTime = start.Or(Clock::Now());
    start(lastTime);
    // A second Init would otherwise leave two timers running.
    CancelInvokes();
    InvokeRepeating(&NPCOffLineCoin::UpdateTimer, 0, 1);
}

int NPCOffLineCoin::GetOfflineTimeToInt() const {
    return ToInt(Clock::Now().SecondsSince(lastTime));
}

void NPCOffLineCoin::UpdateTimer() {
    // A clock set back before the last claim would count below nothing: the time away starts again from now.
    if (GetOfflineTimeToInt() < 0) {
        lastTime = Clock::Now();
        SavedAt<DateTime>{SavedKey()}(lastTime);
    }
    const int t = std::min(GetOfflineTimeToInt(), maxTimeLength);
    // The rate is hourly and `t` is in seconds: 1000 an hour over 5400 s gives 1500. Time beyond
    // `maxTimeLength` earns nothing.
    earnings_Curry = ToInt(earnings_Size * float(t) / 60 / 60);
    OnEarningsChanged(t, earnings_Curry);
}

void NPCOffLineCoin::UpdateText(int t, int amount) {
    // The first letter tells the kind: 250 coins become "c250".
    if (bar) bar->UpdateBar(fmt::format("{}{}", mtype == OfflieType::coin ? 'c' : 'e', amount), t);
}

void NPCOffLineCoin::OnLateFrame() {
    if (bar) bar->Position(Vec3(Vec2(Camera::Main()->WorldToScreen(worldPosition)), 0));
}

void NPCOffLineCoin::ShowBar(bool show) {
    if (bar) bar->Owner().Active(show);
}

void NPCOffLineCoin::OnContactEnter(Collider& other) {
    // 10 is still too little, 11 is paid. The lambda runs before Clam returns, so `this` stays
    // valid.
    if (other.HasTag("Player") && earnings_Curry > kTooLittleToClaim) Clam([this](int size) { BuildEarnings(size); });
}

void NPCOffLineCoin::Clam(const std::function<void(int)>& pay) {
    // The new start is saved before paying, and the amount is zeroed as it is handed over, so a
    // second touch before the next tick pays nothing.
    lastTime = Clock::Now();
    SavedAt<DateTime>{SavedKey()}(lastTime);
    pay(std::exchange(earnings_Curry, 0));
}

void NPCOffLineCoin::BuildEarnings(int size) {
    if (size > 0) mtype == OfflieType::coin ? DropCoin(size) : DropExp(size);
}

void NPCOffLineCoin::DropCoin(int amount) {
    // The icons number 15 whatever the amount; the balance is raised separately.
    PlacedFlyIn().AddCoin(kFlyInIcons);
    SetInfo::Coin_Free(SetInfo::Coin_Free() + amount);
    UXMTool::UploadCommonChange(commonChiangedEnum::挂机奖励, UXMTool::kFreeCoins, true, amount);
}

void NPCOffLineCoin::DropExp(int amount) {
    PlacedFlyIn().AddExp(kFlyInIcons);
    GameManager::instance->AddExp(amount);
}

CoinUIDrop& NPCOffLineCoin::PlacedFlyIn() const {
    CoinUIDrop& flyIn = *GameManager::instance->dropAnim;
    // Needs the bar, so Init must have run; claims meet this because earnings stay at zero until
    // then.
    flyIn.Position({kScreenMiddle, bar->Position().y, 0});
    return flyIn;
}

Routine NPCOffLineCoin::DropAnim(Ref<Object> go) {
    const Vec3 end =
        Position() + Vec3{Random::Range(-kTossReach, kTossReach), 0, Random::Range(-kTossReach, kTossReach)};
    // Tests `go` in each frame, as it may be gone before the second is over.
    for (float t = 0; t < 1 && go;) {
        t += Clock::Delta();
        go->Position(Lerp(Position(), end, t) + kUp * curve.Evaluate(t));
        co_await NextFrame();
    }
}

}  // namespace talvor
