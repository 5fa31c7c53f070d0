#pragma once

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Pop-ups and cells that lie inside a panel, not on the stack.
namespace talvor {

class MatItem;
struct Equipment;

/// Ten of the hero's attributes in two columns, filled whenever it is shown.
class InfoMessage : public Behaviour {
public:
    void Init();
    void Close();
    void OnMessage(Message& message) override;

private:
    void OnEnable() override;

    Ref<Text> text_attribute_Name, text_attribute;
    FIELDS(text_attribute_Name, text_attribute);
};

/// A small card that upgrades an item and previews its first attribute. No screen opens it at present.
class ShowMessage : public Behaviour {
public:
    void ShowEquipmentItem(int index, BagItemType mtp);
    void ShowItem(const Equipment& item);
    void UpdateItem();
    void Close() { Owner().Active(false); }

private:
    void OnCreate() override;
    void ShowEquipment(const Equipment& item);
    void ShowMaterail(const Equipment& item);

    Ref<Button> button_close, button_update;
    Ref<Text> Text_Level, Text_Title, Text_Msg, Attribute_Name, Attribute_Msg;
    Ref<Image> icon;
    std::vector<Ref<MatItem>> matItems;  ///< Coins, then fragments.
    FIELDS(button_close, button_update, Text_Level, Text_Title, Text_Msg, Attribute_Name, Attribute_Msg, icon,
           matItems);

    int id = 0;
    BagItemType type = BagItemType::穿戴装备;
};

/// A stack's icon and size, without a frame.
class WinItem : public Component {
public:
    void Init(const Equipment& item);

private:
    Ref<Text> text_num;
    Ref<Image> image_icon;
    FIELDS(text_num, image_icon);
};

}  // namespace talvor
