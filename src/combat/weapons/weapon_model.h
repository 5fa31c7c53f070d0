#pragma once

#include "core/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "items/store/item_types.h"

namespace talvor {

/// The heavy or the bouncing weapon as it floats beside the hero between throws. For a throw the heavy one jumps into
/// his hand and the bouncing one vanishes.
class WeaponModel : public Behaviour {
public:
    WeaponType mtype = WeaponType::Weight;
    Ref<MeshRenderer> model, model2;  ///< The second may be empty.
    Vec3 offsetHeight{0, 1.8f, 0};
    float distance = 0;  ///< Ahead of the hero.
    float fllowSpeed = 5;
    float dropDownRange = 1;  ///< The height of its bobbing.
    FIELDS(mtype, model, model2, offsetHeight, distance, fllowSpeed, dropDownRange);

    /// `hand` is where the hero holds the heavy kind.
    void InitWeight(Asset<Model> blade, Asset<Material> material, Ref<Object> hand = {});
    /// The attack event: 0 is the throw and 1 its end. A repeat does nothing.
    void Attack(int index);
    void Clean() { Destroy(model->Owner()); }

    void OnFrame() override;
    void OnLateFrame() override;

private:
    void LeaveHand();

    Ref<Object> target, root;
    bool fllow = false;
    int last = -1;
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace talvor
