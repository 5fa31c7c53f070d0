/*
 * Fills a row of the passive-skill screen and carries out its purchases. Show binds the row to a
 * record and its rule, UpdateLevel redraws it from the save, and ChangeLevel swaps the buttons for
 * the lock. A click charges the cached price, then saves the new level, raises the hero's stat and
 * redraws the row. Changes of coins, gems or the hero's level refresh the row through events. A
 * plain skill cell without such logic follows at the end.
 */
#include "items/skills/skill_list_item.h"

#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "items/skills/skill_message.h"
#include "items/skills/skill_panel.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

/// How a skill's attribute is written.
struct Notation {
    float factor;
    std::string (*format)(double);
    const char* unit;

    // A stat of 0.05 with factor 100 reads "5%", and 0.002 with factor 1000 reads "2‰".
    std::string operator()(float value) const { return format(value * factor) + unit; }
};

Notation NotationOf(Skilltype type) {
    using enum Skilltype;
    switch (type) {
        case 攻击速度加成:
        case 暴击率:
        case 暴击伤害:
        case 躲避: return {100, F0, "%"};
        case 秒杀: return {1000, F0, "‰"};
        case 攻击距离:
        case 移动速度: return {1, F2, ""};
        default: return {1, FormatGeneral, ""};
    }
}

}  // namespace

ENGINE_COMPONENT(SkillListItem);
ENGINE_COMPONENT(SkillItem);

// The order matters: UpdateLevel needs this record's type, rule_, byGem and strs, and ChangeLevel
// needs its unlockLevel.
void SkillListItem::Show(const SkillData& data) {
    type = data.type;
    rule_ = SkillMessage::GetRule(type);
    byGem = rule_ && rule_->byGem;
    icon->sprite = Load<Sprite>(data.IconPath());
    text_Title->Value(data.SkillName());
    strs = Split(data.Describe(), '&');
    strs.resize(2);
    UpdateLevel();
    unlockLevel = SkillMessage::GetUnlockLevel(type);
    ChangeLevel();
}

void SkillListItem::OnFirstFrame() {
    button_Coin->OnClick.Add(this, &SkillListItem::OnCoinClidked);
    button_Shop->OnClick.Add(this, &SkillListItem::OpenShop);
    // A change of either currency can decide between the buy and the shop button, so both redraw
    // the row; a row that is not active in the scene skips it.
    for (auto* changed : {&SetInfo::OnCoinChanged, &SetInfo::OnGemChanged}) {
        changed->Add(this, [this](int64_t, int64_t) {
            if (Owner().ActiveInScene()) UpdateLevel();
        });
    }
    GameManager::instance->OnLevelChanged.Add(this, &SkillListItem::ChangeLevel);
}

// Needs a rule_ that is not null. The second number adds the next purchase's gain to the present
// stat: 0.05 with a gain of 0.01 reads 5%, then 6%. At the cap only the present value is shown.
std::string SkillListItem::Description(bool atCap) const {
    const Notation written = NotationOf(type);
    const float now = float(rule_->stat());
    if (atCap)
        return fmt::format("{}{} (Max)", type == Skilltype::攻击距离 ? strs[0] : text_Title->Value() + " ",
                           written(now));
    return fmt::format("{}{} {}<color=#29AE22>{}</color>", strs[0], written(now), strs[1],
                       written(now + GetValue(curryLevel)));
}

// Keeps level and price in curryLevel and needCoin for the purchase to use. At the cap both
// buttons are hidden; below it exactly one shows, the buy button if the balance covers the price
// and the shop button if not.
void SkillListItem::UpdateLevel() {
    curryLevel = SetInfo::GetSkillsLevel(type);
    needCoin = SkillMessage::GetCoin(type, curryLevel);
    const bool atCap = rule_ && curryLevel >= rule_->cap;
    const bool showButton = !atCap && (byGem ? SetInfo::Gem_Count() : SetInfo::Coin_Count()) >= needCoin;
    if (rule_) text_Describe->Value(Description(atCap));
    text_Level->Value(fmt::format("Lv.{}", curryLevel));
    text_Price->Value(atCap ? "" : (byGem ? "g" : "c") + Number2StringUtils::FormatCurrency(needCoin, 2));
    button_Coin->Owner().Active(showButton);
    point->Active(showButton);
    button_Shop->Owner().Active(!showButton && !atCap);
}

void SkillListItem::ChangeLevel() {
    // Falls back to the coin button's parent where the field was left empty.
    if (!BtRoot) BtRoot = button_Coin->Owner().Parent();
    const bool locked = SetInfo::PlayerLevel() < unlockLevel;
    UnlockBt->Active(locked);
    BtRoot->Active(!locked);
    // Hero levels count from 0 but are shown from 1: an unlockLevel of 3 reads "Level 4".
    Unlocktext->Value(fmt::format("Level {}", unlockLevel + 1));
}

void SkillListItem::OnCoinClidked() {
    Ref<Object> button = button_Coin->Owner();
    TweenScale(button, 0.8f, 0.05f).RealTime().Then([button] { TweenScale(button, 1, 0.1f).RealTime(); });
    // This is the price of the last UpdateLevel, which shows the button only while the balance
    // covers it.
    const int price = needCoin;
    UXMTool::UploadCommonChange(commonChiangedEnum::技能界面_升级技能_消耗,
                                byGem ? UXMTool::GemKind(price) : UXMTool::CoinKind(price), false, price);
    byGem ? SetInfo::Cost_Gem(price) : SetInfo::Cost_Coin(price);
    SoundManager::instance()->ClickButton();
    AddCount();
    AdjustManager::Send(AdJustEventEnum::_1_star_skill_lv1_act);
}

void SkillListItem::AddCount() {
    UpLevel();
    SkillPanel::OnSkillUpdate();
}

// SaveData must come before UpdateLevel, which reads curryLevel back from the save and would
// otherwise undo the step.
void SkillListItem::UpLevel() {
    curryLevel = SaturatingAdd(curryLevel, 1);
    SaveData();
    UpdateLevel();
    icon->Owner().Scale(1.2f);
    TweenScale(icon->Owner(), 1, 0.25f).With(Ease::OutBack).RealTime();
}

void SkillListItem::SaveData() {
    SetInfo::SetSkillsLevel(type, curryLevel);
    if (rule_) {
        // curryLevel is already the new level, so the gain is taken at the one before: attack
        // going from 9 to 10 adds GetValue(9) = 50, and the purchase after that adds 60.
        rule_->raiseStat(GetValue(curryLevel - 1));
        UXMTool::Set_Customize_Int(rule_->userProperty, curryLevel);
    }
    // These come last, so that whoever reacts finds the new level and stat in place.
    EquipmentManager::UpdatePlayerProperty();
    SetInfo::OnSkillChanged();
}

void SkillListItem::OpenShop() {
    GameManager::shopPath = ShopPath::技能升级界面;
    GameManager::needCoin = !byGem;
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    SoundManager::instance()->ClickButton();
}

float SkillListItem::GetValue(int level) const {
    return rule_ ? rule_->gain(level) : 0;
}

int SkillListItem::GetCoinExpend(int level) const {
    const auto& list = SkillMessage::skillList();
    auto skill = std::ranges::find(list, type, &SkillData::type);
    if (skill == list.end()) return 0;
    // With a percent of 0.1, a coinbyLevel of 1500 and a coinAdd of 500, level 2 gives 300 + 1500
    // = 1800.
    return ToInt(skill->percent * float(skill->coinbyLevel) * float(level) +
                 float(skill->coinAdd) * (float(level) + 1));
}

void SkillItem::Init(const std::string& sprite, const std::string& lv, const std::string& msg) {
    image->sprite = Load<Sprite>("Skill/" + sprite);
    text_title->Value(lv);
    text_msg->Value(msg);
    // The button is optional, and a level text that contains "Max" disables it.
    if (button) button->Interactable(lv.find("Max") == lv.npos);
}

}  // namespace talvor
