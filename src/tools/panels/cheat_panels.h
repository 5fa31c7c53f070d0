#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class TextInput;
}  // namespace engine

// The developer's panels that change the player's belongings directly.
namespace talvor {

/// Sets a currency or a stack to an exact amount, or adds a piece of equipment of a chosen quality and level, which
/// replaces the first piece of its id in the bag.
class AddItemPanel : public Behaviour {
public:
    void Show(int id);
    void AddItem();

private:
    void OnCreate() override;

    Ref<Text> text_Title;
    std::array<Ref<Object>, 3> items;  ///< The rows of quality, level and amount.
    Ref<Button> button_Add, button_Canel;
    Ref<Dropdown> dropdown_quality;
    Ref<TextInput> input_level, input_size;
    FIELDS(text_Title, items, button_Add, button_Canel, dropdown_quality, input_level, input_size);

    int baseID = 10000, quality = 0, level = 1;
    int64_t size = 1;
};

/// Grants and clears currencies and equipment. Its template's buttons call the operations by name.
class TestEquipment : public BasePanel {
public:
    void ClosePanel() { CloseSelf(); }
    /// A thousand of a material, or a piece of equipment in each quality up to black.
    void AddEquipment(int id);
    void AddCoin();
    void AddGem();
    void AddStone();
    void CleanCoin();
    void CleanGem();
    void CleanStone();
    /// Removes everything of that `EquipmentType` from the bag.
    void RemoveEqui(int index);

    void OnMessage(Message& message) override;

private:
    void OnFirstFrame() override;

    Ref<Button> button_Close;
    Ref<AddItemPanel> addItem;
    FIELDS(button_Close, addItem);
};

class TestSetting : public BasePanel {
public:
    /// Makes all owned equipment anew from the present tables, at the same levels.
    void UpdateEquipment();
    /// Erases the save. The game runs on with what it holds in memory.
    void CleanData();

private:
    void OnFirstFrame() override;

    Ref<Button> button_Close, button_Clean, button_Update;
    FIELDS(button_Close, button_Clean, button_Update);
};

/// Makes the button beside it send a message with a number to its ancestors.
class SendNumber : public Behaviour {
    void OnCreate() override;

    std::string send;
    int number = 0;
    FIELDS(send, number);
};

}  // namespace talvor
