#pragma once

#include "core/panels/base_panel.h"
#include "items/screens/compose_items.h"

namespace engine {
class OpacityGroup;
class Rect;
class ScrollView;
}  // namespace engine

namespace talvor {

class AttributeItem;
class Burst;
class ItemSkillMsg;

/// Turns three copies of a piece of equipment, worn or in the bag, into one of the next quality, and refunds their
/// levels. The result is granted before its animation starts, so leaving early loses nothing.
class ComposePanel : public BasePanel {
public:
    /// Raised at every compose.
    static inline Event<> OnComposed;
    RUN_STATICS(OnComposed);

    void OnEnter() override;
    /// Puts that entry of the compose list into the first empty input slot.
    void ChoseItem(int index);
    /// An input slot has been emptied.
    void UnPut();
    void ComposeEquipment();
    /// The tutorial's last step.
    void Guide() { ComposeEquipment(); }
    /// Leaves the result view.
    void CloseComposePanel();
    void ClosePanel();

private:
    static constexpr int maxQuality = 7;  ///< Nothing is composed from it.

    void OnCreate() override;
    void BuildList();
    void UpdateSize();
    /// Leaves only the other copies of that entry usable.
    void UpdateList(int index);
    void UpdatePreview(int inputID);
    void ShowGuide();

    Routine ComposeEquipment_Func();
    /// Asks whether to compose something that can only be worn from that level.
    Routine waitFunc(int level);
    void Compose(const std::vector<ComposeData>& inputs, bool unequip);
    void RebackMates(int mat, int size, int coin);
    Routine ShowComposeAnim(int col);
    static void ShowColumn(const Equipment& item, const std::vector<Ref<AttributeItem>>& rows, ItemSkillMsg& skill);
    static void Show(int attributID, AttributeItem& index);

    // The choice.
    Ref<Button> button_Close, button_Compose;
    std::vector<Ref<ComposeItem>> matItems;
    Ref<ItemFrame> preview;
    Asset<Sprite> previewHint;
    Asset<Template> cell;
    Ref<Rect> bagRoot;
    Ref<ScrollView> scroll;
    Ref<Object> nothingToCompose, guidePage;

    // The prompt.
    Ref<Object> msgPanel;
    Ref<Button> button_Enter, button_Canel;
    Ref<Text> text_Msg;

    // The result view.
    Ref<Object> composePanle, backMates;
    Ref<Button> close_ComposePanel;
    Ref<ComposeItem> composeItem;
    Ref<ItemFrame> icon_L, icon_C, icon_R;
    Ref<Object> icon_Compose, circle;
    Ref<Image> compose_Light, image_Mat;
    Ref<Object> resultSpot;  ///< Where the result rests once made, above the comparison; the light moves there.
    Ref<Burst> burst;
    Ref<OpacityGroup> details;
    Ref<Text> text_Name, text_Old, text_New, text_MatCount, text_CoinCount;
    std::vector<Color> colors;  ///< By quality.
    std::vector<Ref<AttributeItem>> attributes_Old, attributes_New;
    Ref<ItemSkillMsg> skill_Old, skill_New;

    FIELDS(button_Close, button_Compose, matItems, preview, previewHint, cell, bagRoot, scroll, nothingToCompose,
           guidePage, msgPanel, button_Enter, button_Canel, text_Msg, composePanle, backMates, close_ComposePanel,
           composeItem, icon_L, icon_C, icon_R, icon_Compose, circle, compose_Light, resultSpot, image_Mat, burst,
           details, text_Name, text_Old, text_New, text_MatCount, text_CoinCount, colors, attributes_Old,
           attributes_New, skill_Old, skill_New);

    std::vector<ComposeData> equipment_Temp;  ///< The compose list: the bag and the worn items.
    std::vector<Ref<ComposeBagItem>> bagItems;
    std::vector<Ref<Rect>> emptyCells;
    float iconLX = 0, iconRX = 0;
    float mostListHeight = 0;  ///< As the template makes it for the screen's height.
    float resultScale = 0;     ///< As authored for the screen's height, once the result has first been shown.
    bool doCompose = false;
};

}  // namespace talvor
