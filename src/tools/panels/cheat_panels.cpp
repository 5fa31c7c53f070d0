/*
 * Changes currencies, items and equipment directly through `SetInfo`, the hero and the equipment
 * store. Buttons with a `SendNumber` send a message name and a number to their ancestors, where
 * `TestEquipment` maps the name to an operation or passes it on to `AddItemPanel`. That panel
 * collects its choices in fields through its input listeners, and applies them in `AddItem`.
 * `TestSetting` rebuilds the owned equipment or erases the save.
 */
#include "tools/panels/cheat_panels.h"

#include "combat/hero/player_controller.h"
#include "core/save/set_info.h"
#include "core/util/mlog.h"
#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "items/store/equipment_manager.h"
#include "platform/prefs.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

constexpr int kCoinGrant = 10'000'000, kGemGrant = 10'000, kStoneGrant = 10'000, kMaterialGrant = 1000;
constexpr int kHighestLevel = 9999;  // An item grows a level at a time.

// Throws for an id that is not in the table.
const Equipment& Definition(int id) {
    return Store::EquipmentDic.at(id);
}

const char* SuggestedAmount(int id) {
    if (id >= item_id::kWeapons) return "1";
    if (id == item_id::kCoins || id == item_id::kStone) return "1000000";
    return id == item_id::kGems ? "100000" : "10000";
}

}  // namespace

ENGINE_COMPONENT(AddItemPanel);
ENGINE_COMPONENT(TestEquipment);
ENGINE_COMPONENT(TestSetting);
ENGINE_COMPONENT(SendNumber);

void AddItemPanel::OnCreate() {
    dropdown_quality->OnChanged.Add(this, [this](int index) { quality = index; });
    input_level->OnChanged.Add(this, [this](const std::string& text) {
        MLog::Log("修改等级输入");
        // Text that is no number, and any number below 1, becomes level 1.
        level = std::max(ParseInt(text).value_or(1), 1);
    });
    input_size->OnChanged.Add(this, [this](const std::string& text) {
        MLog::Log("修改数量输入" + text);
        size = std::max<int64_t>(ParseInt64(text).value_or(1), 1);
    });
    button_Add->OnClick.Add(this, &AddItemPanel::AddItem);
    button_Canel->OnClick.Add(this, [this] { Owner().Active(false); });
    Owner().Active(false);
}

void AddItemPanel::Show(int id) {
    Owner().Active(true);
    text_Title->Value(Definition(id).name.at(1));
    baseID = id;
    dropdown_quality->Value(0);
    const bool equipment = id >= item_id::kWeapons;
    items[0]->Active(equipment);
    items[1]->Active(equipment);
    if (equipment) input_level->Value("1");
    // `size` is written only by the input's listener, so the suggestion reaches `AddItem` by way
    // of this input.
    input_size->Value(SuggestedAmount(id));
}

void AddItemPanel::AddItem() {
    if (baseID == item_id::kGems) {
        SetInfo::Gem_Free(size);
        // The paid part is cleared so that the whole balance equals the amount entered.
        SetInfo::Gem_Paied(0);
    } else if (baseID == item_id::kCoins) {
        SetInfo::Coin_Free(size);
        SetInfo::Coin_Paied(0);
    } else if (item_id::IsEquipment(baseID)) {
        // The last digit of an equipment id is its quality: base id 10023 with quality 4 gives
        // 10020 + 4 = 10024.
        const int id = baseID - baseID % 10 + quality;
        Store::MinusItem(id, 0);
        Store::AddItem(id, ToInt(size), std::min(level, kHighestLevel));
    } else {
        // Everything held is taken away first, which makes the amount exact: with 300 held and
        // 1000 entered, 1000 remain.
        Store::MinusItem(baseID, Store::GetMatSize(baseID));
        Store::AddItem(baseID, ToInt(size), 1);
    }
    Owner().Active(false);
}

void TestEquipment::OnFirstFrame() {
    button_Close->OnClick.Add(this, &TestEquipment::ClosePanel);
}

// The names have to match the `send` texts of the buttons. "Show" goes to the nested panel, so
// `addItem` must be bound by then.
void TestEquipment::OnMessage(Message& message) {
    message.Handle("AddEquipment", this, &TestEquipment::AddEquipment);
    message.Handle("AddCoin", this, &TestEquipment::AddCoin);
    message.Handle("AddGem", this, &TestEquipment::AddGem);
    message.Handle("AddStone", this, &TestEquipment::AddStone);
    message.Handle("CleanCoin", this, &TestEquipment::CleanCoin);
    message.Handle("CleanGem", this, &TestEquipment::CleanGem);
    message.Handle("CleanStone", this, &TestEquipment::CleanStone);
    message.Handle("RemoveEqui", this, &TestEquipment::RemoveEqui);
    message.Handle("Show", &*addItem, &AddItemPanel::Show);
}

void TestEquipment::AddEquipment(int id) {
    if (id < item_id::kWeapons) {
        Store::AddItem(id, kMaterialGrant, 1);
        return Log("添加材料{}", id);
    }
    // Expects the id of the lowest quality, since each quality is added to it.
    for (int quality = 0; quality <= int(EquipmentQuality::黑); ++quality) Store::AddItem(id + quality, 1, 1);
}

void TestEquipment::AddCoin() {
    // Needs a hero in the scene, unlike the gem grant, which works on the saved balance alone.
    PlayerController& hero = *PlayerController::_instance;
    hero.Coin_Count(SaturatingAdd(hero.Coin_Count(), kCoinGrant));
}

void TestEquipment::AddGem() {
    SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), kGemGrant));
}

void TestEquipment::AddStone() {
    Store::AddItem(item_id::kStone, kStoneGrant, 1);
}

void TestEquipment::CleanCoin() {
    SetInfo::Cost_Coin(SetInfo::Coin_Count());
}

void TestEquipment::CleanGem() {
    SetInfo::Cost_Gem(SetInfo::Gem_Count());
}

void TestEquipment::CleanStone() {
    Store::MinusItem(item_id::kStone, Store::GetMatSize(item_id::kStone));
}

void TestEquipment::RemoveEqui(int index) {
    const auto type = EquipmentType(index);
    Log("清除类型{}", NameOf(type));
    // Only the bag is searched, so worn pieces stay. It is edited directly here, hence the
    // explicit update notice and save below.
    std::erase_if(Store::equipmentInBag, [type](const OwnedItem& item) { return item->equipmentType == type; });
    Store::OnItemUpdate("", 0);
    Store::SaveBag_Equ();
}

void TestSetting::OnFirstFrame() {
    button_Close->OnClick.Add(this, &TestSetting::CloseSelf);
    button_Update->OnClick.Add(this, &TestSetting::UpdateEquipment);
    button_Clean->OnClick.Add(this, &TestSetting::CleanData);
}

void TestSetting::UpdateEquipment() {
    // The old list is moved out first, because `AddItem` fills the bag while the loop runs over
    // the old pieces.
    for (const OwnedItem& old : std::exchange(Store::equipmentInBag, {})) Store::AddItem(old->id, 1, old->level);
    for (int part = 0; part < slot::kCount; ++part) {
        // A copy of the handle, so that the old id and level can still be read after the slot has
        // been filled anew.
        const OwnedItem old = Store::equipmentInClothing[part];
        if (!old) continue;
        Store::EquipmentByData(old->id, part);
        // Repeats the upgrades one by one: a piece of level 4 takes steps 1, 2 and 3.
        for (int step = 1; step < old->level; ++step) {
            MLog::Log(fmt::format("升级{}部位到{}级False=={}", part, step, slot::kCount));
            Store::UpdateItemLevel(BagItemType::穿戴装备, part, true);
        }
    }
    Store::UpdatePlayerProperty();
    CloseSelf();
}

void TestSetting::CleanData() {
    // Hidden first, so the button cannot be pressed again while the panel stays open.
    button_Clean->Owner().Active(false);
    platform::Prefs::DeleteAll();
}

void SendNumber::OnCreate() {
    Get<Button>()->OnClick.Add(this, [this] { SendUpwards(Owner(), send, number); });
}

}  // namespace talvor
