/*
 * Chooses the model and material of the hero's body from the worn clothes. Equipping and rage
 * events both end in RagePlayer, the one place that writes the body's material.
 */
#include "combat/hero/mesh_controller.h"

#include "combat/hero/player_controller.h"
#include "engine/assets/model.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

constexpr int kPlainOutfit = 4, kPlainMaterial = 3;
constexpr int kFirstClothesVariant = 300;

}  // namespace

ENGINE_COMPONENT(MeshController);

void MeshController::OnFirstFrame() {
    EquipmentManager::OnEquipItem.Add(this, &MeshController::ChangeClothes);
    ChangeClothes(slot::kClothes);
    if (const Ref<PlayerController> hero = PlayerController::_instance)
        hero->OnRageChanged.Add(this, &MeshController::RagePlayer);
}

void MeshController::ChangeClothes(int /*part*/) {
    const OwnedItem worn = EquipmentManager::equipmentInClothing[slot::kClothes];
    const bool dressed = worn && worn->id > 9999;
    body->model = objs.at(dressed ? int(worn->quality) / 2 : kPlainOutfit);
    // Clothes 30200 of quality 5 take material 302 - 300 = 2 and, on the line above, outfit 5 / 2
    // = 2.
    curryMat = mats.at(dressed ? worn->id / 100 - kFirstClothesVariant : kPlainMaterial);
    // Keeps the rage material on when the clothes change during a rage.
    RagePlayer(rageingl);
}

void MeshController::RagePlayer(bool isRage) {
    rageingl = isRage;
    body->material = isRage ? rageMat : curryMat;
}

}  // namespace talvor
