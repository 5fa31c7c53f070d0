/*
 * Takes a pick-up from its toss to the hero's account. `Init` arms it and sets off `Ready`, which
 * starts the flight in `Up`, and `ReBack`, which removes it when its time runs out. An arrival
 * celebrates, leaves and credits; `Deliver` skips the celebration. `pending_` is true from `Init`
 * to `Leave` and keeps `Deliver` from crediting a piece that is already gone.
 */
#include "combat/loot/drop_item.h"

#include "combat/hero/player_controller.h"
#include "combat/loot/loot_motion.h"
#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/text/world_text.h"
#include "items/store/equipment_manager.h"
#include "tools/gm_level_panel.h"

namespace talvor {
namespace {

constexpr float kLyingSeconds = 2, kLifeSeconds = 60;
constexpr float kPickUpRadius = 15, kArrivalRadius = 1;
constexpr float kFlightRate = 0.8f;
constexpr float kEffectSeconds = 0.6f, kEffectHeight = 1.4f;

}  // namespace

ENGINE_COMPONENT(DropItem);

void DropItem::Init(int count) {
    fly = NotEnough = false;
    pending_ = true;
    flyTimer = 0;
    size = count;
    target = PlayerController::_instance->Owner();
    startDistance = GameManager::InDeveloperMode() ? GMLevelPanel::pickupRange : kPickUpRadius;
    // A pooled object may still have the timers of its last use, which would launch or remove this
    // one early.
    StopRoutines();
    CancelInvokes();
    Invoke(&DropItem::Ready, kLyingSeconds);
    StartRoutine(&DropItem::ReBack);
}

void DropItem::Init(int id, int count) {
    equipmentID = id;
    if (textMesh) textMesh->Value(std::to_string(count));
    if (const Equipment* item = EquipmentManager::GetEquipmentDataByID(id); item && sprite && id > item_id::kGems)
        sprite->sprite = Load<Sprite>(item->IconPath());
    // Comes last, since it starts the timers for the piece set up above.
    Init(count);
}

bool DropItem::LacksRoom() const {
    return item_id::IsEquipment(equipmentID) && !EquipmentManager::CanAddItem();
}

void DropItem::Ready() {
    // `Leave` stops routines but doesn't cancel this call, so a pile delivered while it was lying
    // can still get here. The check turns it away while it is inactive.
    if (!Owner().ActiveInScene()) return;
    NotEnough = LacksRoom();
    if (NotEnough && !GameManager::InDeveloperMode())
        SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::背包空间不足));
    StartRoutine(&DropItem::Up);
}

Routine DropItem::Up() {
    for (;;) {
        co_await EndOfFrame();
        if (!target) co_return;
        const float distance = Distance(Position(), target->Position());
        if (NotEnough) {
            // Looks again each frame. Once a cell is free, a piece that was already flying sets
            // out again without a new distance check.
            NotEnough = LacksRoom();
        } else if (!fly || !GameManager::instance->IsPlaying()) {
            // `fly` stays set once the hero has been in range, so running away doesn't shake the
            // piece off. While the game isn't playing, the piece neither moves nor advances its
            // timer.
            fly = fly || distance < startDistance;
        } else if (LacksRoom()) {  // Another piece has taken the cell that this one set out for.
            NotEnough = true;
            flyTimer = 0;
        } else {
            // At 0.8 per second the timer passes 1 after about 1.25 seconds, so the piece arrives
            // even if the hero outruns it.
            flyTimer += Clock::Delta() * kFlightRate;
            if (distance < kArrivalRadius || flyTimer > 1) break;
            Owner().Position(Lerp(Position(), target->Position(), flyTimer));
        }
        motion->Flight(flyTimer);
    }
    // Goes first because it reads the position, which must be taken before the pool gets the
    // object back. `Leave` stops this routine too, so no await may stand between it and `Credit`.
    Celebrate();
    Leave();
    Credit();
}

void DropItem::Credit() {
    switch (type) {
        case DropType::coin: {
            PlayerController& hero = *PlayerController::_instance;
            hero.Coin_Count(SaturatingAdd(hero.Coin_Count(), size));
            GameManager::levelCoin = SaturatingAdd(GameManager::levelCoin, size);
            break;
        }
        case DropType::equipment:
            // Clears the id as it hands it over, so the same piece can't be added twice.
            if (equipmentID > 0) EquipmentManager::AddReward(std::exchange(equipmentID, 0), size);
            break;
        case DropType::other:
            if (equipmentID != item_id::kGems) break;
            SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), size));
            GameManager::levelGem = SaturatingAdd(GameManager::levelGem, size);
            break;
        case DropType::exp: GameManager::instance->AddExp(size); break;
        case DropType::buff: break;
    }
}

void DropItem::Celebrate() const {
    if (takenSound)
        SoundManager::instance()->PlaySound(takenSound);
    else
        SoundManager::instance()->AddCoin();
    if (takenEffect) GameObjectPool::instance->ShowFor(kEffectSeconds, takenEffect, Position() + kUp * kEffectHeight);
}

void DropItem::Deliver() {
    // Equipment that finds the bag full stays pending on the ground.
    if (!pending_ || LacksRoom()) return;
    Leave();
    Credit();
}

void DropItem::Leave() {
    pending_ = false;
    GameObjectPool::instance->CollectObject(Owner());
    StopRoutines();
}

Routine DropItem::ReBack() {
    for (float tim = 0; tim < kLifeSeconds;) {
        co_await NextFrame();
        // Only time in play counts, so a pause doesn't use up the piece's life. A piece that waits
        // for room ages as well, and at the end it leaves without credit.
        if (GameManager::instance->IsPlaying()) tim += Clock::Delta();
    }
    Leave();
}

Ref<DropItem> DropPile(std::string_view templatePath, Vec3 origin, float spread) {
    const Asset<Template> pile = Load<Template>(templatePath);
    const Vec3 offset{Random::Range(-spread, spread), 0, Random::Range(-spread, spread)};
    const Ref<DropItem> item =
        GameObjectPool::instance->CreateObject(pile->Name(), pile, origin + offset)->Get<DropItem>();
    // The object is created at its landing spot and given the way back to `origin`: for an offset
    // of (1.5, 0, -1), `Toss` gets (-1.5, 0, 1).
    item->motion->Toss(-offset);
    return item;
}

void DropEquipment(int id, int level, Vec3 origin, float spread) {
    // The last digit of an equipment id is its quality, so an id ending in 3 uses
    // "Drop/Equipment_3".
    DropPile(fmt::format("Drop/Equipment_{}", id % 10), origin, spread)->Init(id, level);
}

void DeliverPiles() {
    for (const Ref<DropItem>& pile : SceneRoot().GetAllInChildren<DropItem>()) pile->Deliver();
}

}  // namespace talvor
