/*
 * Checks the hero in the running game: steering and camera, damage and health, equipment, looks,
 * riding, and the blades that he throws. Every test starts ordinary play first, then sets his
 * bonuses directly or puts on equipment from a bag holding one item. Blades are thrown at
 * motionless targets that record their hits, so a test can compare the exact numbers and their
 * order. Several bonuses are plain static or member fields, which take effect only after the
 * matching refresh call.
 */
#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/hero/mesh_controller.h"
#include "combat/hero/move_up_down.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/weapons/talvor_cycle.h"
#include "combat/weapons/talvor_flier.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_model.h"
#include "core/save/set_info.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An enemy that stands still and notes its hits.
struct StrawMan : Behaviour, ITakeDamage {
    EnemyType rank = EnemyType::def;
    // Kept in order of arrival, because the bouncing test compares the whole sequence.
    std::vector<int> hits;
    bool slain = false;

    EnemyType GetEnemyType() override { return rank; }
    // Being a close fighter that flies, it draws the Near and Fly bonuses but not the Far and
    // Ground ones.
    EnemyAttackType GetAttackType() override { return EnemyAttackType::combat; }
    EnemyMoveType GetMoveType() override { return EnemyMoveType::flying; }
    void MinusSpeed(float, float) override {}
    void PoisonMinus(float, float, float) override {}
    void HitBack(float) override {}
    void TakeDamage(int hit, bool) override { hits.push_back(hit); }
    // Only noted; the target stays, so a test can tell an outright kill from an ordinary hit.
    void SecKill() override { slain = true; }
};
ENGINE_COMPONENT(StrawMan);

class HeroTest : public GameTest {
protected:
    // The quality is added to these: kLight + 3 is the light weapon of quality 3.
    static constexpr int kLight = 20000, kHeavy = 20100, kBouncing = 20200;

    void SetUp() override { StartPlaying(); }

    static PlayerController& Hero() { return *PlayerController::_instance; }

    static void Wear(int id, int place = slot::kWeapon) {
        // The bag is emptied first so that the new item lies at index 0, which is the one put on.
        EquipmentManager::equipmentInBag.clear();
        EquipmentManager::AddItem(id, 1, 1);
        EquipmentManager::EquipItem(0, place);
    }

    static Ref<StrawMan> Target(float x, float z) {
        const Ref<Object> body = NewObject("StrawMan");
        body->Tag("Enemy");
        body->Layer("Enemy");
        // The offsets are relative to the hero as he stands now, with z pointing straight ahead of
        // him.
        body->Position(Hero().Position() + Vec3(x, 0, z));
        const Ref<CapsuleCollider> collider = body->Add<CapsuleCollider>();
        collider->Trigger(true);
        collider->Centre(kUp);
        return body->Add<StrawMan>();
    }

    /// One volley straight ahead, without the attack loop.
    static void Throw() {
        // Switching him off stops his own attacks, so the volley started next is the only one.
        Hero().Enabled(false);
        Hero().weapon->StartAttack(0);
    }

    template <class Blade>
    static size_t Count() {
        // Searches the whole scene, so blades in flight are counted as well as those that circle
        // him.
        return SceneRoot().GetAllInChildren<Blade>().size();
    }
};

TEST_F(HeroTest, TheStickWalksHimAtHisSpeedAndTheCameraFollows) {
    Drive().Drag({360, 400}, {660, 400}, 1);
    // After one second of full stick the distance equals the speed, within 0.3 for starting and
    // stopping.
    EXPECT_NEAR(Hero().Position().x, PlayerMessage::Move_Speed(), 0.3f);
    EXPECT_NEAR(Hero().Position().z, 0, 0.01f);
    const Vec3 stopped = Hero().Position();
    // Long enough for the camera to catch up; meanwhile he must not drift at all.
    Wait(4);
    EXPECT_EQ(Hero().Position(), stopped);
    EXPECT_LT(Distance(Camera::Main()->Position(), stopped + CameraFllow::_instance->offset), 0.05f);
}

TEST_F(HeroTest, TheStickSendsDirectionsOrOffsetsAndHidingItEndsTheDragOnce) {
    Vec2 sent;
    int ends = 0;
    Joystick::OnJoystickMoving.Add(&Hero(), [&](Vec2 dir) { sent = dir; });
    Drive().Drag({300, 400}, {300, 450}, 0.1f);
    // In the normal mode the stick gives a direction of length 1, however short the drag of 50 is.
    EXPECT_EQ(sent, Vec2(0, 1));
    Joystick::OnNormalChanged(false);
    Drive().Drag({300, 400}, {600, 400}, 0.1f);
    // With that mode off it sends an offset instead: the drag of 300 arrives as 200.
    EXPECT_NEAR(sent.x, 200, 0.01f);

    Joystick::OnJoystickMoveEnd.Add(&Hero(), [&] { ++ends; });
    Joystick::ActiveJoystick(false);
    // Hiding a stick that is already hidden must not raise the end event a second time.
    Joystick::ActiveJoystick(false);
    EXPECT_EQ(ends, 1);
    Joystick::OnJoystickMoveEnd.RemoveAll(&Hero());
}

TEST_F(HeroTest, AFlightCutShortLeavesTheGroundView) {
    CameraFllow::_instance->ChangeStatus(GameManager::GameStatus::flying);
    // Only half a second, so that the change of view is interrupted while it is under way.
    Wait(0.5f);
    EXPECT_GT(Camera::Main()->fieldOfView, 70);
    CameraFllow::_instance->ChangeStatus(GameManager::GameStatus::playing);
    Wait(1);
    // The comparison is exact: the view has to settle on 65, not just come near it.
    EXPECT_EQ(Camera::Main()->fieldOfView, 65);
}

TEST_F(HeroTest, BlowsAreReducedDodgedOrIgnored) {
    const auto cost = [](int64_t blow) {
        // Levelling up refills his health, so each cost is measured from full and does not depend
        // on the blows before.
        Hero().LevelUp();
        Hero().TakeDamage(blow);
        return Hero().maxHP - Hero().curryHp;
    };
    // A fixed 10 comes off each blow, and a blow of 10 or less costs nothing.
    PlayerMessage::Equi_Miss_Hurt = 10;
    EXPECT_EQ(cost(10), 0);
    EXPECT_EQ(cost(11), 1);
    Hero().AddDEF(0.25f, 1);
    // The fixed part goes first: 110 less 10 is 100, and a quarter off leaves 75. The other order
    // would give 72.5.
    EXPECT_EQ(cost(110), 75);
    Hero().Invincible(0.5f);
    // The longer spell holds although a shorter one was already running, so at 1.1 seconds he is
    // still untouched.
    Hero().Invincible(2);
    Wait(1.1f);
    EXPECT_EQ(cost(110), 0);
    Wait(1);
    // The defence bonus has expired too, so only the fixed 10 is taken off.
    EXPECT_EQ(cost(110), 100);
    PlayerMessage::Skill_Equi_invincible = true;
    EXPECT_EQ(cost(110), 0);
    PlayerMessage::Skill_Equi_invincible = false;
    // A chance above 1 makes the dodge certain.
    PlayerMessage::Equi_Elude = 2;
    EXPECT_EQ(cost(110), 0);
}

TEST_F(HeroTest, TheDeadNeitherHealNorWalkAndTheReviveOfferFollowsInTwoSeconds) {
    // The largest possible blow leaves his health negative without wrapping round to a positive
    // number.
    Hero().TakeDamage(INT64_MAX);
    Hero().AddHP(100);
    Drive().Drag({360, 400}, {660, 400}, 1);
    EXPECT_TRUE(Hero().isdie);
    EXPECT_LT(Hero().curryHp, 0);
    EXPECT_EQ(Hero().Position().x, 0);
    // One second after his death play still goes on; it must stop within the next 1.2.
    EXPECT_TRUE(GameManager::instance->IsPlaying());
    EXPECT_TRUE(WaitUntil([] { return !GameManager::instance->IsPlaying(); }, 1.2f));
}

TEST_F(HeroTest, EquipmentMovesHisMaximumBothWaysAndSkillsOnlyUp) {
    const int64_t full = Hero().maxHP;
    Hero().TakeDamage(50);
    PlayerMessage::Equi_HP_Max = 100;
    Hero().ChangeProperty();
    // The gain goes to current health too: with a full 600, 550 becomes 650 of 700.
    EXPECT_EQ(Hero().curryHp, full + 50);
    PlayerMessage::Equi_HP_Max = 0;
    Hero().ChangeSkill();
    // ChangeSkill leaves the larger maximum alone although the bonus is already gone.
    EXPECT_EQ(Hero().maxHP, full + 100);
    Hero().ChangeProperty();
    // On the way down his health is only capped at the new maximum: 650 becomes 600, not 550.
    EXPECT_EQ(Hero().curryHp, full);
}

TEST_F(HeroTest, EvenAboveOnePointSevenHisAttackLoopRunsAtTheSheetsSpeedAndRageAddsToIt) {
    const auto rate = [] { return Hero().animator->GetFloat("AttackSpeed"); };
    SetInfo::Attack_Speed(2.2f);
    Wear(kLight);
    const float sheet = PlayerMessage::Attack_Speed();
    // Makes sure that the sheet really lies above 1.7, or the equalities below would prove nothing
    // about that range.
    ASSERT_GT(sheet, 1.7f);
    EXPECT_EQ(Hero().Attack_Speed(), sheet);
    EXPECT_EQ(rate(), sheet);
    Hero().RagePlayer(true, 1.5f, 0.5f);
    // The third argument is added to the speed rather than multiplied with it.
    EXPECT_EQ(rate(), sheet + 0.5f);
    Hero().RagePlayer(false, 0, 0);
    Wear(kHeavy);
    EXPECT_EQ(rate(), sheet);
    SetInfo::Attack_Speed(1);
    // The new saved speed reaches the animation through this refresh.
    Hero().ChangeProperty();
    EXPECT_EQ(rate(), PlayerMessage::Attack_Speed());
    EXPECT_LT(rate(), sheet);
}

TEST_F(HeroTest, ClothesShowTheirGradeAndKindAndRageCoversThem) {
    const MeshRenderer& body = *Hero().Owner().GetInChildren<MeshController>()->body;
    Wear(30205, slot::kClothes);
    // Rage replaces the material alone; the outfit's model stays, and its own material returns
    // afterwards.
    Hero().RagePlayer(true, 0.5f, 0.5f);
    EXPECT_EQ(body.model.Name(), "Outfit_2");
    EXPECT_EQ(body.material.Name(), "Rage");
    Hero().RagePlayer(false, 0, 0);
    EXPECT_EQ(body.material.Name(), "Phoenix");
    EquipmentManager::UnEquipItem(slot::kClothes);
    EXPECT_EQ(body.model.Name(), "Outfit_4");
}

TEST_F(HeroTest, HeRidesOnlyOnceFlightIsUnlockedAndAChangeOfMindWins) {
    Hero().Fly(true);
    // Before flight is unlocked the request is ignored.
    EXPECT_FALSE(Hero().flier->talvor->Active());
    SetInfo::CanFlying(true);
    Hero().Fly(false);
    Hero().Fly(true);
    Wait(1.5f);
    EXPECT_TRUE(Hero().flier->talvor->Active() && Hero().flier->trail->Active());
    Hero().Fly(false);
    Wait(1.5f);
    Hero().Fly(true);
    // The order to dismount comes before mounting has finished and must win, so neither the mount
    // nor its trail may be left on.
    Hero().Fly(false);
    Wait(1.5f);
    EXPECT_FALSE(Hero().flier->talvor->Active() || Hero().flier->trail->Active());
}

TEST_F(HeroTest, EveryWeaponHitsNearAndFarAndLeavesNothingBehind) {
    for (int kind : {kLight, kHeavy, kBouncing})
        for (int quality = 0; quality < kQualityCount; ++quality) {
            Wear(kind + quality);
            // The target stands farther to the side with each quality, so the weapons are tried at
            // growing distances.
            const Ref<StrawMan> target = Target(0.3f + float(quality), 0.4f);
            EXPECT_TRUE(WaitUntil([&] { return !target->hits.empty(); }, 2)) << kind + quality;
            Destroy(target->Owner());
            Wait(0.1f);
        }
    Hero().ReBackWeapon();
    Wait(0.1f);
    // Putting the weapon away must remove its blades and models too, including those from the many
    // changes before.
    EXPECT_EQ(Count<Talvor>() + Count<WeaponModel>() + Count<Weapon>(), 0u);
}

TEST_F(HeroTest, TheRingGrowsWithTheShotCountsAndOnlyOneEventOfACycleFires) {
    Wear(kLight);
    Hero().DoubleShoot = Hero().AngleShoot = 1;
    Hero().Equi_SidesShoot = 2;
    Hero().Equi_BackShoot = 3;
    // The ring is rebuilt here, after the shot counts have been set.
    Hero().ChangeWeapon(0);
    Wait(0.1f);
    EXPECT_EQ(Count<TalvorFlier>(), 8u);

    size_t volleys = 0;
    // Event 1 straight after event 0 belongs to the same cycle and is ignored, but a second 1
    // fires. The expected total grows by the flag, giving 7, 7, 14, 21 and 28 lines; no time
    // passes in between, so none has vanished yet.
    for (auto [event, fires] : {std::pair{0, true}, {1, false}, {1, true}, {0, true}, {0, true}}) {
        Hero().weapon->StartAttack(event);
        EXPECT_EQ(Count<TalvorLine>(), 7 * (volleys += fires));
    }
}

TEST_F(HeroTest, AHeavyBladePiercesTwoMoreThanTheEquipmentSays) {
    Wear(kHeavy);
    PlayerMessage::Equi_Impale = 1;
    std::vector<Ref<StrawMan>> row;
    for (float z : {2, 4, 6, 8}) row.push_back(Target(0, z));
    Throw();
    Wait(1);
    // One from the equipment and two of its own make three targets struck; the fourth, at distance
    // 8, stays unhurt.
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->hits.size(), i < 3 ? 1u : 0u) << i;
}

TEST_F(HeroTest, ABouncingBladeWeakensToThreeTenthsAndWaitsWhilePlayIsHeld) {
    Wear(kBouncing);
    // 1001 rather than 1000 shows that each hit is truncated: nine tenths are 900.9 and arrive as
    // 900.
    Hero().Attack(1001);
    Hero().Equi_Bounce_Enemy(9);
    const Ref<StrawMan> first = Target(0, 4), second = Target(3, 5);
    Throw();
    // While loading holds play the blade must wait in the air, so two seconds pass without a hit.
    GameManager::instance->Loading(true);
    Wait(2);
    EXPECT_THAT(first->hits, IsEmpty());
    GameManager::instance->Loading(false);
    Wait(4);
    // The blade alternates between the two, losing a tenth of the full attack each time down to
    // three tenths. One throw and nine bounces make the ten hits.
    EXPECT_THAT(first->hits, ElementsAre(1001, 800, 600, 400, 300));
    EXPECT_THAT(second->hits, ElementsAre(900, 700, 500, 300, 300));
    EXPECT_EQ(Count<TalvorCycle>(), 0u);
}

TEST_F(HeroTest, BonusesAreTruncatedOneByOneAndOnlyOrdinaryEnemiesDieOutright) {
    StrawMan target;
    Talvor blade;
    blade.attack = 37;
    blade.minus = 0.9f;
    Hero().Damage_Enemy = 5.7f;
    Hero().Damage_Fly = 2.9f;
    Hero().Damage_Near = 1.2f;
    // None of these applies to an ordinary flying close fighter; if one did, the result would be
    // enormous.
    Hero().Damage_Boss = Hero().Damage_Far = Hero().Damage_Ground = 1e10f;
    // 37 times 0.9 is cut to 33, and the bonuses to 5, 2 and 1, which makes 41. Cutting only the
    // sum would give 43.
    EXPECT_EQ(blade.GetAttack(target), 41);

    target.rank = EnemyType::elite;
    // An elite draws the boss bonus, and the result stops at the largest int instead of
    // overflowing.
    EXPECT_EQ(blade.GetAttack(target), INT32_MAX);
    // The chance of 2 makes an outright kill certain where it is allowed; the elite merely takes
    // the 5, while the ordinary enemy is slain without a recorded hit of 6.
    BladeHit(target, 5, 2, 0);
    EXPECT_FALSE(target.slain);
    target.rank = EnemyType::def;
    BladeHit(target, 6, 2, 0);
    EXPECT_TRUE(target.slain);
    EXPECT_THAT(target.hits, ElementsAre(5));
}

}  // namespace
}  // namespace talvor
