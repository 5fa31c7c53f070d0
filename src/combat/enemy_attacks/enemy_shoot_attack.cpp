/*
 * Lays out fans of pooled projectiles and then launches them. `Fire` either starts one `Volley`
 * directly or runs `Warn`, which draws the lines and starts a volley after each timer. Volleys are
 * routines of their own and may overlap, so they share `laidOut_`, the list of projectiles that
 * still wait. `Stop` returns those to the pool, while launched ones fly on.
 */
#include "combat/enemy_attacks/enemy_shoot_attack.h"

#include "combat/enemy_attacks/enemy_bullet.h"
#include "engine/render/ribbons.h"

namespace talvor {
namespace {

constexpr float kLineLength = 15;
constexpr float kHasteSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(EnemyShootAttack);

void EnemyShootAttack::Init(const std::string& path, float h, float d) {
    if (!NamesProjectile(path)) return;
    addHeight = h;
    distance = d;
    bulletPrefab = Load<Template>(path);
    Throws(bulletPrefab);
    // Both flags are taken from names here and replace the values set in the fields, but a path
    // too short to name a projectile leaves them alone.
    waitLong = bulletPrefab->Name().find("_Ci_") != std::string::npos;
    minusTime = Owner().Name().find("8") != std::string::npos;
}

void EnemyShootAttack::Fire(int64_t dam, float waitTime) {
    Stop();
    attack = dam;
    // A `waitTime` of 2 becomes 1.5 with `minusTime`, and 0 with `waitLong`.
    waitTmer = waitLong ? 0 : waitTime - (minusTime ? kHasteSeconds : 0);
    // A lone timer of 0 means no separate warning phase: `Volley` does the waiting itself, with
    // `gather` showing.
    if (waitLong || timers == std::vector{0.0f}) {
        StartRoutine(&EnemyShootAttack::Volley);
    } else {
        timers.at(0) = waitTmer;
        StartRoutine(&EnemyShootAttack::Warn);
    }
}

void EnemyShootAttack::Stop() {
    StopRoutines();
    ClearLines();
    if (gather) gather->Active(false);
    for (Ref<EnemyBullet> bullet : std::exchange(laidOut_, {}))
        if (bullet) GameObjectPool::instance->CollectObject(bullet->Owner());
}

Routine EnemyShootAttack::Warn() {
    for (size_t volley = 0; volley < timers.size(); ++volley) {
        for (float t = 0; t < timers[volley]; t += Clock::Delta()) {
            if (_Line) DrawLines();
            co_await NextFrame();
        }
        ClearLines();
        // Started without awaiting it, so the next warning begins at once. Timers of 2 and 1 start
        // volleys after about two and three seconds.
        StartRoutine(&EnemyShootAttack::Volley);
    }
}

void EnemyShootAttack::DrawLines() {
    // Lines are copied once and kept; between warnings they are merely emptied of points.
    while (int(lines_.size()) < size) {
        const Ref<Object> copy = Copy(LinePrefab->Owner(), Owner());
        copy->Name(fmt::format("Liner_{}", lines_.size()));
        lines_.push_back(copy->Get<Line>());
        lines_.back()->width = lineWidth;
    }
    const Vec3 start = Position() + kUp * kMarkerLift;
    // Five lines at a spacing of 10 degrees point to -20, -10, 0, 10 and 20 degrees.
    for (int i = 0; i < size; ++i)
        lines_[i]->points = {start, start + Turned(Owner().Forward(), angleSpace * Offset(i)) * kLineLength};
}

void EnemyShootAttack::ClearLines() {
    for (Ref<Line> line : lines_) line->points.clear();
}

Routine EnemyShootAttack::Volley() {
    Replay(gather);
    co_await Seconds(waitTmer);
    if (gather) gather->Active(false);

    // Aim and origin are fixed for the whole volley, so an enemy that turns while projectiles are
    // laid out does not bend the fan.
    const Quat aim = angleByWord ? Quat() : Owner().Rotation();
    const Vec3 origin = Position() + aim * kForward * distance + kUp * addHeight;
    // This volley's own list, since `laidOut_` may also hold projectiles of another.
    std::vector<Ref<EnemyBullet>> bullets;
    for (int i = 0; i < size; ++i) {
        const Quat heading = Euler(0, angleSpace * Offset(i), 0) * aim;
        // Five projectiles at the default spacing of 0.5 stand from -1 to 1 sideways.
        const Vec3 aside = buildTimer > 0 ? Owner().Right() * (disSpace * Offset(i)) : kZero;
        bullets.push_back(
            TakeProjectile(bulletPrefab, origin + heading * kForward + aside, heading)->Get<EnemyBullet>());
        laidOut_.push_back(bullets.back());
        if (buildTimer > 0) co_await Seconds(buildTimer);
    }
    for (Ref<EnemyBullet> bullet : bullets) {
        if (shotTimer > 0) co_await Seconds(shotTimer);
        // Off the shared list before its launch, or a later `Stop` would collect it in flight.
        std::erase(laidOut_, bullet);
        if (bullet) bullet->Fire(attack);
    }
}

}  // namespace talvor
