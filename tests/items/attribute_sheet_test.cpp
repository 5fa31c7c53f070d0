/*
 * Checks how the hero's figures are put together from base, skill and equipment parts, and how
 * skills are priced, unlocked, listed and loaded. The sheet is a set of static values that a test
 * writes and then reads back through the summing calls, so later lines in a test build on earlier
 * ones. The tests of the skill list and marker build tables in memory, turn them to JSON and pass
 * them to SkillMessage::Init before they ask for a result.
 */
#include "combat/hero/player_controller.h"
#include "tests/items/items_test.h"

namespace talvor {
namespace {

using Sheet = PlayerMessage;
using AttributeSheet = engine::WorldTest;
using PassiveSkills = engine::WorldTest;

TEST_F(AttributeSheet, CombinesBaseTalentEquipmentAndSkill) {
    EXPECT_EQ(Sheet::Attack(), 100);
    EXPECT_EQ(Sheet::HP_Max(), 600);

    Sheet::Equi_HP_Max = 100;
    Sheet::Equi_HP_Max_percent = 0.15f;
    // The share applies to base and flat bonus together: (600 + 100) * 1.15 = 805, not 600 * 1.15
    // + 100 = 790.
    EXPECT_EQ(Sheet::HP_Max(), 805);

    Sheet::Skill_Attack(20);
    Sheet::Equi_Attack = 80;
    // Both shares are added up before they multiply: (100 + 20 + 80) * (1 + 0.25 + 0.25) = 300.
    // Multiplying one after the other would give 312.5.
    Sheet::Equi_Attack_percent = Sheet::Equi_Add_Damage = 0.25f;
    EXPECT_EQ(Sheet::Attack(), 300);

    Sheet::Skill_Attack_Speed(5);
    Sheet::Skill_Attack_Speed_percent(0.5f);
    EXPECT_EQ(Sheet::Attack_Speed(), 1.5f);

    Sheet::Base_HP_Recover(5);
    Sheet::Skill_HP_Recover_percent(0.5f);
    // 5 * 1.5 is 7.5, and the result drops the half.
    EXPECT_EQ(Sheet::HP_Recover(), 7);

    Sheet::Base_Elude(-0.5f);
    Sheet::Skill_Equi_Elude = 0.25f;
    EXPECT_EQ(Sheet::Elude(), -0.25f);

    Sheet::Base_Impale(-3);
    Sheet::Equi_Impale = 1;
    // -3 + 1 leaves -2, and a sum below zero still counts as true.
    EXPECT_TRUE(Sheet::Impale());
}

TEST_F(AttributeSheet, AttackGrowsAsLifeFalls) {
    Sheet::Equi_LifeConverAttack = 0.1f;
    // No hero is set yet, so there is no life to read and the bonus adds nothing.
    EXPECT_EQ(Sheet::Attack(), 100);

    PlayerController hero;
    PlayerController::_instance = hero;
    hero.maxHP = 600;
    hero.curryHp = 300;
    EXPECT_EQ(Sheet::Attack(), 150);
    Sheet::Equi_LifeConverAttack = 0;
    EXPECT_EQ(Sheet::Attack(), 100);
}

TEST_F(PassiveSkills, Prices) {
    // Type, level already held, price. Type 11 starts at 300 and doubles per level: 300 * 2^19 =
    // 157,286,400 at level 19. At 40 that would pass the int range, so the price stops at INT_MAX
    // instead of wrapping round.
    const std::array<int, 3> cases[] = {
        {0, 0, 10},        {0, 9, 190},           {0, 10, 310},  {4, 10, 930},  {16, 0, 60},
        {11, 0, 300},      {11, 1, 600},          {20, 0, 10},   {21, 0, 2},    {22, 10, 840},
        {1, 5, 0},         {14, 1, 10000},        {12, 1, 6000}, {13, 10, 620}, {11, 19, 157'286'400},
        {11, 40, INT_MAX}, {0, 100'000, INT_MAX},
    };
    for (auto [type, level, price] : cases)
        EXPECT_EQ(SkillMessage::GetCoin(Skilltype(type), level), price) << type << " at level " << level;
    EXPECT_EQ(SkillMessage::GetUnlockLevel(Skilltype::暴击率), 15);
    EXPECT_EQ(SkillMessage::GetUnlockLevel(Skilltype::攻击加成), 0);
}

TEST_F(PassiveSkills, GainsReachTheSheet) {
    for (Skilltype type : {Skilltype::生命上限, Skilltype::攻击速度加成}) {
        // The rule is followed without a null check, so both types need one. The gains add 180 to
        // 600 and 0.1 to 1.
        const PassiveRule& rule = *SkillMessage::GetRule(type);
        rule.raiseStat(rule.gain(10));
    }
    EXPECT_EQ(Sheet::HP_Max(), 780);
    EXPECT_FLOAT_EQ(Sheet::Attack_Speed(), 1.1f);
}

TEST_F(PassiveSkills, ListNeedsTwentyRecordsAndShowsNineOfThem) {
    SkillLibrary list;
    auto load = [&] { SkillMessage::Init({"a", "{}"}, {"list", engine::ToJson(list)}, {"c", "{}"}); };
    // The level holds the row's position, so that results can be traced back to rows. Halving
    // gives neighbours the same id: rows 6 and 7 share id 3, and the lookup below finds the
    // earlier one.
    for (int position = 0; position < 19; ++position)
        list.skillDatas.push_back({.skillID = position / 2, .level = position});
    EXPECT_THROW(load(), engine::DataError);

    list.skillDatas.emplace_back();
    load();
    std::vector<int> positions;
    for (const SkillData* row : SkillMessage::GetListSkill()) positions.push_back(row->level);
    EXPECT_THAT(positions, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 10));
    EXPECT_EQ(SkillMessage::GetSkillByID(3)->level, 6);
    EXPECT_EQ(SkillMessage::GetSkillByID(99), nullptr);
}

TEST_F(PassiveSkills, TheMarkerCallsOnlyForALevelThatCanBeBought) {
    // One skill for sale, at the head of a list whose other rows have no rule.
    SkillLibrary list;
    list.skillDatas.resize(20, {.type = Skilltype::攻击加成});
    list.skillDatas[0].type = Skilltype::暴击率;
    SkillMessage::Init({"a", "{}"}, {"list", engine::ToJson(list)}, {"c", "{}"});
    SetInfo::Coin_Free(168'000);  // The price of the level after the cap.

    SetInfo::SetSkillsLevel(Skilltype::暴击率, 54);
    SetInfo::PlayerLevel(14);
    EXPECT_FALSE(SkillMessage::CanBuySkill()) << "still locked";
    SetInfo::PlayerLevel(15);
    EXPECT_TRUE(SkillMessage::CanBuySkill());
    // The coins would pay for this level and the hero is high enough, so the refusal can come from
    // the cap alone.
    SetInfo::SetSkillsLevel(Skilltype::暴击率, 55);
    EXPECT_FALSE(SkillMessage::CanBuySkill()) << "at the cap";
}

TEST_F(PassiveSkills, ABrokenSkillTableNamesItsFileAndRecord) {
    SkillLibrary list;
    list.skillDatas.resize(20);
    const std::vector<float> sixLevels(6, 1);
    const ActiveSkillData whole{.unlockQuality = EquipmentQuality::紫,
                                .skillID = 1000,
                                .value_duration = sixLevels,
                                .value_cooling = sixLevels,
                                .value_range = sixLevels,
                                .value_damage = sixLevels};
    struct Case {
        const char* file;
        int id;
        std::function<void(SkillLibrary&, ActiveSkillData&)> breaks;
    };
    const Case cases[] = {
        {"ListTable", 7,
         [](SkillLibrary& l, ActiveSkillData&) {
             l.skillDatas[3] = {Skilltype(99), 7};
         }},
        {"ListTable", 8,
         [](SkillLibrary& l, ActiveSkillData&) {
             l.skillDatas[3] = {Skilltype::end, 8};
         }},
        {"ActiveTable", 1000, [](SkillLibrary&, ActiveSkillData& a) { a.unlockQuality = EquipmentQuality(8); }},
        {"ActiveTable", 1000, [](SkillLibrary&, ActiveSkillData& a) { a.value_damage.pop_back(); }},
        {"ActiveTable", 1000, [](SkillLibrary&, ActiveSkillData& a) { a.unlockQuality = EquipmentQuality::绿; }},
    };
    auto load = [](const SkillLibrary& l, const ActiveSkillData& a) {
        SkillMessage::Init({"SkillTable", "{}"}, {"ListTable", engine::ToJson(l)},
                           {"ActiveTable", engine::ToJson(ActiveSkillarray{{a}})});
    };
    // The whole tables must load first; otherwise a throw below might not come from the one change
    // its case makes.
    load(list, whole);
    for (const Case& c : cases) {
        SkillLibrary brokenList = list;
        ActiveSkillData brokenSkill = whole;
        c.breaks(brokenList, brokenSkill);
        // The space after the id in the pattern keeps id 7 from matching a message about 70.
        EXPECT_THAT([&] { load(brokenList, brokenSkill); },
                    testing::ThrowsMessage<engine::DataError>(
                        testing::AllOf(testing::HasSubstr(c.file), testing::HasSubstr(fmt::format("id {} ", c.id)))));
    }
}

}  // namespace
}  // namespace talvor
