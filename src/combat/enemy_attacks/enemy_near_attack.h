#pragma once

#include "combat/enemy_attacks/enemy_attack.h"
#include "engine/anim/curve.h"

namespace engine {
class Particles;
struct Material;
}  // namespace engine

namespace talvor {

/// A blow straight ahead, a leap onto the place where the hero stood, or a charge through it. Only the blow does damage
/// of its own: a leap and a charge hurt by the enemy's touch.
class EnemyNearAttack : public EnemyAttack {
public:
    ENGINE_NESTED_ENUM(AttackPattern, jump, shock, def);

    void Fire(int64_t dam, float waitTime) override;
    void Stop() override;
    void OnLateFrame() override;

    AttackPattern attackType = AttackPattern::def;
    Curve curve;  ///< A leap's height, as a share of `addHeight`.
    float addHeight = 5;
    bool buildRedPanel = false;  ///< Warns with a panel on the ground ahead.
    Vec3 redSize{2.7f, 26, 1};
    Asset<Material> redMaterial;
    // All optional.
    Ref<Particles> ps;    ///< Plays during a charge.
    Ref<Object> landing;  ///< Marks where a leap will end.
    Ref<Object> impact;   ///< Plays as a blow or a leap lands.
    FIELDS(attackType, curve, addHeight, buildRedPanel, redSize, redMaterial, ps, landing, impact);

private:
    void OnDisable() override { HideWarnings(); }
    void OnDestroy() override { Destroy(redPanel); }
    void ShowRedPanel();
    void HideWarnings();

    Routine Attack(int64_t attack, float waitTimer);
    void Strike(int64_t attack);
    Routine Leap();
    Routine Charge();

    Vec3 targetPos;
    float attack_Distance = 4;
    Ref<Object> redPanel;
};

}  // namespace talvor
