/*
 * Runs an island from its set-up to the report on a landing. Init copies the row, dresses the
 * island and, if the player's level allows, spawns a boss whose death reaches DropItem and then
 * DropReward. Entering the trigger starts the fight; leaving it puts the hero back in the air and
 * sends the landing's tallies. An island that had no Init before its first frame is dressed as
 * scenery and ignores contacts.
 */
#include "world/sky/ground_model.h"

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_item.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/hud/skill_msg_ui.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "shop/analytics/uxm_tool.h"
#include "world/sky/fly_controller.h"
#include "world/sky/ground_manager.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr int kFirstBoss = 2000, kBosses = 9;
constexpr float kUnveilSeconds = 2, kSecondsToPanel = 1.5f, kPanelRetrySeconds = 0.2f;
constexpr Color kSealed = Color::Hex(0x8C7CB4);

}  // namespace

ENGINE_COMPONENT(GroundModel);

void GroundModel::Init(const GroundData& row) {
    // A copy of its own, because DropEnd later draws a new dropid for this island alone.
    data = row;
    inhabited_ = true;
    // Settled once here: a level gained during the visit does not open a sealed island.
    unlocked = GameManager::instance->PlayerLevel >= data.unlockLv;
    // The same test sends DropReward to DropPiles, so what comes in piles is what can be doubled.
    doubleReward = data.dropid < item_id::kWeapons;
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->Enabled(true);
    Dress(data.id - kGemIsland);
    body->Owner().Rotation({});  // Whatever the yaw, the landmark stands in the north, where it cannot hide the hero.

    const Color light = unlocked ? looks.at(data.id - kGemIsland).light : kSealed;
    for (int child : {0, 1}) Owner().Child(child).Get<MeshRenderer>()->parameters.Set("tint", light);
    prize->sprite = Load<Sprite>(unlocked ? "Bag/" + data.icon_Name : "Icon/lock");
    ShowBeacon(true);
    // A sealed island gets no boss, and so no reward.
    if (unlocked) CreateEnemy();
}

void GroundModel::OnFirstFrame() {
    mask = Owner().Find("Mask");
    mask->Active(inhabited_);
    if (!inhabited_) {
        Dress(Random::Range(0, int(looks.size())));
        // The course stretches its islands upwards, which would push their peaks and falls into its rings.
        body->Owner().Scale({1, Owner().Scale().x / Owner().Scale().y, 1});
    }
    StartRoutine(&GroundModel::CreateTree);
}

void GroundModel::Dress(int index) {
    const Look& look = looks.at(index);
    body->model = look.body;
    floor->model = look.floor;
    foliage_ = look.foliage;
}

void GroundModel::ShowBeacon(bool shown) {
    Owner().Child(1).Get<MeshRenderer>()->Enabled(shown);
    prize->Owner().Active(shown);
}

Routine GroundModel::CreateTree() {
    for (const Ref<Object>& anchor : point) {
        if (anchor->Name().find("tree_birch01") != std::string::npos) {
            const int kind = Random::Range(0, int(trees.size()));
            const Ref<Object> tree = Spawn(trees.at(kind), anchor);
            tree->Layer("Tree");
            tree->Scale(kind == 0 ? Random::Range(1.5f, 2.6f) : Random::Range(1.0f, 1.8f));
            tree->EulerAngles(Vec3(kind == 0 ? 90 : 0, Random::Range(0, 180), 0));
            tree->GetInChildren<MeshRenderer>()->parameters.Set("tint", foliage_);
        }
        // One anchor a frame, also for an anchor that grows nothing, which spreads the spawning
        // out.
        co_await NextFrame();
    }
}

void GroundModel::CreateEnemy() {
    const Ref<EnemySpwaner> spawner = Spawn("Enemy/Room/spwan_0", Owner())->Get<EnemySpwaner>();
    spawner->Owner().Name(fmt::format("Spwaner_{}", data.id));
    spawner->Owner().Rotation({});
    spawner->roompos = Position();
    spawner->roomLevel = data.unlockLv;
    spawner->reLifeTimer = data.relife_Time;

    // 2000 to 2008, as the upper bound is left out.
    const int id = kFirstBoss + Random::Range(0, kBosses);
    EnemyMessage* boss = EnemyManager::GetEnemyByID(id);
    if (!boss) throw Fault(fmt::format("the enemy table lacks the sky boss {}", id));
    const int level = GameManager::instance->PlayerLevel;
    // At PlayerLevel 10 the coin island's boss has level 9 and the others 11; at 0 the coin
    // island's has 2, the floor, and the others 1.
    boss->enemyLevel = data.id == kCoinIsland ? std::max(level - 1, 2) : level + 1;
    boss->enemyType = EnemyType::boss;
    spawner->Init(*boss, data.id, data.id);
    spawner->SpwanEnemy();
    spawner->DropEvent.Add(this, &GroundModel::DropItem);
}

void GroundModel::OnContactEnter(Collider& other) {
    if (!inhabited_ || !stage::IsHero(other)) return;
    // On the way home the hero may be carried through an island's trigger, which must not count as
    // a landing.
    if (GameManager::instance->IsPlaying() || GroundManager::instance->departing) return;
    if (!unlocked) {
        const std::string& notice = LanguageManager::GetTextByKey(LanguageKey::副本解锁);
        return SkillMsgUI::_instance->ShowSkill(Replace(notice, "&", std::to_string(data.unlockLv + 1)));
    }
    GameManager::instance->StartFight(true);
    ShowBeacon(false);
    // Width and depth shrink to nothing while the height stays.
    TweenScale(mask, Vec3(0, mask->Scale().y, 0), kUnveilSeconds);
    Log("进岛:({}, {}, {})", F2(Position().x), F2(Position().y), F2(Position().z));
    GameManager::instance->currentRoom(data.id);
    other.Owner().Send("EnterGround", Position());
    // Stays set after take-off, because leaving the sky reports this island's id.
    GroundManager::instance->currentReward = this;
}

void GroundModel::OnContactLeave(Collider& other) {
    // A hero who passed through the trigger without landing is still flying, so his leaving is no
    // take-off.
    if (!unlocked || !stage::IsHero(other) || GameManager::instance->IsFlying()) return;
    PlayerController::_instance->Fly(true);
    GameManager::instance->StartFight(false);
    FlyController::instance->TakeOff();
    ShowBeacon(true);
    ReportLanding();
}

void GroundModel::ReportLanding() const {
    GroundManager& sky = *GroundManager::instance;
    // Read before GetCurrentJson, which clears them. That call also comes ahead of the early
    // return, so an empty landing is reset too.
    const char* doubled = sky.watchVideoTemp ? "True" : "False";
    const int coins = sky.cointemp, gems = sky.gemtemp;
    const std::string items = sky.GetCurrentJson();
    if (gems <= 0 && coins <= 0 && items == "{}") return;
    UXMTool::UploadUXMEvent(UXMEventType::战斗关卡_成功,
                            UXMTool::Fields(data.id, doubled, coins, gems, 0, 0, items) + ",");
}

void GroundModel::DropItem(Vec3 position) {
    // Kept as a member because DropReward can run again later, for the video's helping, at the
    // same spot.
    dropPos = position;
    DropReward(true);
}

void GroundModel::DropReward(bool showUI) {
    const float spread = showUI ? 2 : 5;
    if (data.dropid < item_id::kWeapons) {
        DropPiles(spread);
    } else {
        DropEquipment(data.dropid, 1, dropPos, spread);
        Log("掉落物品{}", data.dropid);
        // Comes after the drop, since it replaces dropid: the boss's next death then yields a
        // fresh draw.
        GroundManager::instance->DropEnd(*this);
    }
    if (showUI) Invoke(&GroundModel::ShowUI, kSecondsToPanel);
    if (data.dropid == item_id::kCoins || data.dropid == item_id::kGems)
        UXMTool::UploadCommonChange(commonChiangedEnum::战斗关卡奖励_获得,
                                    data.dropid == item_id::kCoins ? UXMTool::kFreeCoins : UXMTool::kFreeGems, true,
                                    data.dropCount);
    // A second helping within one landing finds a total above 0 and so raises watchVideoTemp.
    GroundManager::instance->AddCurrentDrop(data.id, data.dropCount);
}

void GroundModel::DropPiles(float spread) const {
    const int piles = Random::Range(10, 25);
    const auto drop = [&](int amount) { DropPile(data.preafb_Name, dropPos, spread)->Init(data.dropid, amount); };
    // 150 gems in 16 piles make 16 of 9 and a last one of 6, so the sum stays exact.
    for (int i = 0; i < piles; ++i) drop(data.dropCount / piles);
    if (data.dropCount % piles > 0) drop(data.dropCount % piles);
}

void GroundModel::ShowUI() {
    // This runs 1.5 seconds or more after the drop, by when the hero may have set off for home.
    if (GroundManager::instance->departing) return;
    // The boss's experience may have brought a level-up: the reward waits until its banner is gone, or it would
    // cover it and take the tap meant for it.
    if (UIManager::Instance().StackCount() > 1) return Invoke(&GroundModel::ShowUI, kPanelRetrySeconds);
    UIManager::Instance().PushPanel(UIPanelType::BossRewardPanel);
}

}  // namespace talvor
