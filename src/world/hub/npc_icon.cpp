/*
 * Decides whether a hub character's red dot is on, by the rule for its CheckType. OnFirstFrame
 * schedules StartListener, which picks the rule, and until then UpdateStatus does nothing. After
 * that UpdateStatus runs the rule, and ShowIcon keeps the result and switches the dot on the
 * label.
 */
#include "world/hub/npc_icon.h"

#include <algorithm>

#include "core/save/set_info.h"
#include "engine/ui/rect.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "shop/sign_in/sign_in_manager.h"
#include "world/hatchery/npc_pet.h"
#include "world/hub/npc.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

constexpr float kFirstCheckDelay = 3;
constexpr int kFirstEgg = 59001;
constexpr int kBoxLevel = 3, kBoxGems = 10;
constexpr int kWheelLevel = 2, kFirstSpinPrice = 300;

bool CheckTF() {
    return EquipmentManager::GetMatSize(item_id::kTalentPoint) > 0;
}

bool CheckJN() {
    return SkillMessage::CanBuySkill();
}

bool CheckBX() {
    return SetInfo::PlayerLevel() >= kBoxLevel && SetInfo::Gem_Count() >= kBoxGems;
}

bool CheckQD() {
    for (int day = 0; day < SignInManager::kDays; ++day)
        if (SignInManager::GetDail(day).canGet) return true;
    return false;
}

bool CheckZP() {
    // The price doubles with each count: 300 at 0, 600 at 1, 2400 at 3. The product is taken in 64
    // bits, as it can outgrow an int.
    const int64_t price = int64_t(kFirstSpinPrice) * ToInt(std::exp2(float(SetInfo::RollCount())));
    return SetInfo::PlayerLevel() >= kWheelLevel && SetInfo::Coin_Count() >= price;
}

bool CheckCW() {
    const Ref<NPCPet> hatchery = PetManager::_instance()->petnpc;
    if (!hatchery) return false;
    // A nest with its default values has 3600 seconds left, so it doesn't pass for a finished one.
    return std::ranges::any_of(hatchery->spwanPets.spwanPets,
                               [](const SpwanPet& nest) { return nest.SecondsLeft() <= 0; }) ||
           std::ranges::any_of(EquipmentManager::materialsInBag,
                               [](const OwnedItem& stack) { return stack->id >= kFirstEgg; });
}

/// By `CheckType`.
constexpr std::array kRules{CheckTF, CheckJN, CheckBX, CheckQD, CheckZP, CheckCW};

}  // namespace

ENGINE_COMPONENT(NPCIcon);

void NPCIcon::OnFirstFrame() {
    Invoke(&NPCIcon::StartListener, kFirstCheckDelay);
}

void NPCIcon::StartListener() {
    // Picked by position, so kRules must keep the order of CheckType.
    updateFunction = kRules.at(size_t(mtype));
    // Sign-in is checked right away; the other types wait for the next UpdateStatus from outside.
    if (mtype == CheckType::签到) UpdateStatus();
}

void NPCIcon::UpdateStatus() {
    if (updateFunction) ShowIcon(updateFunction());
}

void NPCIcon::ShowIcon(bool shown) {
    show = shown;
    // The pet character keeps its label in NPCPet, the others in NamedNPC. Without a label only
    // `show` changes.
    const Ref<Rect> bar =
        mtype == CheckType::宠物 ? Owner().Get<NPCPet>()->nemaLabel : Owner().Get<NamedNPC>()->nemaLabel;
    if (bar) bar->Owner().Child(0).Active(show);
}

}  // namespace talvor
