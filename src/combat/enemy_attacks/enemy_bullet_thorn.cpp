/*
 * Runs a row of thorns from the marker to the return to the pool. `FireAnim` sets the pace, while
 * tweens move the single thorns and switch their colliders and objects at the end of each move.
 * `gos` and `bullet` are matched by index, so each thorn needs an effect at the same place.
 */
#include "combat/enemy_attacks/enemy_bullet_thorn.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kMoveSeconds = 0.2f, kSinkGap = 0.1f;
constexpr float kSunkHeight = -2.7f;

}  // namespace

ENGINE_COMPONENT(EnemyBulletThorn);

void EnemyBulletThorn::OnReset() {
    ring->Active(false);
    for (Ref<Object> effect : bullet) effect->Active(false);
    for (Ref<BoxCollider> thorn : gos) {
        // A tween still running would pull the thorn away from the sunk height set below.
        KillTweens(thorn->Owner());
        thorn->Enabled(false);
        thorn->Owner().Active(false);
        thorn->Owner().LocalPosition(WithY(thorn->Owner().LocalPosition(), kSunkHeight));
    }
}

void EnemyBulletThorn::Fire(int64_t dam) {
    damage = dam;
    StartRoutine(&EnemyBulletThorn::FireAnim);
}

Routine EnemyBulletThorn::FireAnim() {
    ring->Active(true);
    co_await Seconds(waitTime);
    ring->Active(false);
    // One thorn starts each frame, while a rise takes 0.2 seconds, so neighbours overlap in their
    // movement.
    for (size_t i = 0; i < gos.size(); ++i) {
        Raise(i);
        co_await NextFrame();
    }
    for (size_t i = 0; i < gos.size(); ++i) {
        // The first sinks without a pause and the others follow 0.1 seconds apart; the fourth
        // starts 0.3 seconds after the first.
        if (i > 0) co_await Seconds(kSinkGap);
        Sink(i);
    }
    co_await ReBackGo(kLingerSeconds);
}

void EnemyBulletThorn::Raise(size_t index) {
    gos[index]->Owner().Active(true);
    TweenLocalPosition(gos[index]->Owner(), Axis::Y, 0, kMoveSeconds).Then([this, index] {
        // A thorn can touch something only after it has fully risen.
        gos[index]->Enabled(true);
        bullet.at(index)->Active(true);
        // Every second thorn sounds: in a row of five, those at index 1 and 3.
        if (index % 2 == 1) PlayClip();
    });
}

void EnemyBulletThorn::Sink(size_t index) {
    const Ref<BoxCollider> thorn = gos[index];
    TweenLocalPosition(thorn->Owner(), Axis::Y, kSunkHeight, kMoveSeconds).With(Ease::InQuad).Then([thorn] {
        thorn->Enabled(false);
        thorn->Owner().Active(false);
    });
}

void EnemyBulletThorn::OnContactEnter(Collider& other) {
    if (other.HasTag("Player")) {
        HurtHero();
        ShowHit(other.Position() + kUp);
    } else if (other.HasTag("Wall")) {
        ShowHit(other.Position());
    }
}

}  // namespace talvor
