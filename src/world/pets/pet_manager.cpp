/*
 * Keeps `petes` in step with the two worn slots. Init subscribes UpdatePet to slot changes and
 * runs it once for pets already worn, and the `showModel` that ActivatePet stores is applied to
 * pets built later. Separately, a finished video takes half an hour off the wait of the nest in
 * `adIndex`.
 */
#include "world/pets/pet_manager.h"

#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "world/hatchery/npc_pet.h"
#include "world/pets/pet.h"

namespace talvor {
namespace {

constexpr int kSecondsPerVideo = 1800;

}  // namespace

ENGINE_COMPONENT(PetManager);

void PetManager::Init() {
    EquipmentManager::OnPetChanged.Add(this, &PetManager::UpdatePet);
    UpdatePet();
}

void PetManager::UpdatePet() {
    Log("宠物切换");
    for (const int place : {slot::kLeftPet, slot::kRightPet}) {
        const OwnedItem& item = EquipmentManager::equipmentInClothing[place];
        const bool worn = item && item->id > item_id::kCoins;
        Ref<Pet>& pet = petes[place - slot::kLeftPet];
        // `worn` is tested before the item is read, as the slot may be empty. A pet whose icon
        // still matches stays and takes the new values below; otherwise the exchange clears the
        // entry, so that a successor is spawned.
        if (pet && !(worn && pet->Contrast(item->icon_Name))) Destroy(std::exchange(pet, nullptr)->Owner());
        if (!worn) continue;
        if (!pet) pet = Spawn("Pet/" + item->icon_Name)->Get<Pet>();
        pet->Init(*item, place == slot::kLeftPet);
        pet->Owner().Active(showModel);
    }
}

void PetManager::ActivatePet(bool show) {
    showModel = show;
    for (const Ref<Pet>& pet : petes)
        if (pet) pet->Owner().Active(show);
}

void PetManager::OnFirstFrame() {
    AdManager::_instance()->RewardVideoComplete.Add(this, &PetManager::RewardVideoComplete);
}

void PetManager::RewardVideoComplete(VideoAdEnum placement) {
    if (placement != VideoAdEnum::MINUS_SPWAN_TIME || !Owner().Active() || !petnpc) return;
    petnpc->spwanPets.spwanPets.at(adIndex).MinusTime(kSecondsPerVideo);
    petnpc->SaveMessage();
}

}  // namespace talvor
