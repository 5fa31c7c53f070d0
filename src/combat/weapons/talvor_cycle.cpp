/*
 * Flies the bouncing blade, whose route is chosen in Fire, not at launch. With no enemy near,
 * moveForword is set and OnFrame flies it ahead for a second, until End turns it back to the hero.
 * Otherwise the routine MoveTest owns the movement, one step of PassThrough or Circle a frame, and
 * OnFrame stays out of it until the routine sets both flags. Strike runs beside either and may
 * destroy the blade at any point of the route.
 */
#include "combat/weapons/talvor_cycle.h"

#include "combat/hero/player_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"

namespace talvor {
namespace {

constexpr float kReach = 10;
constexpr float kRouteSpeed = 16, kReturnSpeed = 19;  // Each second.
constexpr float kReached = 0.38f, kDistant = 5, kCaught = 1.5f;
constexpr float kWeakening = 0.1f, kWeakest = 0.3f;

// An entry of the route can lose its object or its tag between two frames, so it is asked again
// before each use.
bool IsEnemy(const Ref<Object>& object) {
    return object && object->HasTag("Enemy");
}

std::vector<Ref<Object>> EnemiesNear(Vec3 centre) {
    std::vector<Ref<Object>> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, kReach, LayerBit("Enemy")))
        if (collider->HasTag("Enemy")) found.push_back(collider->Owner());
    return found;
}

/// Where the blade leaves the hero and comes back to him. It flies at that height.
Vec3 HeroHand() {
    return PlayerController::_instance->Position() + kUp * 2.0f;
}

}  // namespace

ENGINE_COMPONENT(TalvorCycle);

void TalvorCycle::Init(float power, Vec3 pos, Quat rota) {
    Appear(power, pos, rota, 0.35f, 0.35f);
    back = false;
    bounce = PlayerController::_instance->Equi_Bounce_Enemy();
    Invoke(&TalvorCycle::Fire, 0.3f);
}

std::vector<Ref<Object>> TalvorCycle::RaySpheres() const {
    const Ref<Object> target = PlayerController::_instance->targetEnemy;
    return EnemiesNear(target ? target->Position() : Position());
}

Ref<Object> TalvorCycle::RaySphere(Ref<Object> other) const {
    const std::vector<Ref<Object>> near = EnemiesNear(Position());
    if (near.empty()) return {};
    const size_t pick = Random::Range(0, int(near.size()));
    // If the pick is `other`, the next entry is taken, round the end: of three, pick 2 becomes (2
    // + 1) % 3 = 0. With a single entry this comes back to `other` itself.
    return near[near[pick] == other ? (pick + 1) % near.size() : pick];
}

void TalvorCycle::Fire() {
    Release(1);
    enemis = RaySpheres();
    moveForword = enemis.empty();
    if (moveForword)
        Invoke(&TalvorCycle::End, 1);
    else
        StartRoutine(&TalvorCycle::MoveTest);
}

void TalvorCycle::OnFrame() {
    if (!moveForword || Held()) return;
    if (!back)
        Advance();
    else if (Distance(Position(), HeroHand()) < kCaught)
        Destroy(Owner());
    else
        FlyAt(HeroHand(), kReturnSpeed);
}

void TalvorCycle::Pax(const Object& target) {
    std::ranges::stable_sort(enemis, {},
                             [&](const Ref<Object>& enemy) { return Distance(enemy->Position(), target.Position()); });
}

Routine TalvorCycle::MoveTest() {
    if (const Ref<Object> target = PlayerController::_instance->targetEnemy; target && enemis.size() > 1) Pax(*target);
    // The size is read anew each time because Circle removes entries; once one is left,
    // PassThrough takes over. A held frame makes no step but keeps the route.
    for (moveindex = 0; moveindex < enemis.size(); co_await NextFrame())
        if (!Held() && !(enemis.size() == 1 ? PassThrough() : Circle())) break;
    moveForword = back = true;
}

bool TalvorCycle::PassThrough() {
    if (!IsEnemy(enemis.front())) return false;
    // Aiming 2 units past the enemy, along the blade's heading, carries it through instead of
    // stopping it there. Within 1 unit of that point the index becomes 1, which ends a route of
    // one.
    const Vec3 beyond = WithY(enemis.front()->Position() + Owner().Forward() * 2.0f, HeroHand().y);
    if (Distance(Position(), beyond) < 1) ++moveindex;
    FlyAt(beyond, kRouteSpeed);
    return true;
}

bool TalvorCycle::Circle() {
    const auto dropFallen = [this] {
        // The bound matters after an erase: dropping the third of three leaves index 2 and size 2,
        // and MoveTest then ends the route.
        const bool fallen = moveindex < enemis.size() && !IsEnemy(enemis[moveindex]);
        if (fallen) enemis.erase(enemis.begin() + std::ptrdiff_t(moveindex));
        return fallen;
    };
    if (dropFallen()) return true;

    const Vec3 point = WithY(enemis[moveindex]->Position(), HeroHand().y);
    const float distance = Distance(Position(), point);
    if (distance > kDistant) {
        Owner().LookAt(point);
        catchUp_ += Clock::Delta();
        // The share of the remaining way grows with the time spent: at 0.02 seconds a frame and a
        // timeLenght of 0.5 it is 0.04, then 0.08, and so on. It must restart from 0 for the next
        // enemy, or the blade would leap at it.
        Position(Lerp(Position(), point, catchUp_ / timeLenght));
    } else if (distance >= kReached) {
        FlyAt(point, kRouteSpeed);
    } else {
        moveindex = (moveindex + 1) % enemis.size();
        while (dropFallen()) {
        }
        catchUp_ = 0;
    }
    return true;
}

void TalvorCycle::FlyAt(Vec3 point, float unitsPerSecond) {
    Owner().LookAt(point);
    // MoveTowards does not pass the point, so even a long frame cannot carry the blade over it.
    Position(MoveTowards(Position(), point, unitsPerSecond * Clock::Delta()));
}

void TalvorCycle::Strike(Object& enemy, ITakeDamage& td) {
    BladeHit(td, GetAttack(td));
    ShowHit(enemy, 2);
    SoundManager::instance()->HitCycle();
    // Lowered after the damage is done, so the first three hits have shares of 1, 0.9 and 0.8.
    if (minus > kWeakest) minus -= kWeakening;
    if (--bounce < 0) Destroy(Owner());
}

}  // namespace talvor
