#pragma once

#include "core/panels/base_panel.h"
#include "items/store/item_types.h"

namespace engine {
class Button;
class Rect;
class ScrollView;
class Text;
}  // namespace engine

namespace talvor {

class EquipmentItem;
class InfoMessage;

/// The bag screen: the hero between his six worn slots, then the bag and the materials. It sells bag room, and leads to
/// the item, material, compose and split panels. It follows the store and the coins by itself.
class EquPanel : public BasePanel {
public:
    /// The chosen item, for the panel that is opened next.
    static inline int equIndex = 0, matIndex = 0;
    static inline BagItemType showType = BagItemType::穿戴装备;
    RUN_STATICS(equIndex, matIndex, showType);

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnMessage(Message& message) override;

    void UpdateUI();
    /// Buys six more cells.
    void AddGuideLevel();
    /// Opens the item in that worn slot.
    void ShowEquipment(int index);
    /// Opens an entry of the bag (`bag` 0) or of the material list (1).
    void ShowMessagePanel(int bag, int index);
    void ShowComposePanle();
    void ShowSplitPanel();
    void ClosePanel();
    /// Invisible until it is resumed.
    void HideUI();

    bool show = true;  ///< No other panel lies over it.

private:
    void OnCreate() override;
    void OnCoinChanged(int64_t old, int64_t curry);
    void Refresh();
    void ShowCells(std::vector<Ref<EquipmentItem>>& cells, BagItemType type);
    void UpdateSize();
    void UpdateCoins();

    Ref<Rect> Content_main, Content_equ, Content_mat, stage;
    Ref<Object> stagePicture;  ///< Grows with the stage, from the bottom.
    Ref<ScrollView> scroll;
    std::vector<Ref<EquipmentItem>> equ_Items;
    Ref<InfoMessage> infomsg;
    Ref<Text> text_Coin, text_Tianfu, text_AddGuide, text_Room;
    Ref<Button> button_Info, close, button_Compose, button_Split, button_AddGuide;
    Ref<Object> compose_Point, noMaterials, guidePanle, equipGuide;
    FIELDS(Content_main, Content_equ, Content_mat, stage, stagePicture, scroll, equ_Items, infomsg, text_Coin,
           text_Tianfu, text_AddGuide, text_Room, button_Info, close, button_Compose, button_Split, button_AddGuide,
           compose_Point, noMaterials, guidePanle, equipGuide);

    std::vector<Ref<EquipmentItem>> bag_equ_Items, bag_mat_Items;
    std::vector<Ref<Rect>> emptyObjects;
    int guideCoin = 0;  ///< The price of the next expansion.
};

}  // namespace talvor
