/*
 * Breaks equipment from the bag down into fragments and coins. The choice is chosedArry, a list of
 * bag positions: the quality toggles rebuild it through MarkByQuality, and clicks on single cells
 * edit it through ItemChanged. UpdateTarget turns it into tempMat, which is both shown and paid
 * out, so it has to run after each change of the choice. SplitEquip removes the items, pays
 * tempMat and refills the screen.
 */
#include "items/screens/split_panel.h"

#include "core/save/set_info.h"
#include "engine/core/numbers.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "items/screens/burst.h"
#include "items/screens/cells.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

constexpr int kFragmentsPerQuality = 5;

bool CanSplit(const OwnedItem& item) {
    return item->id < item_id::kPets;
}

}  // namespace

ENGINE_COMPONENT(SplitItem);
ENGINE_COMPONENT(SplitPanel);

void SplitItem::OnCreate() {
    button->OnClick.Add(this, &SplitItem::OnButtonClicked);
}

void SplitItem::init(SplitPanel& owner, int position, const Equipment& item, int count) {
    panel = owner;
    index = position;
    const bool equipment = item.itemType == ItemsType::装备;
    // The yield uses these cells too, with a table definition as the item and the amount in
    // `count`. Equipment shows its level and ignores `count`.
    frame->ShowReward(item.id, equipment ? item.level : count);
    button->Interactable(equipment);
    Owner().Active(true);
    UnChosed();
}

// This does not tell the panel, so the panel's choice changes only when OnButtonClicked reports
// the click.
void SplitItem::Mark(bool marked) {
    isChosed = marked;
    mask->Active(marked);
}

void SplitItem::OnButtonClicked() {
    Mark(!isChosed);
    panel->ItemChanged(index, isChosed);
}

void SplitPanel::OnCreate() {
    BasePanel::OnCreate();
    for (const Ref<Toggle>& toggle : toggles) {
        // Only the first toggle starts on. Setting it silently, before the handler is added, keeps
        // the marking from running this early.
        toggle->SetSilently(toggle == toggles.front());
        toggle->OnChanged.Add(this, &SplitPanel::OnToggleChanged);
    }
    button_Split->OnClick.Add(this, &SplitPanel::SplitEquip);
    button_Close->OnClick.Add(this, &SplitPanel::ClosePanel);
}

void SplitPanel::OnEnter() {
    BasePanel::OnEnter();
    UpdateBagItem(true);
    UpdateTarget();
}

void SplitPanel::UpdateBagItem(bool remark) {
    const auto& items = Store::equipmentInBag;
    // There is one cell for each bag position, including items that cannot be split, so a position
    // in chosedArry is valid for both lists.
    FitCells(bag, int(items.size()), cell, *root_Bag);
    for (int i = 0; i < std::ssize(items); ++i) {
        if (CanSplit(items[i]))
            bag[i]->init(*this, i, *items[i], 0);
        else
            bag[i]->init();
    }
    nothingToSplit->Active(std::ranges::none_of(items, CanSplit));
    const auto shown = std::ranges::count_if(items, CanSplit);
    // The list shows the bag's room in whole rows, as many as the height that the template gives it holds, and the
    // yield takes the rest.
    Rect& list = *root_Bag->Parent()->Get<Rect>();
    // The template's height is kept at the first fill because the next line overwrites it;
    // measured later, it would be this panel's own last result.
    if (mostListHeight == 0) mostListHeight = list.Height();
    list.Height(float(RoomRows(int(shown), Store::EmptyCount(), int(mostListHeight / kRowHeight)) * kRowHeight));
    FitEmptyCells(emptyCells, FreeCells(int(shown), list.Height()), *root_Bag);
    RebuildLayout(*list.Owner().Parent());
    // A changed bag makes the positions in chosedArry outdated, and init has unmarked the cells,
    // so both are set again from the toggles.
    if (remark) MarkByQuality();
}

void SplitPanel::MarkByQuality() {
    // The choice starts from nothing, so marks made by hand are lost whenever a toggle changes. A
    // toggle's place in the list is the number of its quality.
    chosedArry.clear();
    for (int i = 0; i < std::ssize(bag); ++i) {
        const OwnedItem& item = Store::equipmentInBag.at(i);
        if (CanSplit(item) && toggles.at(int(item->quality))->IsOn()) {
            chosedArry.push_back(i);
            bag[i]->Chosed();
        } else {
            bag[i]->UnChosed();
        }
    }
}

void SplitPanel::ItemChanged(int position, bool marked) {
    // A position may be listed only once. Twice, it would double its yield in UpdateTarget and
    // make SplitEquip erase a second item.
    if (!marked)
        std::erase(chosedArry, position);
    else if (CanSplit(Store::equipmentInBag.at(position)) && std::ranges::count(chosedArry, position) == 0)
        chosedArry.push_back(position);
    UpdateTarget();
}

void SplitPanel::OnToggleChanged(bool /*on*/) {
    MarkByQuality();
    UpdateTarget();
}

void SplitPanel::UpdateTarget() {
    tempMat.clear();
    int coins = 0;
    for (int position : chosedArry) {
        const Equipment& item = *Store::equipmentInBag.at(position);
        const int quality = int(item.quality);
        auto entry = std::ranges::find(tempMat, item.MatID, &std::pair<int, int>::first);
        // The iterator is replaced by the one that emplace returns, since growing the vector can
        // invalidate the old one.
        if (entry == tempMat.end()) entry = tempMat.emplace(entry, item.MatID, 0);
        // Quality 0 yields 5 fragments and quality 2 yields 15. Items with the same MatID add up
        // in one entry.
        entry->second += kFragmentsPerQuality * (quality + 1);
        // A CoinSize of 100 yields 100 coins at quality 0 and 500 at quality 2. The saturating
        // calls hold the sum at its limit instead of letting it overflow.
        coins = SaturatingAdd(coins, SaturatingMul(item.CoinSize, quality * quality + 1));
    }
    // Without coins there is no entry, so no cell with a zero appears.
    if (coins > 0) tempMat.emplace_back(item_id::kCoins, coins);

    FitCells(mat, int(tempMat.size()), cell, *root_Mat);
    for (int i = 0; i < std::ssize(mat); ++i)
        mat[i]->init(*this, i, ItemFrame::Definition(tempMat[i].first), tempMat[i].second);
    nothingMarked->Active(chosedArry.empty());
    button_Split->Interactable(!chosedArry.empty());
}

void SplitPanel::SplitEquip() {
    if (chosedArry.empty()) return;
    // Erasing from the highest position down keeps the others valid: with 1 and 4 chosen, erasing
    // 1 first would move the other item to 3.
    std::ranges::sort(chosedArry, std::greater{});
    Store::ReportChange(equiCauseEnum::个人装备面板_分解_消耗, false, [this] {
        for (int position : chosedArry) Store::equipmentInBag.erase(Store::equipmentInBag.begin() + position);
        Store::SaveBag_Equ();
    });
    int coins = 0;
    Store::ReportChange(equiCauseEnum::个人装备面板_分解_获得, true, [&] {
        for (const auto& [id, count] : tempMat) {
            // Coins are set aside here because they go to the coin balance below, not into the
            // bag.
            if (id == item_id::kCoins)
                coins = count;
            else
                Store::AddItem(id, count, 1);
        }
    });
    SetInfo::Coin_Free(SetInfo::Coin_Free() + coins);
    if (coins > 0)
        UXMTool::UploadCommonChange(commonChiangedEnum::个人装备面板_分解装备_获得, UXMTool::kFreeCoins, true, coins);
    burst->Play(Burst::kGold);
    // This has to precede UpdateTarget: chosedArry still holds positions from before the erasing,
    // and marking anew replaces them.
    UpdateBagItem(true);
    UpdateTarget();
}

}  // namespace talvor
