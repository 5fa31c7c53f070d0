/*
 * Runs a chest from its fall to its return to `ChestManager`. `Show` rolls the contents and starts
 * two routines: `Drop` brings the chest to the hero and presents it, while `Hide` removes it when
 * its time is up. Contact with the hero presents it too. `Open` stops both routines, and `AnimEnd`
 * then starts a short `Hide`. The roll stays in `temp`, so the icons and later callers of
 * `GetItems(false)` see the same items.
 */
#include "combat/loot/drop_box.h"

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_manager.h"
#include "core/effects/motion_effects.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "items/chests/chest_manager.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

constexpr size_t kRewardCount = 3;
constexpr int kLeastBossCoins = 10000, kCoinsPerHeroLevel = 900, kLeastCoins = 500;
constexpr float kExperienceShare = 0.05f;
constexpr int kLeastExperience = 10;
constexpr int kLuckyChest = 2;  // This chest of a player's life holds a purple weapon.
constexpr int kPurpleWeapon = item_id::kWeapons + int(EquipmentQuality::紫);

constexpr float kLift = 0.1f;
constexpr float kStandSeconds = 2.5f, kLifeSeconds = 40, kOpenSeconds = 2;
constexpr float kWarningSeconds = 10, kGraceSeconds = 2, kBlinkSeconds = 0.33f;
constexpr int kBlinks = 30;

Vec3 HeroPosition() {
    return PlayerController::_instance->Position();
}

/// A fallen hero could not take its experience.
bool HeroCanClaim() {
    return GameManager::instance->IsPlaying() && !PlayerController::_instance->isdie;
}

}  // namespace

ENGINE_COMPONENT(DropBox);

void DropBox::OnCreate() {
    boxes = Owner().GetAll<BoxCollider>();
    mesh = Owner().Child(0);
    Owner().Active(false);
}

void DropBox::Show(Vec3 pos, int lv, int coin, bool boss, int dropid) {
    // Ends what an earlier showing left running; an old `Hide` would take the new chest away too
    // soon.
    StopRoutines();
    isboss = boss;
    _dropid = dropid;
    level = lv;
    playing = false;
    // A boss worth 3000 coins gives max(6000, 10000) = 10000. Other chests ignore `coin`: at
    // player level 4 they hold 4 * 900 + 500 = 4100. The 64-bit product keeps a high level from
    // overflowing before it is narrowed.
    dropCoin = boss ? std::max(SaturatingMul(coin, 2), kLeastBossCoins)
                    : ToInt(int64_t(SetInfo::PlayerLevel()) * kCoinsPerHeroLevel + kLeastCoins);

    SkinnedMesh->model = boss ? model_boss : model_def;
    SkinnedMesh->material = boss ? material_boss : material_def;
    mesh->Active(true);
    burst->Active(false);
    fx_Go->Scale(1);
    Owner().Position(pos + kUp * kLift);
    // Aims at the hero's x and z but at the chest's own height, so that it doesn't tilt. The
    // position must be set first.
    Owner().LookAt(WithY(HeroPosition(), Position().y));
    Owner().Active(true);
    animator->Play("DefIdle", 0);
    Touchable(true);
    SoundManager::instance()->PlaySound(clip_Drop);

    StartRoutine(&DropBox::Hide, kLifeSeconds);
    StartRoutine(&DropBox::Drop);
    GetItems(true);
    ShowIcons();
}

const LootList& DropBox::GetItems(bool re) {
    if (!re && !temp.empty()) return temp;
    using Row = DropManager::DeveloperRow;
    // A developer row replaces the normal roll; an empty one falls through to it. The row may be
    // longer than three, hence the cut below.
    temp = DropManager::DeveloperLoot(isboss ? Row::BossChest : Row::Chest);
    if (temp.empty()) temp = GetItems_Def();
    if (temp.size() > kRewardCount) temp.resize(kRewardCount);
    return temp;
}

LootList DropBox::GetItems_Def() const {
    // Collects more candidates than fit, four to six for a plain chest and five to eight for a
    // boss's, then erases random ones until three are left. Even the coins can be lost this way.
    LootList items = isboss ? DropManager::GetBossBoxEquip2(level) : DropManager::GetEnemyBoxEquip();
    if (isboss)
        if (const std::optional<int> egg = DropManager::getPet(_dropid)) items.push_back({*egg});
    for (int i = 0; i < 2; ++i)
        items.push_back({Random::Range(item_id::kWeaponFragment, item_id::kPetFragment + 1),
                         isboss ? Random::Range(40, 61) : Random::Range(20, 31)});
    items.push_back({item_id::kCoins, dropCoin});

    // The upper bound is exclusive: 1 adds gems, 2 adds experience and 3 adds nothing.
    if (const int extra = Random::Range(1, 4); extra == 1) {
        items.push_back({item_id::kGems, SaturatingMul(level, 2)});
    } else if (extra == 2) {
        // If the maximum is 100, the share is 5 and the least amount of 10 applies.
        const int experience = ToInt(kExperienceShare * float(GameManager::instance->GetMaxExp(0)));
        items.push_back({item_id::kExperience, std::max(experience, kLeastExperience)});
    }

    while (items.size() > kRewardCount) items.erase(items.begin() + Random::Range(0, int(items.size())));
    // Comes after the cut to three, so the weapon can't be erased again. It takes the place of the
    // first item left, with the default count of 1.
    if (SetInfo::BoxOpenCount() == kLuckyChest) {
        items.front() = {kPurpleWeapon + 100 * Random::Range(0, 3)};
        Log("必定掉落紫武器{}", items.front().id);
    }
    return items;
}

void DropBox::ShowIcons() {
    for (size_t i = 0; i < icons.size(); ++i) {
        // A slot past the end of the roll, or an id without item data, gets no item and its frame
        // is hidden. `frames` needs an entry for each icon.
        const Equipment* item = i < temp.size() ? EquipmentManager::GetEquipmentDataByID(temp[i].id) : nullptr;
        frames.at(i)->Owner().Active(item != nullptr);
        if (!item) continue;
        icons[i]->sprite = Load<Sprite>(item->IconPath());
        frames[i]->sprite = ItemFrame::FrameOf(RewardQuality(item->id));
    }
}

void DropBox::Touchable(bool touchable) {
    for (Ref<BoxCollider> box : boxes) box->Enabled(touchable);
}

Routine DropBox::Drop() {
    const Ref<AutoScal> pulse = fx_Go->Get<AutoScal>();
    pulse->Enabled(true);
    co_await Seconds(kStandSeconds);
    pulse->Enabled(false);
    for (float t = 0;; co_await NextFrame()) {
        // `continue` still awaits the next frame, so the flight pauses with `t` kept while the
        // hero can't claim or another chest is current.
        if (!HeroCanClaim() || ChestManager::_instance->current) continue;
        if (t >= 1) break;
        t += Clock::Delta();
        // Starts from the present position each frame, so the chest follows a moving hero and
        // speeds up: at t = 0.5 it covers half of what is left.
        Owner().Position(Lerp(Position(), HeroPosition(), t));
        fx_Go->Scale(1 - Clamp01(t));
    }
    Present();
}

void DropBox::Present() {
    playing = true;
    // The panel comes up only if the manager accepts the chest.
    if (ChestManager::_instance->Onenter(*this)) UIManager::Instance().PushPanel(UIPanelType::ChestPanel);
}

void DropBox::OnContactEnter(Collider& other) {
    if (other.Owner().HasTag("Player") && HeroCanClaim()) Present();
}

void DropBox::OnContactLeave(Collider& other) {
    if (other.Owner().HasTag("Player")) playing = false;
}

void DropBox::Open() {
    Owner().Active(true);
    if (animator->GetBool("Open")) return;
    // Stops the long `Hide`, so the chest can't vanish while it opens. From here on it is
    // `AnimEnd` that leads to its removal.
    StopRoutines();
    Touchable(false);
    // The blinking in `Hide` may have just switched the model off.
    mesh->Active(true);
    fx_Go->Get<AutoScal>()->Enabled(false);
    fx_Go->Scale(0);
    burst->Active(true);
    animator->SetBool("Open", true);
    SoundManager::instance()->PlaySound(clip_Open);
}

void DropBox::AnimEnd() {
    playing = false;
    StopRoutines();
    StartRoutine(&DropBox::Hide, kOpenSeconds);
}

Routine DropBox::Hide(float t) {
    if (t < kWarningSeconds) {
        co_await Seconds(t);
    } else {
        co_await Seconds(t - kWarningSeconds);
        co_await Until([this] { return !playing; });
        co_await Seconds(kGraceSeconds);
        for (int i = 0; i < kBlinks; ++i) {
            mesh->Active(!mesh->Active());
            co_await Seconds(kBlinkSeconds);
        }
    }
    ChestManager::_instance->ReBack(*this);
    Owner().Active(false);
}

}  // namespace talvor
