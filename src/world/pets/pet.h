#pragma once

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace engine {
class Animator;
class Particles;
class Renderer;
struct Sound;
}  // namespace engine

namespace talvor {

struct Equipment;
class Radar;

/// A worn pet. It keeps to the hero's side and attacks what its radar finds: with volleys when it has a `bullet`, and
/// otherwise at close quarters. Its item gives it its strength, and the item's quality its volley size and its glow.
class Pet : public Behaviour {
public:
    enum class PetStatus { idle, run, attack, fllow };

    Ref<Animator> animator;
    Ref<Renderer> meshRenderer;
    Ref<Radar> radar;
    float fllowDistance = 5, maxDistance = 15, attackDistance = 10, movespeed = 0;
    std::string animName;  ///< The animator's attack state.
    float animSpeed = 1;
    float waitTimer = 0;  ///< From the start of that animation to the volley.
    Asset<Template> bullet;
    Asset<Template> specialBullet;  ///< Takes the place of `bullet` in every third volley.
    Ref<Object> firePoint;
    Ref<Particles> fire_Ps;
    Asset<Sound> audioClip;
    bool playSoundOnShoot = false;
    Asset<Template> fx_hit;  ///< Of a blow at close quarters.
    Ref<Object> fx_Root;
    std::string fx_Name = "Pet_1_FX_";  ///< With the quality, it names the template of the glow.
    FIELDS(animator, meshRenderer, radar, fllowDistance, maxDistance, attackDistance, movespeed, animName, animSpeed,
           waitTimer, bullet, specialBullet, firePoint, fire_Ps, audioClip, playSoundOnShoot, fx_hit, fx_Root, fx_Name);

    PetStatus mStatus = PetStatus::idle;
    std::string iconName;
    int attack = 0, bulletSize = 1;
    float attackSpeed = 1, crit = 0, critDamage = 0;
    Ref<Object> enemy, fx_Obj;

    /// Takes the item's values and stands beside the hero, on that side.
    void Init(const Equipment& msg, bool onLeft);
    /// Finds its place beside the hero as he faces now.
    void UpdatePos();
    bool Contrast(std::string_view icon) const { return iconName.find(icon) != std::string::npos; }
    void HitAnimEvent();

    void OnStep() override;
    void OnMessage(Message& message) override;

private:
    void ShowQuality(EquipmentQuality quality);
    void UpdateStatus();
    void Idle();
    void Fight();
    void Follow();
    void Face(Vec3 point);
    void RunTowards(Vec3 point, float speed);
    Routine Attack();

    PetStatus lastStatus = PetStatus::idle;
    Ref<Object> player;
    bool left = false;
    Vec3 idlePos;        ///< From the hero.
    float distance = 0;  ///< To the hero.
    float attackTimer = 0;
    int volleys_ = 0;
};

}  // namespace talvor
