#include "world/pets/pet_manager.h"

#include "shop/ads/ad_manager.h"
#include "world/hatchery/npc_pet.h"

namespace talvor {
namespace {

constexpr int kSecondsPerVideo = 1800;

}  // namespace

ENGINE_COMPONENT(PetManager);

void PetManager::OnFirstFrame() {
    AdManager::_instance()->RewardVideoComplete.Add(this, &PetManager::RewardVideoComplete);
}

void PetManager::RewardVideoComplete(VideoAdEnum placement) {
    if (placement != VideoAdEnum::MINUS_SPWAN_TIME || !Owner().Active() || !petnpc) return;
    petnpc->spwanPets.spwanPets.at(adIndex).MinusTime(kSecondsPerVideo);
    petnpc->SaveMessage();
}

}  // namespace talvor
