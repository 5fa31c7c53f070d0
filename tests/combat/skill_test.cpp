/*
 * Plays short fights in a staged arena and checks what worn weapons, clothes, rings and pets do to
 * the hero and his enemies. A test enters the arena, puts items on through the equipment store,
 * lets game time pass, and then reads the outcome from an enemy's lost health, the hero's attack
 * or the interface. Most of the state sits in statics and singletons, so a test sets the critical
 * chance or the invincibility itself when its sums depend on them. The short waits after a change
 * of equipment or a tap let frames run before the result is read.
 */
#include "combat/hero/player_message.h"
#include "combat/skills/blade_spirit.h"
#include "combat/skills/skill_releaser.h"
#include "combat/skills/weapon_skill_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/element.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "tests/combat/arena_test.h"
#include "tools/prototype_gallery.h"
#include "world/pets/pet.h"
#include "world/pets/pet_bullet.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

// Items of quality 0.
constexpr int kCrystalBlades = 20000, kDemonBlade = 20100, kGlaive = 20200;
constexpr int kTortoiseMail = 30100, kPhoenixMantle = 30200, kSerpentRing = 40500, kFox = 50000;
// A quality is added to an item's id, so kDemonBlade + kEpic - 1 is 20102, one step below epic.
constexpr int kEpic = 3;
constexpr std::string_view kActiveButton = "GamePanel/Skills/Active/Button";

class SkillTest : public ArenaTest {
protected:
    // Empties the bag first, so that the new item is sure to lie at index 0, which is the index
    // EquipItem is given. Whatever the bag held before is lost.
    static void Wear(int id, int place) {
        EquipmentManager::equipmentInBag.clear();
        EquipmentManager::AddItem(id, 1, 1);
        EquipmentManager::EquipItem(0, place);
    }
    static WeaponSkillManager& Skills() { return *FindComponent<WeaponSkillManager>(); }
    // Counts the objects under the releaser. A skill that has ended must leave none behind.
    static int Effects() { return SkillReleaser::_instance->Owner().ChildCount(); }

    /// An enemy that outlasts any skill, and stays where it is.
    Ref<Enemy> Dummy(float north) {
        // The enemy gets a few frames to set itself up before its health is replaced and its
        // component disabled. Its object stays in the scene, so it can still be hit.
        const Ref<Enemy> enemy = Stage(1000, north)->enemy->Get<Enemy>();
        Wait(0.1f);
        // Both figures change together because Lost takes their difference, which therefore starts
        // at 0.
        enemy->hp = enemy->curryHP = 100'000'000;
        enemy->Enabled(false);
        return enemy;
    }
    // Counts from full health. To measure one stretch of a fight, refill curryHP first or subtract
    // an earlier reading.
    static int64_t Lost(Ref<Enemy> enemy) { return enemy->hp - enemy->curryHP; }
};

TEST_F(SkillTest, WaveAndRainHurtThoseInReachAndEnd) {
    EnterArena();
    const Ref<Enemy> near = Dummy(4), behind = Dummy(-12);
    // Each row gives the share of the hero's attack that one hit deals, and how many hits the near
    // enemy should take.
    for (const auto& [weapon, share, hits] : {std::tuple{kGlaive, 4.0f, 1}, {kCrystalBlades, 0.8f, 8}}) {
        Wear(weapon + kEpic, slot::kWeapon);
        // Keeps critical hits out, so that each hit costs the same and the division below yields a
        // count of hits.
        PlayerMessage::Base_Crit(-1);
        near->curryHP = near->hp;
        Wait(0.2f);
        Tap(kActiveButton);
        // Tap throws when the button does not take it, so this shows that the first tap started
        // the cool-down at once.
        EXPECT_THROW(Tap(kActiveButton), std::exception) << "a cooling button can be pressed";
        ExpectTidyScreen();
        Wait(5);
        // The glaive's single hit must match int(attack * 4) exactly. The blades' eight hits of
        // 0.8 may be one more or one fewer.
        EXPECT_NEAR(double(Lost(near)) / int(PlayerMessage::Attack() * share), hits, hits > 1 ? 1 : 0) << weapon;
        EXPECT_EQ(Lost(behind), 0);
        EXPECT_EQ(Effects(), 0);
    }
    // The blades' skill is still cooling here, and putting on another weapon must not clear that.
    Wear(kGlaive + kEpic, slot::kWeapon);
    Wait(0.1f);
    EXPECT_TRUE(Skills().cooling) << "changing weapons has reset the cool-down";
    ASSERT_TRUE(WaitUntil([] { return !Skills().cooling; }, 20));
}

TEST_F(SkillTest, RageIsLockedBelowEpicOutlastsLootAndEnds) {
    EnterArena();
    Wear(kDemonBlade + kEpic - 1, slot::kWeapon);
    Wait(0.1f);
    ExpectTidyScreen();
    // Below epic a lock stands in for the button, and a tap on it must bring up a text that names
    // the blade.
    Tap("GamePanel/Skills/Active/Lock");
    Wait(0.3f);
    EXPECT_TRUE(Shows("Demon Blade"));

    Wear(kDemonBlade + kEpic, slot::kWeapon);
    Wait(0.1f);
    // Read before the tap, as the measure for both the raised attack and the return to normal.
    const float calm = Hero().Attack();
    Tap(kActiveButton);
    // Loot that arrives during the rage must not drop the bonus. The two checks below place the
    // end of the rage between 7.5 and 8.5 seconds after the tap.
    EquipmentManager::AddItem(item_id::kStone, 1, 1);
    Wait(7.5f);
    EXPECT_FLOAT_EQ(Hero().Attack(), calm * 1.5f);
    Wait(1);
    // Compared exactly, so the bonus has to come off without leaving a rounding error.
    EXPECT_EQ(Hero().Attack(), calm);
}

TEST_F(SkillTest, ALanguageChosenInTheSettingsRenamesTheWornSkillsAndLeavesRageRunning) {
    EnterArena();
    Wear(kTortoiseMail, slot::kClothes);  // Too poor for its ward.
    Wear(kDemonBlade + kEpic, slot::kWeapon);
    Wait(0.1f);
    Tap(kActiveButton);
    Wait(0.1f);
    ASSERT_TRUE(Hero().Rageing);
    const ActiveSkillData& rage = *SkillMessage::GetActiveSkillByID(skill_id::kRage);
    const ActiveSkillData& ward = *SkillMessage::GetActiveSkillByID(skill_id::kWard);
    const struct {
        std::string_view path;
        // A function and not a string, because the expected words must be read again after each
        // change of language.
        std::function<std::string()> names;
    } captions[] = {
        {"GamePanel/Skills/Active/Name", [&] { return rage.SkillName(); }},
        {"GamePanel/Skills/Passives/Clothes/Lock/Needs",
         [&] { return LanguageManager::GetTextByKey(LanguageKey::装备品质_0, int(ward.unlockQuality)); }},
    };
    for (const int language : {11, 0}) {  // German, and back
        Drive().Push("SetPanel");
        Wait(0.3f);
        // The assignment is the argument, so the setting is already stored when OnLanguageChanged
        // runs.
        LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
        Wait(0.1f);
        Back();  // the skills give way to the settings
        Wait(0.1f);
        for (const auto& [path, names] : captions)
            EXPECT_THAT(TextAt(path), testing::HasSubstr(names())) << path << " in language " << language;
    }
    // Only about 1.1 seconds have been waited since the tap, far less than a rage lasts, so a rage
    // missing here would have been cut short.
    EXPECT_TRUE(Hero().Rageing);
}

TEST_F(SkillTest, WardSoftensBlowsForAWhile) {
    EnterArena();
    Wear(kTortoiseMail + 2, slot::kClothes);
    // Returns what one blow costs the hero. Miss_Hurt is added beforehand to cancel what his
    // defence takes off, which leaves 100 for an unprotected hero.
    const auto blow = [&] {
        Wait(0.1f);
        const int64_t before = Hero().curryHp;
        Hero().TakeDamage(100 + PlayerMessage::Miss_Hurt());
        return before - Hero().curryHp;
    };
    // The first blow is felt in full and sets off the ward, which takes 30 off the second. Four
    // seconds later the ward is over but still cooling, so the last two blows cost 100 again.
    EXPECT_EQ(blow(), 100);
    EXPECT_EQ(blow(), 70);
    Wait(4);
    EXPECT_EQ(blow(), 100);
    EXPECT_EQ(blow(), 100) << "it has fired while cooling";
}

TEST_F(SkillTest, RebirthSurvivesOneKillingBlowAndBlastsTwice) {
    EnterArena();
    Wear(kPhoenixMantle + 7, slot::kClothes);
    PlayerMessage::Base_Crit(-1);
    const Ref<Enemy> enemy = Dummy(4);
    // The rebirth has to be ready before the killing blow, or the hero would simply die.
    ASSERT_TRUE(WaitUntil([] { return Skills().skillItem[slot::kClothes]->skillReady; }, 31));
    Hero().TakeDamage(1'000'000);
    // The second killing blow falls 4.5 seconds after the first, while the rebirth still shields
    // him. After one more second he can die again.
    Wait(4.5f);
    Hero().TakeDamage(1'000'000);
    EXPECT_FALSE(Hero().isdie);
    // The attack is cut to a whole number before it is doubled, since each of the two blasts is
    // rounded down by itself.
    EXPECT_EQ(Lost(enemy), 2 * int(SkillReleaser::_instance->Attack));
    EXPECT_EQ(Effects(), 0);
    Wait(1);
    Hero().TakeDamage(1'000'000);
    EXPECT_TRUE(Hero().isdie);
}

TEST_F(SkillTest, ASkillReleasedInTheSameFrameDoesNotSwallowARebirth) {
    EnterArena();
    Wear(kPhoenixMantle + 7, slot::kClothes);
    ASSERT_TRUE(WaitUntil([] { return Skills().skillItem[slot::kClothes]->skillReady; }, 31));
    Hero().TakeDamage(1'000'000);
    // No frame has run since the killing blow, so the releaser gets this skill on top of the
    // rebirth. Six seconds later the rage must be on and the shield gone.
    SkillReleaser::_instance->ReleaseSkill(0, 1, 1, 1);
    Wait(6);
    EXPECT_TRUE(Hero().Rageing);
    Hero().TakeDamage(1'000'000);
    EXPECT_TRUE(Hero().isdie);
}

TEST_F(SkillTest, OfTwoLikeRingsTheBetterCountsAndAnUnknownSkillShowsNothing) {
    EnterArena();
    // Each row holds the qualities of the left and right rings, the place whose icon shows, and
    // the expected chance. With 4 and 6 the chance is the better ring's 0.04 and not a sum; with 5
    // and 5 the tie goes to place 2.
    for (const auto& [left, right, shown, chance] : {std::tuple{4, 6, 3, 0.04f}, {6, 4, 2, 0.04f}, {5, 5, 2, 0.03f}}) {
        Wear(kSerpentRing + left, slot::kLeftRing);
        Wear(kSerpentRing + right, slot::kRightRing);
        EXPECT_FLOAT_EQ(PlayerMessage::Skill_Equi_Seckill, chance);
        for (const int place : {2, 3}) EXPECT_EQ(Skills().skillItem[place]->Owner().Active(), place == shown);
    }
    Wear(kGlaive + kEpic, slot::kWeapon);
    for (const int place : {slot::kWeapon, slot::kLeftRing, slot::kRightRing})
        EquipmentManager::equipmentInClothing[place]->skillID = 4242;
    // The ids were written straight into the worn items and not through EquipItem, so both updates
    // are called by hand.
    Skills().UpdateActiveSkill();
    Skills().UpdatePassivitySkill();
    EXPECT_EQ(PlayerMessage::Skill_Equi_Seckill, 0);
    EXPECT_FALSE(Skills().skillItem[2]->Owner().Active());
    EXPECT_FALSE(Skills().uiRoot->Active());
}

TEST_F(SkillTest, TheSpiritWhirlsAndAVideoHalvesItsCoolDown) {
    Prepare([] { SetInfo::CanFlying(true); });
    EnterArena();
    Wear(kCrystalBlades, slot::kWeapon);
    // Keeps the hero alive through the long waits, so that his death cannot interrupt the count.
    GMLevelPanel::invincible = true;
    const Ref<Enemy> enemy = Dummy(3);
    ASSERT_TRUE(WaitUntil([&] { return Lost(enemy) > 0; }, 3));
    Wait(5);
    EXPECT_FALSE(TalvorSpiritManager::_instance->talvor->talvor->Active());

    // The video mark on the button's rim is the button's: a tap on it started the stick.
    Drive().Tap(FindInInterface("GamePanel/Skills/Spirit/Button/Video")->Get<Rect>()->ScreenArea().Centre());
    Wait(0.1f);
    ExpectTidyScreen();
    Tap("GamePanel/Skills/SpiritOffer/Window/Body/Watch");
    SkipVideo();
    Wait(2);
    // The skipped video pays nothing. Only the second one, left to play on, starts the bonus.
    EXPECT_EQ(TalvorSpiritManager::_instance->duration(), 0);
    Tap("GamePanel/Skills/SpiritOffer/Window/Body/Watch");
    ASSERT_TRUE(WaitUntil([] { return TalvorSpiritManager::_instance->duration() > 0; }, 10));
    // With the bonus running, the timer should fall by 10 in the next 5 seconds, twice as fast as
    // the clock.
    const float left = TalvorSpiritManager::_instance->timer;
    Wait(5);
    EXPECT_NEAR(TalvorSpiritManager::_instance->timer, left - 10, 0.5f);

    // Taking flight must end the spirit's round and remove its button.
    Hero().Fly(true);
    Wait(2);
    EXPECT_FALSE(FindComponent<TalvorRound>());
    EXPECT_FALSE(FindObject("Skills/Spirit"));
    Restart();
    // A fresh bonus is 300 seconds and about 7 have been waited since, so some 293 should come
    // back after the restart, along with the doubled speed.
    EXPECT_NEAR(TalvorSpiritManager::_instance->duration(), 290, 5);
    EXPECT_EQ(TalvorSpiritManager::_instance->coolSpeed, 2);
}

TEST_F(SkillTest, TheSpiritsBonusIsKeptFromTheMomentTheVideoPays) {
    Prepare([] { SetInfo::CanFlying(true); });
    EnterArena();
    Tap("GamePanel/Skills/Spirit/Button");
    Tap("GamePanel/Skills/SpiritOffer/Window/Body/Watch");
    ASSERT_TRUE(WaitUntil([] { return TalvorSpiritManager::_instance->duration() > 0; }, 10));
    // Under a panel the bonus does not run down, so no second of it passes before the game is left.
    Tap("GamePanel/Bt_Group/Button_Bag");
    Wait(3);
    // Exactly 300 after three seconds shows that the bonus stands still. The restart may then lose
    // only the few seconds that the tolerance allows.
    EXPECT_EQ(TalvorSpiritManager::_instance->duration(), 300);
    Restart();
    EXPECT_NEAR(TalvorSpiritManager::_instance->duration(), 300, 5);
    EXPECT_EQ(TalvorSpiritManager::_instance->coolSpeed, 2);
}

TEST_F(SkillTest, TheSpiritsOfferGivesWayToTheRevivePanelOfADeathUnderIt) {
    Prepare([] { SetInfo::CanFlying(true); });
    EnterArena();
    Tap("GamePanel/Skills/Spirit/Button");
    // Ten times his full health kills the hero whatever his defence takes off.
    Hero().TakeDamage(Hero().maxHP * 10);
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "RevivePanel"; }, 3));
    EXPECT_FALSE(FindInInterface("GamePanel/Skills/SpiritOffer")->ActiveInScene());
    // This tap also shows that nothing lies over the revive panel, since Tap throws when its
    // target cannot be pressed.
    Tap("RevivePanel/Window/Body/Revive");
}

TEST_F(SkillTest, TheSpiritsOfferLeavesAFightsBarsShowing) {
    // The offer's window does not stop play: a hero who opens it in a fight must still see his and his foe's bars
    // (the foe's, over his, shows through).
    Prepare([] { SetInfo::CanFlying(true); });
    EnterArena();
    GameManager::instance->currentRoom(1);  // as its door says when he walks in
    GMLevelPanel::invincible = true;
    Dummy(4);
    Tap("GamePanel/Skills/Spirit/Button");
    Wait(1);
    // Counts the bars a player can really see: active together with their parents and more than
    // 0.2 opaque. Children without an opacity group are passed over.
    const auto shown = [](std::string_view name) {
        return std::ranges::count_if(FindObject("Bars")->Children(), [&](const Object* item) {
            const Ref<OpacityGroup> group = item->Get<OpacityGroup>();
            return item->Name().starts_with(name) && item->ActiveInScene() && group && group->alpha > 0.2f;
        });
    };
    EXPECT_EQ(shown("Bar_Player"), 1);
    EXPECT_EQ(shown("Enemy_"), 1);
}

TEST_F(SkillTest, EachPetKillsWithAllItsShots) {
    EnterArena();
    GMLevelPanel::invincible = true;
    for (int kind = 0; kind < 4; ++kind) {
        // Each kind lies 100 ids after the last, and its quality is twice its number. Kind 3 is
        // thus 50306, with 2 * 3 + 1 = 7 bullets.
        Wear(kFox + 100 * kind + 2 * kind, slot::kLeftPet);
        const Ref<Pet> pet = PetManager::_instance()->petes[0];
        EXPECT_EQ(pet->bulletSize, 2 * kind + 1);
        // The list copies both shots before the loop starts, so overwriting the pet's fields in
        // the first round does not change the second.
        for (const Asset<Template> shot : {pet->bullet, pet->specialBullet}) {
            pet->bullet = pet->specialBullet = shot;
            const Ref<EnemySpwaner> point = Stage(1000, 7);
            // The point's reference turns empty once its enemy is gone, which is how the kill is
            // noticed.
            EXPECT_TRUE(WaitUntil([&] { return !point->enemy; }, 12)) << pet->iconName << " " << shot.Path();
            Destroy(point->Owner());
            Wait(3);
            while (Panels().size() > 1) Back();
        }
    }
}

TEST_F(SkillTest, APetsAttackSpeedShortensTheSecondBetweenItsVolleys) {
    EnterArena();
    Wear(kFox, slot::kLeftPet);
    const Ref<Pet> fox = PetManager::_instance()->petes[0];
    // With one kind of shot and no critical hits, each hit costs the pet's attack, so lost health
    // divided by attack counts the volleys.
    fox->specialBullet = fox->bullet;
    fox->crit = 0;
    const Ref<Enemy> enemy = Dummy(6);
    std::vector<double> volleys;
    for (const float speed : {1.0f, 1.5f}) {
        fox->attackSpeed = speed;
        // Lets a pause begun at the old speed run out before counting starts.
        Wait(1);
        const int64_t before = Lost(enemy);
        Wait(12);
        volleys.push_back(double(Lost(enemy) - before) / fox->attack);
    }
    // One volley a second makes 12 in 12 seconds; at speed 1.5 there should be about 18.
    EXPECT_NEAR(volleys[0], 12, 1);
    EXPECT_NEAR(volleys[1] / volleys[0], 1.5, 0.1);
}

TEST_F(SkillTest, EachPetShotAndEachHitOfAWeavingOneStartFromWhatItWasFiredWith) {
    EnterArena();
    const Ref<Enemy> first = Dummy(12), second = Dummy(-12);
    const Asset<Template> lightning = Load<Template>("Pet/Shots/Lightning");
    const auto shoot = [&](float critDamage) {
        const Ref<PetBullet> shot =
            GameObjectPool::instance->CreateObject(lightning.Name(), lightning, Centre())->Get<PetBullet>();
        shot->Fire(100, 1, critDamage, kZero);
        std::vector<int64_t> hits;
        // The first enemy is struck twice by one shot. If a hit built on the one before, the
        // second would cost 100 * 1.5 * 1.5 * 2 = 450 and not 300.
        for (const Ref<Enemy>& enemy : {first, second, first}) {
            const int64_t before = Lost(enemy);
            // Contact is reported by hand, so the flight of the shot plays no part.
            shot->OnContactEnter(*enemy->Get<Collider>());
            hits.push_back(Lost(enemy) - before);
        }
        // Returned to the pool so that the next call gets the same shot. A kept multiplier of 1.5
        // would become 2 with another 0.5 added, and the hit 400.
        GameObjectPool::instance->CollectObject(shot->Owner());
        Wait(0.1f);
        return hits;
    };
    // Every hit is critical: the shot raises it by the multiplier, and the enemy doubles it.
    EXPECT_THAT(shoot(1.5f), testing::Each(300));
    // A multiplier of 1 or less adds to the shot's own, which is 1.
    EXPECT_THAT(shoot(0.5f), testing::Each(300));
    EXPECT_THAT(shoot(0.5f), testing::Each(300)) << "the same shot from the pool has kept its last multiplier";
}

TEST_F(SkillTest, PetsFollowTheHeroAndTheirSlots) {
    EnterArena();
    PetManager& pets = *PetManager::_instance();
    Wear(kFox, slot::kLeftPet);
    const Ref<Pet> fox = pets.petes[0];
    Drive().Place(kZero);
    Wait(4);
    EXPECT_LT(Distance(fox->Position(), Hero().Position()), 3);

    // The pets are hidden before the slots change: a better fox must keep the same object, and a
    // pet new to the right slot must arrive hidden.
    pets.ActivatePet(false);
    Wear(kFox + 7, slot::kLeftPet);
    Wear(kFox + 100, slot::kRightPet);
    EXPECT_EQ(pets.petes[0], fox);
    EXPECT_FALSE(pets.petes[1]->Owner().Active());
    EquipmentManager::UnEquipItem(slot::kLeftPet);
    Wait(0.1f);
    // The reference is empty because taking the item off destroyed the pet.
    EXPECT_FALSE(fox);
}

TEST_F(SkillTest, EveryPrototypeRunsInItsScene) {
    options.scene = "Prototypes";
    StartPlaying();
    const Ref<PrototypeGallery> gallery = FindComponent<PrototypeGallery>();
    // Guards the loop below, which would pass without running anything if the gallery were empty.
    ASSERT_GT(gallery->Count(), 6);
    for (int i = 0; i < gallery->Count(); ++i) {
        gallery->Show(i);
        // Nothing is compared here; it is enough that each prototype runs for two seconds without
        // a fault.
        Wait(2);
    }
}

}  // namespace
}  // namespace talvor
