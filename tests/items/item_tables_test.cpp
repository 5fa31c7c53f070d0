// The game's item and skill tables agree with each other, with the rules that read them and with the assets they name.
#include <set>

#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/assets/model.h"
#include "engine/render/sprite.h"
#include "tests/items/items_test.h"

namespace talvor {
namespace {

using namespace testing;
using Store = EquipmentManager;
using enum AttributeType;

class ItemTables : public engine::WorldTest {
protected:
    void SetUp() override {
        LanguageManager::Init(Table("Language"));
        LoadSkillTables();
        Store::Init(Table("Equipment"), Table("Attributes"));
    }

    static void ExpectSprite(const std::string& path) { EXPECT_TRUE(engine::TryLoad<engine::Sprite>(path)) << path; }

    // The count is asserted first, as the line after it indexes by language. Simplified Chinese
    // and English must differ, which catches a text merely copied over. A failed ASSERT ends this
    // helper only, not the test.
    static void ExpectTranslated(const std::vector<std::string>& texts) {
        ASSERT_THAT(texts, AllOf(SizeIs(LanguageManager::kLanguageCount), Each(Not(IsEmpty()))));
        EXPECT_NE(texts[LanguageManager::kSimplifiedChinese], texts[LanguageManager::kEnglish]);
    }

    // Adds up one attribute type over the item's own attributes and its buffs, and gives 0 when
    // there is none. An id missing from AttributeDic throws here and so fails the test.
    static float Sum(const Equipment& item, AttributeType type) {
        float sum = 0;
        for (const auto* ids : {&item.attributes, &item.buffids})
            for (int id : *ids)
                if (Attribute attribute = Store::AttributeDic.at(id); attribute.type == type) sum += attribute.value;
        return sum;
    }

    /// What the weapon needs to launch anything worth having.
    static float Signature(const Equipment& weapon) {
        // For Weight either of two attributes will do, since they are added. A type that is
        // neither Light nor Weight is judged by the last line.
        if (weapon.weaponType == WeaponType::Light) return Sum(weapon, 水晶剑气);
        if (weapon.weaponType == WeaponType::Weight) return Sum(weapon, 恶魔斩击) + Sum(weapon, 穿刺);
        return Sum(weapon, 反弹怪物);
    }
};

TEST_F(ItemTables, EveryRecordCanBeShown) {
    for (int id : {999, 10000, 10001, 10002, 10003, 10004, 10005, 10100, 10101, 10102, 10103})
        EXPECT_TRUE(Store::EquipmentDic.contains(id)) << id;
    for (const auto& [id, item] : Store::EquipmentDic) {
        SCOPED_TRACE(id);
        ExpectSprite(item.IconPath());
        ExpectTranslated(item.name);
        ExpectTranslated(item.describes);
        // A TargetID of 0 names no target; any other must be the id of a record, or at() throws.
        if (item.TargetID) {
            // Splitting what five fragments make would return the five and coins besides.
            EXPECT_EQ(Store::EquipmentDic.at(item.TargetID).itemType, ItemsType::装备碎片);
        }
    }
    for (const Attribute& attribute : Store::attributes)
        ExpectTranslated(LanguageManager::LanguageDic.at(LanguageKey(attribute.nameID)));
}

TEST_F(ItemTables, EquipmentFollowsTheIdScheme) {
    // One row of the scheme: an id is the family's base plus 100 times the variant plus the
    // quality, so 40203 is the third ring at quality 3. The skill bounds are inclusive, and pets,
    // with 0 to 0, must carry none.
    struct Family {
        int id, variants;
        EquipmentType kind;
        int fragment, firstSkill, lastSkill;
    };
    std::set<int> skills;
    for (Family family : {Family{20000, 3, EquipmentType::武器, 10100, 1000, 1002},
                          {30000, 3, EquipmentType::衣服, 10101, 1003, 1011},
                          {40000, 6, EquipmentType::戒指, 10102, 1003, 1011},
                          {50000, 4, EquipmentType::宠物, 10103, 0, 0}}) {
        for (int variant = 0; variant < family.variants; ++variant) {
            for (int quality = 0; quality < kQualityCount; ++quality) {
                const Equipment& item = Store::EquipmentDic.at(family.id + 100 * variant + quality);
                SCOPED_TRACE(item.id);
                EXPECT_EQ(int(item.quality), quality);
                EXPECT_EQ(item.equipmentType, family.kind);
                EXPECT_EQ(item.MatID, family.fragment);
                EXPECT_THAT(item.CoinSize, AnyOf(300, 500)) << "refunds know these two rates only";
                EXPECT_THAT(item.skillID, AllOf(Ge(family.firstSkill), Le(family.lastSkill)));
                skills.insert(item.skillID);
                if (family.kind == EquipmentType::武器) {
                    EXPECT_EQ(int(item.weaponType), variant);
                    EXPECT_GE(Signature(item), 1);
                }
                if (family.kind == EquipmentType::宠物) {
                    // Pet names count from 1, so variant 0 is pet_1. The same name serves the icon
                    // and the model.
                    EXPECT_EQ(item.icon_Name, fmt::format("pet_{}", variant + 1));
                    EXPECT_TRUE(engine::TryLoad<engine::Model>("Pets/" + item.icon_Name));
                    EXPECT_GT(Sum(item, 宠物攻击), 0);
                }
                // Quality 0 has nothing below it: 20100 - 1 is 20099, which is outside the scheme.
                if (quality == 0) continue;
                const Equipment& below = Store::EquipmentDic.at(item.id - 1);
                // The leading attribute must rise with each quality. Buffs may stay equal in
                // number but must not become fewer.
                AttributeType first = Store::AttributeDic.at(item.attributes[0]).type;
                EXPECT_GT(Sum(item, first), Sum(below, first));
                EXPECT_GE(item.buffids.size(), below.buffids.size());
            }
        }
    }
    for (int id = 1000; id <= 1011; ++id) EXPECT_TRUE(skills.contains(id)) << "no item carries skill " << id;

    // Seven qualities of four kinds are 28 eggs, and the pet that an egg leads to must have the
    // egg's own quality.
    for (int quality = 0; quality < 7; ++quality) {
        for (int kind = 0; kind < 4; ++kind) {
            const Equipment& egg = Store::EquipmentDic.at(item_id::Egg(quality, kind));
            EXPECT_EQ(egg.itemType, ItemsType::装备碎片);
            EXPECT_EQ(egg.quality, Store::EquipmentDic.at(item_id::PetOfEgg(egg.id)).quality);
        }
    }
}

TEST_F(ItemTables, ItemSkillsHaveValuesForEveryLevelAndMark) {
    for (int id = 1000; id <= 1011; ++id) {
        SCOPED_TRACE(id);
        const ActiveSkillData* skill = SkillMessage::GetActiveSkillByID(id);
        ASSERT_NE(skill, nullptr);
        ExpectSprite(skill->IconPath());
        ExpectTranslated(skill->skillNames);
        ExpectTranslated(skill->describe);
        if (id <= 1002) {
            EXPECT_EQ(skill->unlockQuality, EquipmentQuality::紫) << "the skill button unlocks at this quality";
        }
        // Each mark in a description belongs to a value list; range and damage have two marks
        // each. The closing @ keeps @2@ from being found inside @200@.
        const std::pair<const char*, const std::vector<float>&> marks[] = {
            {"@0@", skill->value_duration}, {"@1@", skill->value_cooling}, {"@2@", skill->value_range},
            {"@3@", skill->value_damage},   {"@200@", skill->value_range}, {"@300@", skill->value_damage}};
        for (const auto& [mark, values] : marks) {
            // One value for each level from 0, which is locked, up to the level at 仙. The size is
            // asserted before entries 0 and 1 are read.
            ASSERT_THAT(values, SizeIs(skill->LevelAt(EquipmentQuality::仙) + 1));
            EXPECT_EQ(values[0], 0) << "a locked skill does nothing";
            // The first language decides: the others must all use the mark too, or all lack it. A
            // mark in use needs a value above 0 at level 1.
            if (skill->describe[0].find(mark) == std::string::npos) {
                EXPECT_THAT(skill->describe, Each(Not(HasSubstr(mark))));
            } else {
                EXPECT_THAT(skill->describe, Each(HasSubstr(mark)));
                EXPECT_GT(values[1], 0) << mark;
            }
        }
    }
}

TEST_F(ItemTables, ListHoldsThePassiveSkillsAndTheTalents) {
    std::set<Skilltype> sold;
    for (const SkillData* row : SkillMessage::GetListSkill()) {
        EXPECT_NE(SkillMessage::GetRule(row->type), nullptr) << row->skillID;
        // insert reports false for a type already there, so a type listed twice fails.
        EXPECT_TRUE(sold.insert(row->type).second) << row->skillID;
    }
    EXPECT_THAT(sold, SizeIs(11));
    EXPECT_EQ(SkillMessage::GetListSkill().at(0)->type, Skilltype::攻击力) << "the tutorial gives the first row";
    // A talent's skill id is 200 plus its Skilltype value: 226 has type 26.
    for (int talent : {0, 2, 5, 6, 11, 12, 14, 16, 26}) {
        ASSERT_NE(SkillMessage::GetSkillByID(200 + talent), nullptr) << talent;
        EXPECT_EQ(SkillMessage::GetSkillByID(200 + talent)->type, Skilltype(talent));
    }
    for (const SkillData& skill : SkillMessage::skillList()) {
        SCOPED_TRACE(skill.skillID);
        // Comparing addresses shows that the lookup returns this very row; of two rows with the
        // same id, one would fail.
        EXPECT_EQ(SkillMessage::GetSkillByID(skill.skillID), &skill);
        ExpectSprite(skill.IconPath());
        ExpectTranslated(skill.skillNames);
        for (const std::string& text : skill.describe) EXPECT_THAT(Split(text, '&'), SizeIs(2));
    }
    EXPECT_THAT(SkillMessage::skillDatas(), SizeIs(int(Skilltype::end)));
}

}  // namespace
}  // namespace talvor
