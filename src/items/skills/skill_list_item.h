#pragma once

#include "core/prelude.h"
#include "core/save/skilltype.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

struct PassiveRule;
struct SkillData;

/// One row of the passive-skill screen: the skill's level, what the next one gives, and the button that buys it.
class SkillListItem : public Behaviour {
public:
    void Show(const SkillData& data);
    /// Redraws the row from the saved level.
    void UpdateLevel();
    void UpdateShow() { UpdateLevel(); }
    /// Locks or unlocks the row by the hero's level.
    void ChangeLevel();

    void OnCoinClidked();
    void OpenShop();
    /// Gains one level, without payment.
    void AddCount();
    void Guide() { AddCount(); }

    /// What one purchase at that level adds.
    float GetValue(int level) const;
    /// The price by the list table's own factors, which the rules do not use.
    int GetCoinExpend(int level) const;

    void OnFirstFrame() override;

private:
    void UpLevel();
    void SaveData();
    std::string Description(bool atCap) const;

    Skilltype type{};
    const PassiveRule* rule_ = nullptr;
    bool byGem = false;
    int curryLevel = 0, needCoin = 0, unlockLevel = 0;
    std::vector<std::string> strs;

    Ref<Text> text_Title, text_Describe, text_Level, text_Price, Unlocktext;
    Ref<Image> icon;
    Ref<Button> button_Coin, button_Shop;
    Ref<Object> point, UnlockBt, BtRoot;
    FIELDS(text_Title, text_Describe, text_Level, text_Price, Unlocktext, icon, button_Coin, button_Shop, point,
           UnlockBt, BtRoot);
};

/// A plain cell for a skill: picture, level and a line of text.
class SkillItem : public Behaviour {
public:
    void Init(const std::string& sprite, const std::string& lv, const std::string& msg);

private:
    Ref<Image> image;
    Ref<Text> text_title, text_msg;
    Ref<Button> button;
    FIELDS(image, text_title, text_msg, button);
};

}  // namespace talvor
