#pragma once

#include "core/panels/base_panel.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment.h"

namespace engine {
class Button;
}

namespace talvor {

class AttributeItem;
class AttributeList;
class Burst;
class ChoseLorR;
class MatItem;

/// The card of the piece of equipment that the bag screen has chosen: its attributes, its skill and the cost of its
/// next level. From here it is upgraded, put on, taken off, or reset to level 1 for a refund.
class EquiMsgPanel : public BasePanel {
public:
    /// Raised after each upgrade.
    static inline Event<> OnUpdateItem;
    RUN_STATICS(OnUpdateItem);

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;
    void OnMessage(Message& message) override;

    void ShowEquipmentItem(int index, BagItemType mtp);
    /// Upgrades it, or opens the shop when coins are lacking.
    void UpdateItem();
    void EquipItem();
    void EquipRing(bool left) { Wear(left ? slot::kLeftRing : slot::kRightRing); }
    void EquipPet(bool left) { Wear(left ? slot::kLeftPet : slot::kRightPet); }
    void UnEquipment();
    /// Previews a reset, which `Click2BackLv` confirms.
    void SplitEquipmet();
    void Click2BackLv();
    void ClosePanel();

    /// Fills a row with the attribute and `value`, the difference to what is worn.
    static void ShowMain(const Attribute* attribute, int attributID, AttributeItem& index, float value);
    /// Fills a row with the attribute and what one level adds to it.
    static void Show(const Attribute* attribute, int attributID, AttributeItem& index);

    Ref<Button> button_Equi;

private:
    void OnCreate() override;
    void ShowItem(const OwnedItem& equipment);
    void ShowEquipment(const Equipment& equipment, bool bag);
    void ShowSkill(const Equipment& equipment);
    void ShowBody(bool shown);
    void Wear(int slot);

    Ref<Button> button_unEqui, button_Update, button_Close, button_Dele;
    Ref<Object> Content, mPanel, backImage, equiGuide;
    Ref<ChoseLorR> chosePanel;

    // The card.
    Ref<ItemFrame> icon;
    Ref<Text> Text_Level, Text_Title, Text_Quality, Text_Msg, needLevel, matCoin;
    Ref<MatItem> matItem;
    std::vector<Color> colors;  ///< By quality.
    Ref<Burst> burst;
    Ref<AttributeList> list_Main, list_Addition, list_Skill;
    std::vector<Ref<AttributeItem>> attributes_Main, attributes_Addition;
    Ref<Image> skillIcon;
    Ref<Object> skillLock;
    Ref<Text> skill_Name, skill_Msg;

    // The reset.
    Ref<Object> splite_Panel, back_Done;
    Ref<Button> button_CloseSplite, button_back_0;
    Ref<ItemFrame> back_Before, back_After, back_Fragments, back_Coins;
    Ref<Burst> back_Burst;

    FIELDS(button_Equi, button_unEqui, button_Update, button_Close, button_Dele, Content, mPanel, backImage, equiGuide,
           chosePanel, icon, Text_Level, Text_Title, Text_Quality, Text_Msg, needLevel, matCoin, matItem, colors, burst,
           list_Main, list_Addition, list_Skill, attributes_Main, attributes_Addition, skillIcon, skillLock, skill_Name,
           skill_Msg, splite_Panel, button_CloseSplite, button_back_0, back_Before, back_After, back_Fragments,
           back_Coins, back_Done, back_Burst);

    int id = 0;  ///< The item's position in its list.
    BagItemType type = BagItemType::穿戴装备;
    OwnedItem temp;
    bool fullMats = false, fullCoins = false;
};

}  // namespace talvor
