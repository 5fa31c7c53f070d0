/*
 * Plays scripted fights against spawned enemies in the running game and checks how they rouse,
 * die, come back and carry debuffs. Most tests enter an arena and take an enemy from a staged
 * spawn point; the two countdown tests start ordinary play and travel to room 17 instead. Game
 * time moves on between the steps, and many waits end just before or just after a timer should run
 * out. Changing one wait therefore shifts the checks after it.
 */
#include "combat/enemy/temp_enemy.h"
#include "combat/hero/player_message.h"
#include "combat/loot/drop_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/anim/animator.h"
#include "engine/text/world_text.h"
#include "tests/combat/arena_test.h"
#include "world/story/dialog_box.h"

namespace talvor {
namespace {

using Status = Enemy::enemyStatus;
constexpr int kOrc = 1001, kGolemBoss = 1029;

class EnemyTest : public ArenaTest {
protected:
    /// The boss's point of room 17, once the hero has come to that room.
    EnemySpwaner& VisitBoss() {
        // Turned off before the hero arrives, so that his own attacks do not get ahead of the
        // damage a test deals.
        GMLevelPanel::autoAttck = false;
        Wait(1);
        // He stops 19 units short of the room's centre, and the second after it gives the room
        // time to fill its point.
        Drive().Place(Room(17).Position() - kForward * 19.0f);
        Wait(1);
        return *Room(17).enemyPos.at(0)->Get<EnemySpwaner>();
    }
    // A hidden label reads as empty text, so comparing with "" checks that no countdown is on
    // show.
    static std::string Countdown(const EnemySpwaner& point) {
        return point.meshText->Live() ? point.meshText->Value() : "";
    }
};

TEST_F(EnemyTest, AHitDrawsItFromAfarAndItGoesHomeWhenTheHeroHasEscaped) {
    EnterArena();
    const Ref<Enemy> orc = Stage(kOrc, 15)->enemy;
    Wait(1);
    EXPECT_EQ(orc->mStatus, Status::idle);

    // With true as second argument the hit counts double: 50 takes 100 off.
    orc->TakeDamage(50, true);
    EXPECT_EQ(orc->curryHP, orc->hp - 100);
    ASSERT_TRUE(WaitUntil([&] { return orc->mStatus == Status::attack; }, 6));

    Drive().Place({0, 0, -12});
    // The Finish tag marks an enemy that has gone home and been switched off, which is why its bar
    // and animator are gone too.
    ASSERT_TRUE(WaitUntil([&] { return orc->Owner().HasTag("Finish"); }, 10));
    EXPECT_LT(Distance(orc->Position(), orc->startpos), 0.1f);
    EXPECT_EQ(orc->curry_Track_Distance, orc->track_Distance);
    EXPECT_FALSE(orc->bar || orc->animator->Live());

    // Set down right beside it, as by a portal.
    Drive().Place(orc->startpos - kForward * 5.0f);
    Wait(0.1f);
    EXPECT_TRUE(orc->Owner().HasTag("Enemy") && orc->bar && orc->animator->Live());
    // The 100 points lost earlier are back, so going home also heals it.
    EXPECT_EQ(orc->curryHP, orc->hp);
}

TEST_F(EnemyTest, AKillPaysOnceAndRespawnsLaterForAHeroWhoHasNotOutgrownTheRoom) {
    EnterArena();
    std::vector<int> kills;
    DropManager::EnemyDieAction.Add([&](int id) { kills.push_back(id); });
    const int64_t coins = Hero().Coin_Count();
    const Ref<EnemySpwaner> point = Stage(kOrc, 12, EnemyType::def, 2);
    const Ref<Enemy> orc = point->enemy;

    orc->TakeDamage(INT32_MAX, true);
    // Neither this blow nor the next may report or pay for the dead orc again; the list of kills
    // must keep its single entry.
    orc->TakeDamage(1, false);
    orc->SecKill();
    EXPECT_EQ(kills, std::vector{101001});
    EXPECT_EQ(GameManager::instance->Experience, orc->Exp);

    // Still gone after 19 seconds and back by 21, which brackets the respawn from both sides.
    Wait(19);
    EXPECT_EQ(Hero().Coin_Count(), coins + 20);
    EXPECT_FALSE(point->enemy);
    EXPECT_TRUE(WaitUntil([&] { return point->enemy && !point->enemy->isDie; }, 2));
}

TEST_F(EnemyTest, DebuffsRunTheirCourseAndDoNotOutliveADeath) {
    EnterArena();
    const Ref<Enemy> orc = Stage(kOrc, 15)->enemy, boss = Stage(kGolemBoss, -18, EnemyType::boss)->enemy;
    orc->MinusSpeed(0.5f, 1);
    // The second slow prolongs the first without deepening it: at 1.5 seconds the speed is still
    // half, and at 2.5 it is whole again.
    orc->MinusSpeed(0.8f, 2);
    boss->MinusSpeed(0.5f, 1);
    // A boss takes half of a slow, so 0.5 costs it only a quarter of its speed.
    EXPECT_FLOAT_EQ(boss->MoveSpeed, boss->MaxSpeed * 0.75f);
    // The damage per tick is truncated to 10, and 1.8 seconds hold three ticks of 0.5, which makes
    // the 30 checked below.
    boss->PoisonMinus(10.9f, 0.5f, 1.8f);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(orc->MoveSpeed, orc->MaxSpeed * 0.5f);
    Wait(1);
    EXPECT_EQ(orc->MoveSpeed, orc->MaxSpeed);
    EXPECT_EQ(boss->hp - boss->curryHP, 30);
    // Slow and poison do not rouse it, whereas a direct hit does.
    EXPECT_EQ(boss->mStatus, Status::idle);

    // A chance of 1 makes the stun certain. The two hits add up their one second each, so the orc
    // is still stunned at 1.8 seconds and free at 2.2.
    PlayerMessage::Skill_Equi_Stun_Percent = PlayerMessage::Skill_Equi_Stun_Timer = 1;
    orc->TakeDamage(1, false);
    orc->TakeDamage(1, false);
    Wait(1.8f);
    EXPECT_EQ(orc->mStatus, Status::stun);
    Wait(0.4f);
    EXPECT_EQ(orc->mStatus, Status::idle);

    orc->MinusSpeed(0.5f, 60);
    orc->SecKill();
    Wait(3.2f);
    // The same object must come back from the point, or the next check would say nothing about a
    // slow left over from its former life.
    ASSERT_EQ(Stage(kOrc, 15)->enemy, orc);
    EXPECT_EQ(orc->MoveSpeed, orc->MaxSpeed);
    // A fresh slow must also take hold, so the 60-second one may not linger as a state that blocks
    // it.
    orc->MinusSpeed(0.5f, 1);
    EXPECT_LT(orc->MoveSpeed, orc->MaxSpeed);
}

TEST_F(EnemyTest, ABossCountdownRunsOnAcrossARestartAndWhileTheGameIsAway) {
    StartPlaying();
    EnemySpwaner* point = &VisitBoss();
    ASSERT_TRUE(point->enemy);
    point->enemy->TakeDamage(INT32_MAX, false);
    EXPECT_EQ(Countdown(*point), "Next Boss\r\n05:00");
    EXPECT_EQ(SetInfo::GetBossKillTime(1701024), 1);
    // 300 seconds less 100 away leaves 200, shown as 03:20.
    Drive().Away(100);
    EXPECT_EQ(Countdown(*point), "Next Boss\r\n03:20");

    Quit();
    StartPlaying();
    // The world is built anew after quitting, so the point is looked up again and the old pointer
    // is dropped.
    point = &VisitBoss();
    EXPECT_FALSE(point->enemy);
    const int left = 300 - point->GetOfflineTimeToInt();
    EXPECT_THAT(Countdown(*point), testing::StartsWith("Next Boss\r\n03:"));
    // Waits until three seconds before the end, so that coming back too early fails as well as
    // coming back too late.
    Wait(float(left - 3));
    EXPECT_FALSE(point->enemy);
    EXPECT_TRUE(WaitUntil([&] { return bool(point->enemy); }, 6));
    EXPECT_EQ(Countdown(*point), "");
}

TEST_F(EnemyTest, ABossCountdownStepsAsideForATalkAndCountsOnMeanwhile) {
    StartPlaying();
    EnemySpwaner& point = VisitBoss();
    ASSERT_TRUE(point.enemy);
    point.enemy->TakeDamage(INT32_MAX, false);
    ASSERT_EQ(Countdown(point), "Next Boss\r\n05:00");

    DialogBox& box = *DialogBox::_instance();
    box.ShowDialog(TasksManager::GetDialog(0), Hero().Owner());
    // The label is hidden during the talk but its time runs: 300 less 10 gives 04:50 as soon as
    // the box stops.
    Wait(10);
    EXPECT_FALSE(point.meshText->Live());
    box.Stop();
    EXPECT_EQ(Countdown(point), "Next Boss\r\n04:50");
}

TEST_F(EnemyTest, ABossWithARewardHandlerLeavesItsDeathToThat) {
    EnterArena();
    const Ref<EnemySpwaner> point = Stage(2001, 10, EnemyType::boss);
    int rewards = 0;
    point->DropEvent.Add([&](Vec3) { ++rewards; });
    // With a handler on the point's DropEvent the general kill event must stay silent, so any call
    // here fails the test.
    DropManager::EnemyDieAction.Add([](int) { ADD_FAILURE() << "no kill is counted"; });
    point->enemy->TakeDamage(INT32_MAX, false);
    EXPECT_EQ(rewards, 1);

    // Its body serves another point meanwhile, which must not pass for its own.
    Wait(4);
    Stage(kGolemBoss, -18, EnemyType::elite);
    Wait(7);
    ASSERT_TRUE(point->enemy);
    // Having an enemy is not enough: it must name this point as its own, not the one staged in
    // between.
    EXPECT_EQ(point->enemy->Spwaner, point);
}

TEST_F(EnemyTest, AStoryEnemyStartsWoundedFightsAndIsDestroyed) {
    EnterArena();
    const auto orc = Spawn(Load<Template>("Enemy/10001"), Centre() + kForward * 6.0f)->Get<TempEnemy>();
    orc->SetModel(Load<Template>("Enemy/Models/Orc"));
    orc->roomPos = orc->Position();
    orc->InitEnemy(1, nullptr, 10, 0, 0, false);
    orc->SetWeapon(Load<Template>("Enemy/Weapon/Near_3"));
    int deaths = 0;
    orc->action_Die.Add([&] { ++deaths; });

    ASSERT_TRUE(WaitUntil([] { return Hero().curryHp == Hero().maxHP - 8; }, 4));
    orc->TakeDamage(200, false);
    EXPECT_EQ(deaths, 1);
    Wait(3.1f);
    // Its Ref turns false because the object is destroyed, unlike the arena's orc, which is handed
    // out again.
    EXPECT_FALSE(orc);
}

}  // namespace
}  // namespace talvor
