/*
 * Turns attack events into blades, using shot counts that Init copies from the hero, so a change
 * in them counts only from the next Init, while his attack is read anew at each launch.
 * StartAttack asks TakeTurn whether the event fires; the heavy kind then fans out pooled blades at
 * once, and the other launches one child blade a frame through a routine. The light kind fires
 * side and back shots and sets off blades that it spawned beforehand. Init must come before an
 * attack, since it fills the prefab and the offsets.
 */
#include "combat/weapons/weapon.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/weapons/talvor_flier.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"

namespace talvor {
namespace {

struct KindTuning {
    float attack, distance, height, fanAngle;
};
// Indexed by int(WeaponType), so the rows must keep the order of that enum; at() in Init throws
// for a value past the last row.
constexpr std::array<KindTuning, 3> kKinds{{{0.5f, -2, 2, 10}, {1, 0, 0, 12}, {1, -0.5f, 2, 10}}};

constexpr float kFanGap = 0.6f, kRowGap = 0.86f, kReadyGap = 0.5f;
constexpr float kSideDistance = 1.2f, kBackDistance = 2;

Asset<Template> BladeTemplate(std::string_view kind, int quality) {
    return Load<Template>(fmt::format("Skill/Talvor/Talvor_{}_{}", kind, quality));
}

}  // namespace

ENGINE_COMPONENT(Weapon);
ENGINE_COMPONENT(WeaponLight);

void Weapon::Init(WeaponType type, int quality) {
    DestroyBlades();
    const PlayerController& hero = *PlayerController::_instance;
    mtype = type;
    Fsize = hero.DoubleShoot;
    Asize = hero.AngleShoot;
    Side = hero.Equi_SidesShoot;
    Backs = hero.Equi_BackShoot;
    prefab = BladeTemplate(NameOf(type), quality);

    const KindTuning& kind = kKinds.at(int(type));
    mAttack = kind.attack;
    DistanceAdd = kind.distance;
    heightAdd = kind.height;
    disang = kind.fanAngle;
    size = type == WeaponType::Light ? hero.Equi_Talvor_Size() : 1;
    if (type == WeaponType::Weight) {
        size += hero.Equi_Knife_Size();
        // Set for the heavy kind alone; WeightTalvor places its fan by it.
        playerAnim = hero.animator->Owner();
        LogError("初始化武器");
    }
    isShttted = false;
}

void Weapon::ReInit() {
    mAttack = 0;
    prefab = nullptr;
}

void Weapon::DestoryWeapon() {
    if (mtype == WeaponType::Weight) GameObjectPool::instance->Clear(prefab.Name());
    DestroyBlades();
    DestroyComponent(this);
}

void Weapon::DestroyBlades() {
    // The list is emptied before the first Destroy, and blades that are already gone are skipped.
    for (const Ref<Talvor>& blade : std::exchange(talvor, {}))
        if (blade) Destroy(blade->Owner());
}

float Weapon::GetAttack() const {
    return PlayerController::_instance->Attack() * mAttack;
}

bool Weapon::TakeTurn(int status) {
    const bool first = status <= 0;
    // The flag remembers that event 0 came: 0 and then 1 give true and false, while a lone 1 gives
    // true. Event 1 clears it for the next cycle.
    return !std::exchange(isShttted, first) || first;
}

void Weapon::StartAttack(int status) {
    // The sound goes with the second event, even when TakeTurn then refuses the volley.
    if (status > 0) SoundManager::instance()->Shoot(int(mtype));
    if (!TakeTurn(status)) return;
    if (mtype == WeaponType::Weight)
        WeightTalvor();
    else
        StartRoutine(&Weapon::CycleTalvor);
}

// The offset turns with the owner's whole rotation, but the blade takes only his heading plus yaw.
// Only CycleTalvor stores the result, so DestroyBlades does not reach the blades of other callers.
Ref<Talvor> Weapon::Launch(Asset<Template> from, float attack, Vec3 offset, float yaw) {
    const Ref<Talvor> blade = Spawn(from, Owner())->Get<Talvor>();
    blade->Init(attack, Position() + kUp * heightAdd + Owner().Rotation() * offset,
                Euler(0, Owner().EulerAngles().y + yaw, 0));
    return blade;
}

void Weapon::WeightTalvor() {
    const float ahead = DistanceAdd + (Fsize < 1 ? 1 : 0.5f);
    for (int i = 0; i < size; ++i) {
        // With three blades and a fan angle of 10, they stand at -0.6, 0 and 0.6 across and turn
        // by -10, 0 and 10 degrees.
        const Vec3 position = playerAnim->Position() + kUp * heightAdd +
                              playerAnim->Rotation() * Vec3(Spread(i, size, kFanGap), 0, ahead);
        const Quat rotation = Euler(0, playerAnim->EulerAngles().y + Spread(i, size, disang), 0);
        const Ref<Object> blade = GameObjectPool::instance->CreateObject(prefab.Name(), prefab, position, rotation);
        blade->Get<Talvor>()->Init(GetAttack(), position, rotation);
    }
}

Routine Weapon::CycleTalvor() {
    std::erase(talvor, nullptr);
    float ahead = DistanceAdd + 1;
    // The prefab is tested again after each wait, because ReInit may clear it between frames,
    // which ends the volley.
    for (int i = 0; prefab && i < size; ++i) {
        ahead += 0.2f;
        talvor.push_back(Launch(prefab, GetAttack(), kForward * ahead, 0));
        co_await NextFrame();
    }
}

void Weapon::Ready() {
    for (int i = 0; i < size; ++i)
        Launch(prefab, GetAttack(), {Spread(i, size, kReadyGap), 0, 1.5f}, Spread(i, size, 10));
}

void WeaponLight::Init(WeaponType type, int quality) {
    Weapon::Init(type, quality);
    prefab_Back = BladeTemplate("Line", quality);
    // Size 2, Fsize 1 and Asize 1 give 2 * 2 + 2 = 6. Blades kept from an earlier Init count
    // towards this, so each id equals its index in talvorL.
    const int maxSize = size * (Fsize + 1) + 2 * Asize;
    for (int id = int(talvorL.size()); id < maxSize; ++id) {
        talvorL.push_back(Spawn(prefab, Position())->Get<TalvorFlier>());
        talvorL.back()->InitBase(this, id, maxSize);
    }
}

void WeaponLight::DestoryWeapon() {
    for (const Ref<TalvorFlier>& blade : std::exchange(talvorL, {}))
        if (blade) Destroy(blade->Owner());
    // Comes last, because it destroys this component.
    Weapon::DestoryWeapon();
}

void WeaponLight::StartAttack(int status) {
    if (TakeTurn(status)) Shoot();
    SoundManager::instance()->Shoot(int(WeaponType::Light));
}

void WeaponLight::Shoot() {
    SideShoot();
    BackSoot();
    BaseShoot();
}

void WeaponLight::SideShoot() {
    // Side counts pairs: 2 gives four blades, two on each hand, 0.43 behind and before the middle.
    for (int i = 0; i < Side; ++i)
        for (float side : {1.0f, -1.0f})
            Launch(prefab_Back, PlayerMessage::Attack() * mAttack, {side * kSideDistance, 0, Spread(i, Side, kRowGap)},
                   side * 90);
}

void WeaponLight::BackSoot() {
    for (int i = 0; i < Backs; ++i)
        Launch(prefab_Back, PlayerMessage::Attack() * mAttack, {Spread(i, Backs, kRowGap), 0, -kBackDistance}, 180);
}

void WeaponLight::BaseShoot() {
    for (const Ref<TalvorFlier>& blade : talvorL) blade->Init(0, {}, {});
}

}  // namespace talvor
