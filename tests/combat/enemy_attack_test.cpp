/*
 * Stages single enemies in the emptied arena and reads the hero's hit points and the state of the
 * shots. The duels check that each weapon hurts a hero who stands still and misses one who steps
 * aside. The other tests follow shots through the pool: while they wait for launch, in flight, and
 * after their shooter's death.
 */
#include "combat/enemy_attacks/enemy_attack.h"
#include "combat/enemy_attacks/enemy_bullet.h"
#include "engine/physics/collider.h"
#include "tests/combat/arena_test.h"

namespace talvor {
namespace {

struct Duel {
    // Compared with the name of the weapon that the staged enemy really carries, and used as the
    // name of the test.
    const char* weapon;
    int enemy;
    EnemyType rank;
    float sidestepSeconds;  ///< A fan is dodged into a gap, not across it.
};

constexpr EnemyType kDef = EnemyType::def, kBoss = EnemyType::boss;
constexpr Duel kDuels[] = {
    {"Near_1", 1005, kDef, 0.8f},   {"Near_2", 1010, kBoss, 0.8f},  {"Near_3", 1004, kDef, 0.5f},
    {"Near_4", 1006, kDef, 0.8f},   {"Near_5", 1001, kDef, 0.5f},   {"Remote_1", 1008, kDef, 0.6f},
    {"Remote_2", 1021, kDef, 0.4f}, {"Remote_3", 1013, kDef, 1.6f}, {"Remote_4", 1003, kDef, 0.8f},
    {"Remote_5", 1002, kDef, 0.6f}, {"Remote_6", 1022, kDef, 0.8f}, {"Remote_7", 1000, kDef, 0.6f},
    {"Remote_8", 1007, kDef, 0.6f}, {"Remote_9", 1018, kDef, 0.6f}, {"Remote_10", 1009, kDef, 0.8f},
    {"Boss_1", 1025, kBoss, 0.65f}, {"Boss_2", 1029, kBoss, 0.7f},  {"Boss_3", 1016, kBoss, 1.5f},
    {"Boss_4", 1027, kBoss, 0.5f},  {"Boss_5", 1028, kBoss, 0.65f}};

// The hero stands still for this long after the attack has been let go, before he steps aside.
constexpr float kReactionSeconds = 0.2f;

class EnemyAttackTest : public ArenaTest, public testing::WithParamInterface<Duel> {
protected:
    /// Lets a new enemy begin one attack, and no more. Returns the hit points that it costs the hero.
    int64_t OneAttack(float sidestepSeconds) {
        const Duel& duel = GetParam();
        Drive().Place(Centre());
        // Stands 0.4 inside its own attack distance, so it can strike without walking up first.
        const Ref<EnemySpwaner> point =
            Stage(duel.enemy, EnemyManager::GetEnemyByID(duel.enemy)->attack_Distance - 0.4f, duel.rank);
        const Ref<Enemy> enemy = point->enemy;
        EXPECT_EQ(enemy->weapon->Owner().Name(), std::string(duel.weapon) + "(Clone)");
        const int64_t before = Hero().curryHp;

        EXPECT_TRUE(WaitUntil([&] { return enemy->mStatus == Enemy::enemyStatus::attack; }, 2));
        // Lets the attack get under way: 0.35 s for common enemies, and for a boss all but the
        // last 0.75 s of its AttackTime, so 1.25 s of 2.
        Wait((enemy->isBoss ? enemy->AttackTime - 0.8f : 0.3f) + 0.05f);
        // A disabled enemy begins no second attack, so the loss measured below comes from this one
        // alone.
        enemy->Enabled(false);
        Wait(kReactionSeconds);
        if (sidestepSeconds > 0) Walk({1, 0}, sidestepSeconds);
        Wait(4.5f);

        point->DestoryEnemy();
        Wait(0.1f);
        // The body goes back to the pool and may serve again, so it must not stay disabled.
        enemy->Enabled(true);
        return before - Hero().curryHp;
    }
};

TEST_P(EnemyAttackTest, HurtsAHeroWhoStandsStillAndMissesOneWhoStepsAway) {
    EnterArena();
    EXPECT_GT(OneAttack(0), 0);
    EXPECT_EQ(OneAttack(GetParam().sidestepSeconds), 0);
}

INSTANTIATE_TEST_SUITE_P(Weapons, EnemyAttackTest, testing::ValuesIn(kDuels),
                         [](const auto& info) { return std::string(info.param.weapon); });

using EnemyShotTest = ArenaTest;

TEST_F(EnemyShotTest, ShotsThatAreLaidOutWaitForTheirLaunchAndGoWithTheirShooter) {
    EnterArena();
    const Ref<Enemy> plant = Stage(1009, 7)->enemy;
    const auto laidOut = [&]() -> Ref<EnemyBullet> {
        // A shot that is laid out has its collider off and lies within 3 of the plant; one in
        // flight does not count.
        for (Ref<EnemyBullet> shot : SceneRoot().GetAllInChildren<EnemyBullet>())
            if (!shot->Get<Collider>()->Enabled() && Distance(shot->Position(), plant->Position()) < 3) return shot;
        return {};
    };
    // The hero's first loss shows that the first volley has been fired.
    ASSERT_TRUE(WaitUntil([] { return Hero().curryHp < Hero().maxHP; }, 4));

    // The first of the second volley comes from the pool, and has flown before.
    ASSERT_TRUE(WaitUntil([&] { return bool(laidOut()); }, 5));
    const Ref<EnemyBullet> shot = laidOut();
    const Vec3 place = shot->Position();
    Wait(0.1f);
    EXPECT_EQ(shot->Position(), place);

    plant->SecKill();
    Wait(0.1f);
    EXPECT_FALSE(laidOut());
}

TEST_F(EnemyShotTest, ADeathLeavesTheShotsOfItsKindInFlightAndTheLastOneTakesThemAlong) {
    EnterArena();
    GMLevelPanel::invincible = true;
    const Ref<Enemy> shooter = Stage(1002, 14)->enemy, other = Stage(1002, -14)->enemy;
    const auto inFlight = []() -> Ref<EnemyBullet> {
        for (Ref<EnemyBullet> shot : SceneRoot().GetAllInChildren<EnemyBullet>())
            if (shot->Owner().ActiveInScene()) return shot;
        return {};
    };
    // 6 from the northern shooter and 22 from the southern one, so that the shot comes from the
    // one that dies last.
    Drive().Place(Centre() + kForward * 8.0f);
    ASSERT_TRUE(WaitUntil([&] { return bool(inFlight()); }, 8));
    const Ref<EnemyBullet> shot = inFlight();
    Drive().Place(Centre() + Vec3(12, 0, -4));  // out of its way, and of the next room with shooters of this kind

    // The body goes back to the pool 3 s after the death, and its weapon with it.
    other->SecKill();
    Wait(3.5f);
    // Asks first whether the shot still exists, as a reference to a destroyed object is empty.
    EXPECT_TRUE(shot && shot->Owner().ActiveInScene());

    shooter->SecKill();
    Wait(3.5f);
    // The shot must be destroyed, not merely switched off.
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace talvor
