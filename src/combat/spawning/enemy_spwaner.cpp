/*
 * Takes one spawn point through its cycle. `Init` copies the record and works out the drops,
 * `SpwanEnemy` brings the enemy out, `isDie` hands out the loot and starts the wait, and the end
 * of the wait leads through `RelifeDef` back to `InitEnemy`. A boss's time of death is saved, so
 * its wait goes on while the game is closed; the others use a plain delayed call. `canCreat` is
 * false during a wait and holds back early spawns. In developer mode ordinary points fill a list
 * of slots in place of the single `enemy`.
 */
#include "combat/spawning/enemy_spwaner.h"

#include "combat/enemy/enemy.h"
#include "combat/hero/player_message.h"
#include "combat/loot/drop_item.h"
#include "combat/loot/drop_manager.h"
#include "core/bars/bar_manager.h"
#include "core/run/game_manager.h"
#include "core/save/saved.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "core/text/strings.h"
#include "engine/text/world_text.h"
#include "items/chests/chest_manager.h"
#include "tools/gm_level_panel.h"

namespace talvor {
namespace {

struct RankTraits {
    const char* unit;
    float scale;
    int coinsPerLevel, coinsPerTenLevels;
    int gemsPerLevel, stonePerLevel;
    int coinPiles;
};

const RankTraits& TraitsOf(EnemyType rank) {
    // Indexed by the value of `EnemyType`, so the rows have to follow the order of that enum.
    static constexpr std::array<RankTraits, 3> kTraits{{{"Enemy/10000", 1, 10, 10, 1, 1, 1},
                                                        {"Boss/20000", 1.35f, 50, 20, 2, 2, 3},
                                                        {"Boss/20000", 1.85f, 1500, 100, 2, 10, 6}}};
    return kTraits.at(size_t(rank));
}

constexpr int kIdsPerRoom = 100000;
constexpr int kLastRoom = 11;     // Its bosses wait facing the way in.
constexpr int kOutgrownLead = 3;  // Until the hero is this many levels above a room, its enemies respawn half as often.
constexpr int kLargestStonePile = 499, kSplitStonePile = 100;

SavedAt<DateTime> DeathTime(int dropID) {
    return {"Talvor_RecordTimer_LastTime_" + std::to_string(dropID)};
}

}  // namespace

ENGINE_COMPONENT(EnemySpwaner);

void EnemySpwaner::Init(const EnemyMessage& msg, int roomId, int mid) {
    id = roomId;
    // Room 3 with enemy 20001 gives 320001. Two points with the same enemy in one room share this
    // id, and with it the saved time of death, unless `mid` sets them apart.
    dropID = id * kIdsPerRoom + (mid > 0 ? mid : msg.enemyID);
    enemyMessage = msg;
    enemyLevel = msg.enemyLevel;
    enemyType = msg.enemyType;
    attackType = msg.attackType;
    moveType = msg.moveType;
    modelName = msg.modelName;
    weaponName = msg.weaponName;
    split_ID = msg.split_ID;
    startPos = Position();
    canCreat = true;
    WorkOutDrops();

    enemyModel = Load<Template>("Enemy/Models/" + modelName);
    weaponModel.clear();
    for (const std::string& name : weaponName) weaponModel.push_back(Load<Template>("Enemy/Weapon/" + name));

    if (IsBoss()) {
        meshText->Owner().Scale(GameManager::InDeveloperMode() ? 0.0f : 1.0f);
        if (BarManager::_instance) BarManager::_instance->FadeWithLabels(*meshText);
        // `Init` may run again on the same point. The flag is raised only further down, by the
        // `exchange`, so this subscribes on the first call alone.
        if (!inited) countdownsToggled_.Add(this, &EnemySpwaner::FollowCountdownsShown);
        FollowCountdownsShown();
        DropManager::InitBossDrop(dropID);
    } else if (meshText) {
        Destroy(meshText->Owner());
    }

    if (std::exchange(inited, true) || !GameManager::InDeveloperMode()) return;
    developer_ = true;
    // Keeps the wait as it was set, so each new factor from the developer panel applies to it and
    // not to the result of the last one.
    developerBase_ = reLifeTimer;
    if (enemyType == EnemyType::def) GMLevelPanel::Action_Refresh.Add(this, &EnemySpwaner::GMReSetEnemys);
    GMLevelPanel::Action_Timer.Add(this, &EnemySpwaner::GMTimerChanged);
}

void EnemySpwaner::WorkOutDrops() {
    const RankTraits& traits = TraitsOf(enemyType);
    const int64_t level = enemyLevel;
    if (dropGem) drop_Gem = ToInt(level * traits.gemsPerLevel);
    // Ordinary enemies drop stones in steps of five: level 13 gives 10, and a level below 5 gives
    // none.
    if (dropStone) drop_Stone = ToInt(enemyType == EnemyType::def ? level / 5 * 5 : level * traits.stonePerLevel);
    if (!dropCoin) return;
    // At level 25 an enemy of the first row is worth 25 * 10 + 2 * 10 = 270 coins. Without a stone
    // drop, the step below raises that to 675.
    drop_Coin = ToInt(level * traits.coinsPerLevel + level / 10 * traits.coinsPerTenLevels);
    if (level > 9 && !dropStone) drop_Coin = ToInt(drop_Coin * 2.5);
}

// The reference alone is not enough: an enemy whose object is inactive counts as gone.
bool EnemySpwaner::HasEnemy() const {
    return enemy && enemy->Owner().Active();
}

void EnemySpwaner::SpwanEnemy() {
    Owner().Active(true);
    // A boss goes through `CatchUp` instead, because its wait may have run on while the point was
    // hidden.
    if (!IsBoss()) return InitEnemy();
    Log("已经过去的时间==>{} 复活时间==>{}", GetOfflineTimeToInt(), reLifeTimer);
    CatchUp();
}

void EnemySpwaner::DestoryEnemy() {
    if (developer_) {
        Clean_GM();
    } else {
        if (HasEnemy() && GameObjectPool::instance) GameObjectPool::instance->CollectObject(enemy->Owner());
        enemy = nullptr;
    }
    Owner().Active(false);
}

// Cuts the wait short and brings the enemy back at once, whichever value is passed.
void EnemySpwaner::SetAllow(bool /*allow*/) {
    if (IsBoss()) return EndCountdown();
    RelifeDef();
}

void EnemySpwaner::RelifeDef() {
    canCreat = true;
    InitEnemy();
}

void EnemySpwaner::InitEnemy() {
    // Extra calls do nothing: a hidden point, a running wait or an enemy still standing each end
    // them here.
    if (!Owner().ActiveInScene() || !canCreat || HasEnemy()) return;
    if (developer_ && enemyType == EnemyType::def) return Spwan_GM();
    if (enemyType != EnemyType::def) Log("创建boss=>{}", Owner().Parent() ? Owner().Parent()->Name() : "");
    enemy = NewEnemy(startPos, roompos);
}

Ref<Enemy> EnemySpwaner::NewEnemy(Vec3 position, Vec3 roomCentre) {
    const RankTraits& traits = TraitsOf(enemyType);
    const Asset<Template> unit = Load<Template>(traits.unit);
    const float yaw = IsBoss() && id == kLastRoom ? 180 : Random::Range(-180.0f, 180.0f);
    const Ref<Object> object = GameObjectPool::instance->CreateObject(unit->Name(), unit, position, Euler(0, yaw, 0));
    object->Scale(traits.scale);

    const Ref<Enemy> made = object->Get<Enemy>();
    made->SetModel(enemyModel);
    made->roomPos = roomCentre;
    made->InitEnemy(enemyMessage);
    made->InitEnemy(enemyLevel, this, drop_Coin, drop_Gem, drop_Stone, false);
    for (Asset<Template> weapon : weaponModel) made->SetWeapon(weapon);
    made->InitBar(false, dropID);
    return made;
}

void EnemySpwaner::isDie(Vec3 pos, bool /*split*/) {
    canCreat = false;
    if (IsBoss()) {
        // `CatchUp` works out from this time how much of the wait has passed, when the point is
        // shown again or the game regains focus.
        DeathTime(dropID)(Clock::Now());
        SetInfo::SetBossKillTime(dropID, SaturatingAdd(SetInfo::GetBossKillTime(dropID), 1));
        StartCountdown(reLifeTimer);
        // A listener takes over the whole reward: the box, the coins, the stones and
        // `EnemyDieAction` are skipped, so `enemy` has to be cleared on this path too.
        if (!DropEvent.Empty()) {
            enemy = nullptr;
            return DropEvent(pos);
        }
        DropBox(pos, true);
    } else {
        // Frees the slots of the dead, so that the next `Spwan_GM` fills just those.
        for (Ref<Enemy>& slot : developerSlots_)
            if (slot && slot->isDie) slot = nullptr;
        // In a room of level 10 a hero of level 12 leads by 2, and a wait of 20 seconds becomes
        // 40; from level 13 on it stays 20.
        const bool outgrown = SetInfo::PlayerLevel() - roomLevel >= kOutgrownLead;
        Invoke(&EnemySpwaner::RelifeDef, float(reLifeTimer) * (outgrown ? 1.0f : 2.0f));
        if (TimeManager::EnemyDropBox()) {
            TimeManager::ResetEnemyDropBox();
            DropBox(pos, false);
        }
    }
    DropManager::EnemyDieAction(dropID);
    using Row = DropManager::DeveloperRow;
    const LootList staged = DropManager::DeveloperLoot(IsBoss() ? Row::BossKill : Row::Kill);
    for (const Loot& piece : staged) DropEquipment(piece.id, piece.count, pos);
    // Staged loot takes the place of coins and stones and is not added to them.
    if (staged.empty()) {
        DropCoin(pos);
        DropStone(pos);
    }
    // Cleared only now, because `DropCoin` may still show the gold label on the fallen enemy.
    enemy = nullptr;
}

DateTime EnemySpwaner::recordTimer() const {
    // With no death on record this is the present, so the time passed comes out as 0.
    return DeathTime(dropID).Or(Clock::Now());
}

int EnemySpwaner::GetOfflineTimeToInt() const {
    return TimeManager::GetOfflineTimeToInt(recordTimer());
}

void EnemySpwaner::OnFocus(bool focused) {
    if (focused && IsBoss()) CatchUp();
}

void EnemySpwaner::CatchUp() {
    if (HasEnemy()) return;
    // A clock set back before its fall would make it wait that much longer: the wait starts again from now.
    if (IsBoss() && GetOfflineTimeToInt() < 0) {
        DeathTime(dropID)(Clock::Now());
        return StartCountdown(reLifeTimer);
    }
    const int passed = GetOfflineTimeToInt();
    // Zero seconds passed can mean no death on record or one within this very second; a countdown
    // already running tells the second case. Only the first lets the boss out at once.
    const bool counting = passed != 0 || IsInvoking(&EnemySpwaner::ChickTimer);
    // With a wait of 300 seconds and 120 passed, the countdown starts at 180.
    if (counting && passed < reLifeTimer)
        StartCountdown(SaturatingSub(reLifeTimer, passed));
    else
        EndCountdown();
}

// For boss points only, since the others have destroyed their `meshText` in `Init`. The old repeat
// is cancelled first, or a restarted countdown would tick twice a second.
void EnemySpwaner::StartCountdown(int seconds) {
    canCreat = false;
    timer = seconds;
    ShowCountdown();
    CancelInvoke(&EnemySpwaner::ChickTimer);
    InvokeRepeating(&EnemySpwaner::ChickTimer, 1, 1);
}

void EnemySpwaner::ChickTimer() {
    if (--timer <= 0) return EndCountdown();
    ShowCountdown();
}

void EnemySpwaner::ShowCountdown() {
    meshText->Value("Next Boss\r\n" + MinutesAndSeconds(timer % 3600));
    meshText->Owner().Active(true);
}

void EnemySpwaner::EndCountdown() {
    CancelInvoke(&EnemySpwaner::ChickTimer);
    meshText->Owner().Active(false);
    RelifeDef();
}

void EnemySpwaner::ShowCountdowns(bool shown) {
    // Setting the value it already has raises no event.
    if (std::exchange(countdownsShown_, shown) != shown) countdownsToggled_();
}

void EnemySpwaner::FollowCountdownsShown() {
    // Switches the text itself, while the countdown switches its object, so hiding the labels does
    // not disturb which of them are counting.
    meshText->Enabled(countdownsShown_);
}

void EnemySpwaner::DropBox(Vec3 pos, bool boss) {
    ChestManager::_instance->Show(pos, enemyLevel, drop_Coin, boss, boss ? dropID : 0);
}

void EnemySpwaner::DropCoin(Vec3 pos) {
    if (drop_Coin <= 0) return;
    const bool doubleCoin = Random::Value() < PlayerMessage::Skill_Equi_Gold_Percent;
    if (doubleCoin && enemy) {
        enemy->ShowBody(false);
        BarManager::_instance->ShowGold(enemy->Owner(), "点金");
    }

    const char* pile = doubleCoin ? "Drop/Coinx2" : "Drop/Coin";
    const int total = doubleCoin ? SaturatingMul(drop_Coin, 2) : drop_Coin;
    const int piles = TraitsOf(enemyType).coinPiles;
    // A total of 100 in 3 piles drops three of 33, and the line below adds one of 1 for the rest.
    for (int i = 0; i < piles; ++i) DropPile(pile, pos)->Init(total / piles);
    if (total % piles > 0) DropPile(pile, pos)->Init(total % piles);
}

void EnemySpwaner::DropStone(Vec3 pos) {
    if (drop_Stone <= 0) return;
    // Up to 499 stones lie in a single pile; 600 are split into six piles of 100.
    const int size = drop_Stone <= kLargestStonePile ? drop_Stone : kSplitStonePile;
    for (int i = 0; i < drop_Stone / size; ++i) DropPile("Drop/Stone", pos)->Init(item_id::kStone, size);
}

void EnemySpwaner::Spwan_GM() {
    const size_t wanted = size_t(std::max(GMLevelPanel::enemysize, 0));
    // The list only grows here, and filled slots are kept, so a call tops up what is missing. A
    // smaller `enemysize` takes effect through `GMReSetEnemys`, which empties the list first.
    if (developerSlots_.size() < wanted) developerSlots_.resize(wanted);
    for (size_t i = 0; i < wanted; ++i) {
        if (developerSlots_[i]) continue;
        const Vec3 offset{Random::Range(-2, 3), 0, Random::Range(-2, 3)};
        developerSlots_[i] = NewEnemy(startPos + offset, roompos + kRight);
    }
}

void EnemySpwaner::Clean_GM() {
    for (Ref<Enemy> slot : std::exchange(developerSlots_, {}))
        if (slot && slot->Owner().Active() && GameObjectPool::instance)
            GameObjectPool::instance->CollectObject(slot->Owner());
}

void EnemySpwaner::GMReSetEnemys() {
    if (!Owner().ActiveInScene()) return;
    Clean_GM();
    Spwan_GM();
}

void EnemySpwaner::GMTimerChanged() {
    reLifeTimer = ToInt(float(developerBase_) * GMLevelPanel::enemysize2);
    timer = SaturatingSub(timer, ToInt((1 - GMLevelPanel::enemysize2) * float(reLifeTimer)));
}

}  // namespace talvor
