/*
 * Moves three independent kinds of attacker. DefAttack is aimed once by Shot, flies until it is
 * near its target, then bursts and destroys itself. ThunderTalvor gets its place in a ring from
 * Init, follows the hero late in each frame and strikes on contact. The class parabola goes round
 * a cycle of states, from Orbit to Dash to Return and back to Orbit.
 */
#include "combat/skills/other_attacks.h"

#include "combat/enemy/take_damage.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "core/pool/game_object_pool.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"

namespace talvor {
namespace {

constexpr float kImpactSeconds = 3;
constexpr float kArrival = 0.5f, kBlastRadius = 5, kKnockBack = 2.5f;

// LookRotation points the forward axis along the direction; the quarter turn back brings the right
// axis there instead, for models whose tip lies along it.
void PointRightAxis(Object& object, Vec3 direction) {
    object.Rotation(LookRotation(direction) * Euler(0, -90, 0));
}

// Does nothing to an object without ITakeDamage, so callers need not check.
void Hurt(const Object& enemy, float damage) {
    if (const Ref<ITakeDamage> body = enemy.Get<ITakeDamage>()) body->TakeDamage(ToInt(damage), false);
}

}  // namespace

ENGINE_COMPONENT(DefAttack);
ENGINE_COMPONENT(ThunderTalvor);
ENGINE_COMPONENT(parabola);

void DefAttack::Shot(Ref<Object> trans, bool back, bool group, int dam) {
    target = trans;
    hitBack = back;
    grounHurt = group;
    damage = float(dam);
    // The aim is one unit above the target's position, the same point that OnFrame measures to. A
    // line shot is not aimed again, so it must get its direction here; the target must not be
    // null.
    Owner().LookAt(target->Position() + kUp);
    SoundManager::instance()->Shoot(int(WeaponType::Weight));
}

void DefAttack::OnFrame() {
    if (!target) {
        // Without a target it flies straight on, and halts once it is below height 0.
        if (Position().y < 0) speed = 0;
    } else if (type == FlyType::curve) {
        return Steer();
    } else if (Distance(Position(), target->Position() + kUp) <= kArrival) {
        return Burst();
    }
    Owner().Translate(kForward * (speed * Clock::Delta()));
}

void DefAttack::Steer() {
    timer += Clock::Delta();
    // The timer is not reset: it flies straight for the first 0.2 seconds, then steers in every
    // frame.
    if (timer >= 0.2f) {
        const Vec3 way = target->Position() - Position();
        // This projectile flies along its own up axis, so the extra 90 degrees tip that axis on to
        // the way to the target.
        const Quat headOn = LookRotation(way) * Euler(90, 0, 0);
        Owner().Rotation(Slerp(Owner().Rotation(), headOn, 0.5f / Length(Vec2(way))));
    }
    Owner().Translate(kUp * (speed * Clock::Delta()));
}

void DefAttack::Burst() {
    GameObjectPool::instance->ShowFor(kImpactSeconds, grounHurt ? fx : fx_d, Position());
    objects = GameManager::instance->GetEnemy(Position(), kBlastRadius);
    Hurt(*target, damage);
    for (const Ref<Object>& enemy : objects) {
        // The target has already taken the full damage, so it is left out here. With a damage of
        // 10, it loses 10 and each of the others 5.
        if (grounHurt && enemy != target) Hurt(*enemy, damage / 2);
        // Each is pushed against its own facing, not away from the impact. The facing is flattened
        // first, so nobody is pushed up or down.
        if (hitBack) enemy->Position(enemy->Position() - Normalized(WithY(enemy->Forward(), 0)) * kKnockBack);
    }
    SoundManager::instance()->HitEnemy(1);
    target = nullptr;
    Destroy(Owner());
}

void ThunderTalvor::Init(int index, int max, float range) {
    rindex = index;
    canAttack = true;
    UpdateSize(max, range);
}

void ThunderTalvor::UpdateSize(int size, float range) {
    maxSize = size;
    // Spreads the blades evenly: blade 1 of 4 starts at a quarter turn. When the number changes,
    // each blade needs this call with the same size, which must be above 0.
    defProg = progress = 2 * kPi / float(size) * float(rindex);
    radius = range;
}

void ThunderTalvor::OnLateFrame() {
    const Vec3 centre = PlayerController::_instance->Position() + kUp;
    // The angle comes from the common clock plus the blade's own offset, so the blades keep their
    // spacing whenever each was made. At 2 radians a second a round takes about 3.1 seconds.
    progress = Clock::Time() * rotatrSpeed + defProg;
    const Vec3 place = centre + Vec3(std::cos(progress), 0, std::sin(progress)) * radius;
    Position(Lerp(Position(), place, Clock::Delta() * movespeed));
    PointRightAxis(Owner(), Position() - centre);
}

void ThunderTalvor::OnContactEnter(Collider& other) {
    if (!other.HasTag("Enemy") || !canAttack || PlayerController::_instance->isdie) return;
    // One strike per coolingTimer, however many enemies it touches meanwhile.
    canAttack = false;
    GameObjectPool::instance->ShowFor(kImpactSeconds, fx, Position());
    SoundManager::instance()->MagicHit();
    Hurt(other.Owner(), 2 * PlayerMessage::Attack());
    Invoke(&ThunderTalvor::Cooling, coolingTimer);
}

void parabola::OnFirstFrame() {
    // Already above the default attackCoolTimer of 0.5, so the first dash need not wait.
    cooltimer = 3;
    distance = Random::Range(1.0f, 3.1f);
    // The closer the orbit, the faster: 300 degrees a second at distance 1, but 90 at 3.1.
    step = (4 - distance) * 100;
    dir = Position() - target->Position();
}

void parabola::OnFrame() {
    switch (status) {
        case Status::Orbit: return Orbit();
        case Status::Dash:
            if (Distance(Position(), enemy->Position()) < 0.2f) status = Status::Return;
            return FlyAt(enemy->Position());
        case Status::Return:
            if (Distance(Position(), target->Position()) > 1) return FlyAt(target->Position());
            status = Status::Orbit;
    }
}

void parabola::Orbit() {
    const Vec3 centre = target->Position();
    // The wait for a dash grows only while the enemy is near the target and the escort is on the
    // far z side of the centre; otherwise it keeps its value.
    if (Distance(centre, enemy->Position()) < attackdistance && Position().z > centre.z) {
        cooltimer += Clock::Delta();
        if (cooltimer > attackCoolTimer) {
            cooltimer = 0;
            status = Status::Dash;
            return;
        }
    }
    // Eases towards the circle along the last bearing, then turns about the centre. The bearing
    // must be taken again after the turn, or the next frame would pull the escort back to the old
    // one.
    Position(Lerp(Position(), centre + Normalized(dir) * distance, Clock::Delta() * backSpeed));
    Owner().RotateAround(centre, target->Up(), step * Clock::Delta());
    dir = Position() - centre;
    Owner().LookAt(centre);
    PointRightAxis(Owner().Child(1), -dir);
}

void parabola::FlyAt(Vec3 point) {
    Owner().LookAt(point);
    PointRightAxis(Owner().Child(1), Owner().Right());
    Position(MoveTowards(Position(), point, attackSpeed * Clock::Delta()));
}

}  // namespace talvor
