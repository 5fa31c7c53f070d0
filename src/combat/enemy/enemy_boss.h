#pragma once

#include "combat/enemy/enemy.h"

namespace engine {
struct Material;
}

namespace talvor {

/// An elite or a boss. It winds its weapon up ahead of the blow, stands fast while it strikes, and is not drawn into a
/// chase by a hit.
class EnemyBoss : public Enemy {
public:
    void OnReset() override;
    void SetModel(Asset<Template> model) override;
    using Enemy::InitEnemy;
    void InitEnemy(const EnemyMessage& msg) override;
    void TakeDamage(int hit, bool crit) override;
    void DieBoss();

    Asset<Material> bodyMaterial;  ///< Sets it apart from the common run of its kind.
    FIELDS(bodyMaterial);

private:
    void AttackFunc() override;
    void back();
    void ShowLife();
    void OnSkillEnd();

    bool attacking = false;
};

}  // namespace talvor
