/*
 * Switches on the child named after the worn pet's icon and switches the others off, at creation
 * and after each pet change; an empty slot hides them all.
 */
#include "items/screens/pet_figure.h"

#include "items/store/equipment_manager.h"

namespace talvor {

ENGINE_COMPONENT(PetFigure);

void PetFigure::OnCreate() {
    EquipmentManager::OnPetChanged.Add(this, &PetFigure::Show);
    Show();
}

void PetFigure::Show() {
    const OwnedItem& pet = EquipmentManager::equipmentInClothing.at(slot);
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& figure = Owner().Child(i);
        figure.Active(pet && pet->icon_Name == figure.Name());
    }
}

}  // namespace talvor
