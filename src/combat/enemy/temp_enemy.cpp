/*
 * Gives an enemy fixed starting values, lets its distance decide whether it appears or is tagged
 * as finished, and ends it with a coin drop.
 */
#include "combat/enemy/temp_enemy.h"

#include "combat/loot/drop_item.h"
#include "core/bars/bar_manager.h"

namespace talvor {
namespace {

constexpr int kAttack = 8;
constexpr int kFullLife = 500, kLifeLeft = 200;
constexpr int kCoins = 10;
constexpr float kTargetDistance = 32;

}  // namespace

ENGINE_COMPONENT(TempEnemy);

void TempEnemy::InitEnemy(int newLevel, Ref<EnemySpwaner> spwaner, int coins, int gems, int stone, bool isSplite) {
    Enemy::InitEnemy(newLevel, spwaner, coins, gems, stone, isSplite);
    Attack = kAttack;
    startpos = Position();
    FindHero(FindObject("Player"));
    InitBar(false, 0);
    // Written after the base set-up, so these values hold whatever the level, and before the bar
    // is refreshed.
    hp = kFullLife;
    curryHP = kLifeLeft;
    if (bar) bar->UpdateBar(LifeLeft());
}

void TempEnemy::UpdatePresence() {
    if (distance <= kTargetDistance)
        Appear();
    else if (Owner().HasTag("Enemy"))
        Owner().Tag("Finish");
}

void TempEnemy::Die() {
    // A second call must not drop another pile or raise the event again.
    if (isDie) return;
    Collapse();
    Destroy(Owner(), kBodySeconds);
    action_Die();
    DropPile("Drop/Coin", WithY(Position(), 0))->Init(kCoins);
}

}  // namespace talvor
