/*
 * Keeps the bag screen in step with the store and the coins: item updates, coin changes, purchases
 * of room and a return to the front all end in UpdateUI, which fits the cells, fills them and then
 * sizes the page. A choice travels to the next panel through the static indexes and showType,
 * which must be set before that panel is pushed. The price in guideCoin comes from UpdateCoins and
 * has to be worked out again whenever the expansion level changes.
 */
#include "items/screens/equ_panel.h"

#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "items/screens/cells.h"
#include "items/screens/equipment_item.h"
#include "items/screens/item_popups.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

constexpr float kFirstExpansionPrice = 1200;
/// The stage at its smallest and the two headings.
constexpr float kFixedHeight = 560;
/// On a tall screen the stage grows into the room that the lists leave.
constexpr float kStageHeight = 440, kStagePictureHeight = 520;
// Stands below the materials when their last row is full; otherwise the height of the partial row
// takes its place.
constexpr int kGridEnd = 10;

bool Shown(const Ref<EquipmentItem>& cell) {
    return cell->Owner().Active();
}

int Capacity() {
    return Store::EmptyCount() + int(Store::equipmentInBag.size());
}

}  // namespace

ENGINE_COMPONENT(EquPanel);

void EquPanel::OnCreate() {
    BasePanel::OnCreate();
    Store::OnItemUpdate.Add(this, [this](const std::string&, int) { UpdateUI(); });
    SetInfo::OnCoinChanged.Add(this, &EquPanel::OnCoinChanged);
    close->OnClick.Add(this, &EquPanel::ClosePanel);
    button_AddGuide->OnClick.Add(this, &EquPanel::AddGuideLevel);
    button_Compose->OnClick.Add(this, &EquPanel::ShowComposePanle);
    button_Split->OnClick.Add(this, &EquPanel::ShowSplitPanel);
    button_Info->OnClick.Add(this, [this] { infomsg->Owner().Active(true); });
}

void EquPanel::OnEnter() {
    BasePanel::OnEnter();
    guidePanle->Active(GameManager::instance && GameManager::instance->needGuide_Compose());
    // Set before Refresh, because UpdateSize reads whether this guide is active to decide on the
    // height of the stage.
    equipGuide->Active(GameManager::instance && GameManager::instance->needGUide_Equipment);
    Refresh();
    scroll->ScrollToTop();
}

void EquPanel::OnPause() {
    BasePanel::OnPause();
    show = false;
}

void EquPanel::OnResume() {
    BasePanel::OnResume();
    Refresh();
    show = true;
    // Undoes HideUI, which a panel opened on top may have requested.
    canvasGroup().alpha = 1;
}

void EquPanel::OnMessage(Message& message) {
    message.Handle("HideUI", this, &EquPanel::HideUI);
}

void EquPanel::HideUI() {
    canvasGroup().alpha = 0;
}

void EquPanel::Refresh() {
    infomsg->Close();
    // Reuses a text that contains "+1" as a label: the mark becomes ": " and the amount owned
    // follows, so "X+1" with 7 points reads "X: 7".
    text_Tianfu->Value(Replace(LanguageManager::GetTextByKey(LanguageKey::天赋1), "+1", ": ") +
                       std::to_string(Store::GetMatSize(item_id::kTalentPoint)));
    // Sorted here and not in UpdateUI, so an item update while the screen is open does not reorder
    // the bag.
    Store::SortEquipment();
    UpdateCoins();
    UpdateUI();
}

void EquPanel::OnCoinChanged(int64_t /*old*/, int64_t /*curry*/) {
    UpdateCoins();
    UpdateUI();
}

void EquPanel::UpdateCoins() {
    text_Coin->Value(Number2StringUtils::FormatCurrency(SetInfo::Coin_Count(), 2));
    // The price doubles with each level bought: 1200 at level 0, 2400 at level 1, 9600 at level 3.
    guideCoin = ToInt(std::ldexp(kFirstExpansionPrice, SetInfo::Guide_Level()));
    text_AddGuide->Value(Number2StringUtils::FormatCurrency(guideCoin, 2));
    button_AddGuide->Interactable(SetInfo::Coin_Count() >= guideCoin);
}

void EquPanel::UpdateUI() {
    const int count = int(Store::equipmentInBag.size());
    const Asset<Template> cell = Load<Template>("UI/Equ_Item");
    // Has to be worked out before FitCells changes the number of cells.
    const bool grown = count > std::ssize(bag_equ_Items);
    FitCells(bag_equ_Items, count, cell, Content_equ->Owner());
    FitCells(emptyObjects, Store::EmptyCount(), Load<Template>("UI/Empty"), Content_equ->Owner(), "Empty");
    // New item cells join the same parent behind the existing empty ones, so the empty ones are
    // moved to the end again.
    if (grown)
        for (const Ref<Rect>& empty : emptyObjects) empty->Owner().MoveToLast();
    FitCells(bag_mat_Items, int(Store::materialsInBag.size()), cell, Content_mat->Owner());

    ShowCells(equ_Items, BagItemType::穿戴装备);
    ShowCells(bag_equ_Items, BagItemType::背包装备);
    ShowCells(bag_mat_Items, BagItemType::背包材料);
    text_Room->Value(fmt::format("{}/{}", count, Capacity()));
    noMaterials->Active(std::ranges::none_of(bag_mat_Items, Shown));
    compose_Point->Active(Store::CanCompose());
    UpdateSize();
}

void EquPanel::ShowCells(std::vector<Ref<EquipmentItem>>& cells, BagItemType type) {
    // The position in the list doubles as the store index that a cell stands for, so the cells
    // must stay in store order.
    for (int index = 0; const Ref<EquipmentItem>& cell : cells) {
        cell->panel = this;
        cell->index = index++;
        cell->Show(type, false);
    }
}

void EquPanel::UpdateSize() {
    // Counts at least the items present, so they would keep their rows even if EmptyCount fell
    // below zero.
    const int cells = std::max(Capacity(), int(Store::equipmentInBag.size()));
    const int stacks = int(std::ranges::count_if(bag_mat_Items, Shown));
    // Rounds up to whole rows. Were a row six cells wide, 20 cells would give 25 / 6, which is 4
    // rows.
    Content_equ->Height(float((cells + kCellsInRow - 1) / kCellsInRow * kRowHeight));
    Content_mat->Height(float(stacks / kCellsInRow * kRowHeight + (stacks % kCellsInRow > 0 ? kRowHeight : kGridEnd)));
    const float lists = Content_equ->Height() + Content_mat->Height() + kFixedHeight;
    // The stage takes the room that the lists leave. The equipment tutorial points at the first cell where it lies
    // below a stage of the smallest height.
    const float growth = equipGuide->Active() ? 0 : std::max(scroll->Viewport().Height() - lists, 0.0f);
    // With a viewport of 1500 and lists of 1300 the growth is 200: the stage becomes 640 high, the
    // picture scales by 720 / 520, and the page fills the viewport exactly. Longer lists give no
    // growth, and the page scrolls.
    stage->Height(kStageHeight + growth);
    stagePicture->Scale((kStagePictureHeight + growth) / kStagePictureHeight);
    Content_main->Height(lists + growth);
    RebuildLayout(Content_main->Owner());
}

void EquPanel::AddGuideLevel() {
    SoundManager::instance()->ClickButton();
    // Kept in a local, because UpdateCoins replaces guideCoin with the next price.
    const int price = guideCoin;
    if (SetInfo::Coin_Count() < price) return;
    // Reported before the coins are taken, so CoinKind is asked while the balance is still
    // untouched.
    UXMTool::UploadCommonChange(commonChiangedEnum::个人装备面板_背包扩容_消耗, UXMTool::CoinKind(price), false, price);
    SetInfo::Cost_Coin(price);
    SetInfo::Guide_Level.Add(1);
    // Raising the level changes both the price and the room, so both are shown anew after it.
    UpdateCoins();
    UpdateUI();
}

void EquPanel::ShowEquipment(int index) {
    // An empty slot opens nothing and leaves the previous choice as it was.
    if (!ItemAt(BagItemType::穿戴装备, index)) return;
    equIndex = index;
    showType = BagItemType::穿戴装备;
    UIManager::Instance().PushPanel(UIPanelType::EquiMsgPanel);
}

void EquPanel::ShowMessagePanel(int bag, int index) {
    const bool material = bag == 1;
    const BagItemType type = material ? BagItemType::背包材料 : BagItemType::背包装备;
    // A `bag` other than 0 or 1 is ignored, as is an index without an item. Bag items share
    // equIndex with the worn ones, and showType tells them apart.
    if ((bag != 0 && !material) || !ItemAt(type, index)) return;
    (material ? matIndex : equIndex) = index;
    showType = type;
    UIManager::Instance().PushPanel(material ? UIPanelType::MatMsgPanel : UIPanelType::EquiMsgPanel);
}

void EquPanel::ShowComposePanle() {
    UIManager::Instance().PushPanel(UIPanelType::ComposePanel);
}

void EquPanel::ShowSplitPanel() {
    UIManager::Instance().PushPanel(UIPanelType::SplitPanel);
}

void EquPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
