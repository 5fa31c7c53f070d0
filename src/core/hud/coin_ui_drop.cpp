/*
 * Spawns icons one after another under the shower's object, where each runs its own `CoinAnim`
 * routine. That routine ends with the coin sound and destroys the icon, so the shower keeps no
 * list of them.
 */
#include "core/hud/coin_ui_drop.h"

#include "core/sound/sound_manager.h"

namespace talvor {
namespace {

constexpr int kHighest = 50;
constexpr float kSecondsBetweenIcons = 0.05f, kDropSpeed = 2, kRestSeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(CoinUIDrop);

void CoinUIDrop::AddCoin(int size) {
    StartRoutine(&CoinUIDrop::buildCoin, size);
}

void CoinUIDrop::AddGem(int size) {
    StartRoutine(&CoinUIDrop::buildGem, size);
}

void CoinUIDrop::AddExp(int size) {
    StartRoutine(&CoinUIDrop::buildExp, size);
}

// A `size` of zero or less spawns nothing; 20 icons take about 20 * 0.05 = 1 second to appear.
Routine CoinUIDrop::Build(int size, Asset<Template> icon, Ref<Object> target, Scatter scatter) {
    for (; size > 0; --size) {
        const int dx = Random::Range(-scatter.sideways, scatter.sideways);
        const int dy = Random::Range(scatter.lowest, kHighest);
        const Ref<Object> made = Spawn(icon, Owner());
        made->Position(Position() + Vec3(dx, dy, 0));
        made->Get<CoinAnim>()->Shot(target, Position().y);
        co_await RealSeconds(kSecondsBetweenIcons);
    }
}

ENGINE_COMPONENT(CoinAnim);

Routine CoinAnim::Anim(Ref<Object> target, float y) {
    const Vec3 rest = WithY(Position(), y);
    for (float t = 0; t < 1;) {
        t += kDropSpeed * Clock::RealDelta();
        // The lerp starts from the current position, so the fall is not linear: t = 0.1 leaves 0.9
        // of the height, then t = 0.2 leaves 0.72.
        Position(Lerp(Position(), rest, t));
        co_await NextFrame();
    }
    co_await RealSeconds(kRestSeconds);
    // A target that vanishes ends the flight early, yet the sound and the cleanup still follow.
    for (float t = 0; t < 1 && target;) {
        t += speed * Clock::RealDelta();
        Position(Lerp(rest, target->Position(), t));
        co_await NextFrame();
    }
    SoundManager::instance()->AddCoin();
    Destroy(Owner());
}

}  // namespace talvor
