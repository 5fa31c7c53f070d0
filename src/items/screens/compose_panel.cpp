/*
 * Merges bag and worn equipment into one list, lets the player fill the input slots from it, and
 * turns a full set into the piece with the next id. equipment_Temp is the shared state: cells and
 * input slots refer to an entry by its position there, so those positions go stale when BuildList
 * runs. A press on Compose starts a coroutine that copies the inputs, checks the wearing gate,
 * perhaps asks the player, changes the store and then rebuilds the list. The animation runs as a
 * second coroutine after the store has changed, and CloseComposePanel puts the view back into its
 * resting state.
 */
#include "items/screens/compose_panel.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "items/screens/burst.h"
#include "items/screens/cells.h"
#include "items/screens/item_rows.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "world/story/guide_page.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

// Added below the whole rows in UpdateSize. The larger value already includes the room for a
// partly filled last row, because the integer division there drops that row.
constexpr int kListEnd = 90, kListEndWithRow = 190;
constexpr float kListPadding = 28;
constexpr float kBeatSeconds = 0.3f, kResultSwell = 1.5f;

void RecordMilestone(EquipmentQuality quality) {
    if (quality == EquipmentQuality::金) SetInfo::Compose_4(true);
    if (quality == EquipmentQuality::红) SetInfo::Compose_5(true);
    if (quality == EquipmentQuality::黑) SetInfo::Compose_6(true);
    if (quality == EquipmentQuality::仙) SetInfo::Compose_7(true);
}

}  // namespace

ENGINE_COMPONENT(ComposePanel);

void ComposePanel::OnCreate() {
    BasePanel::OnCreate();
    button_Close->OnClick.Add(this, &ComposePanel::ClosePanel);
    button_Compose->OnClick.Add(this, &ComposePanel::ComposeEquipment);
    close_ComposePanel->OnClick.Add(this, &ComposePanel::CloseComposePanel);
    // One handler serves both answers; `yes` is worked out at capture, so each button keeps its
    // own. doCompose is set before the prompt is hidden, because hiding it is what ends the wait
    // in waitFunc.
    for (const Ref<Button>& answer : {button_Enter, button_Canel}) {
        answer->OnClick.Add(this, [this, yes = answer == button_Enter] {
            doCompose = yes;
            msgPanel->Active(false);
        });
    }
    // The animation drives both outer icons to x 0, so their resting places are noted once here
    // for CloseComposePanel to restore.
    iconLX = icon_L->Owner().LocalPosition().x;
    iconRX = icon_R->Owner().LocalPosition().x;
}

void ComposePanel::OnEnter() {
    BasePanel::OnEnter();
    // Emptying the input slots comes before BuildList, since the indexes they hold belong to the
    // previous list.
    CloseComposePanel();
    BuildList();
    scroll->ScrollToTop();
    ShowGuide();
    // Goes to EquPanel, which turns transparent until its OnResume restores the opacity. The
    // lookup may find nothing, and then no message is sent.
    if (const Ref<Object> bag = FindObject("EquPanel(Clone)")) bag->Send("HideUI");
}

void ComposePanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

void ComposePanel::ShowGuide() {
    // The guide takes kComposeInputs neighbouring cells from the first usable one without a bounds
    // check, so it depends on the sort order keeping copies of a piece side by side.
    const auto first = std::ranges::find_if(bagItems, [](const auto& item) { return item->canused(); });
    const bool due = GameManager::instance && GameManager::instance->needGuide_Compose() && first != bagItems.end();
    guidePage->Active(due);
    if (!due) return;
    // Centres on the second of the neighbours so that the others lie around it. This has to come
    // before the loop, which reads cell positions that scrolling changes.
    scroll->CentreOn(*first[1]->Owner().Get<Rect>());
    std::vector<int> ids;
    std::vector<Vec3> pos;
    for (const Ref<ComposeBagItem>& item : std::span(first, kComposeInputs)) {
        ids.push_back(item->GetListIndex());
        pos.push_back(item->Position());
    }
    guidePage->Get<GuidePage>()->initCompose(ids, pos);
}

void ComposePanel::BuildList() {
    // Sorting comes first because the entries below record indexes into the store's containers;
    // sorting afterwards would leave them pointing at other items.
    Store::SortEquipment();
    equipment_Temp.clear();
    // Empty places are skipped but still counted, so an entry keeps its real store index: with
    // worn slots 0 and 3 filled, the entries get 0 and 3, not 0 and 1. The index means something
    // only together with inBag.
    const auto add = [this](std::span<const OwnedItem> items, bool inBag) {
        for (int i = 0; i < std::ssize(items); ++i)
            if (items[i]) equipment_Temp.push_back({items[i]->id, items[i]->level, items[i]->quality, i, inBag});
    };
    add(Store::equipmentInBag, true);
    add(Store::equipmentInClothing, false);
    // Being stable, the sort leaves a bag entry ahead of a worn one when the two compare equal,
    // because the bag was added first.
    std::ranges::stable_sort(equipment_Temp, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });

    FitCells(bagItems, int(equipment_Temp.size()), cell, bagRoot->Owner());
    // Cell i shows entry i, so this needs FitCells to leave no more cells than there are entries.
    for (int i = 0; i < std::ssize(bagItems); ++i) {
        const ComposeData& entry = equipment_Temp[i];
        // Copies are counted over the merged list, so two in the bag and one worn make three. The
        // id stands for piece and quality together, so another quality of the same piece does not
        // count.
        const auto copies = std::ranges::count(equipment_Temp, entry.id, &ComposeData::id);
        bagItems[i]->Show(i, entry, int(entry.quality) < maxQuality, copies >= kComposeInputs);
    }
    // Judged by the active cells rather than by the length of equipment_Temp, in line with the
    // count in UpdateSize.
    nothingToCompose->Active(std::ranges::none_of(bagItems, [](const auto& item) { return item->Owner().Active(); }));
    UpdateSize();
}

void ComposePanel::UpdateSize() {
    const auto shown = std::ranges::count_if(bagItems, [](const auto& item) { return item->Owner().Active(); });
    // The list shows the bag's room in whole rows, as many as the height that the template gives it holds, and the
    // altar takes the rest.
    Rect& list = *scroll->Owner().Get<Rect>();
    // Taken once, before the height is overwritten below. Reading it again later would take an
    // already shortened list as the limit, and the list could not grow back.
    if (mostListHeight == 0) mostListHeight = list.Height();
    const int most = int((mostListHeight - kListPadding) / kRowHeight);
    list.Height(float(RoomRows(int(shown), Store::EmptyCount(), most) * kRowHeight) + kListPadding);
    const float visible = list.Height() - kListPadding;
    FitEmptyCells(emptyCells, FreeCells(int(shown), visible), bagRoot->Owner());
    // Sized for the whole bag plus the worn slots, whether shown or not. Were a row six cells
    // wide, 20 cells would give three whole rows plus 190, and 18 cells three rows plus 90.
    const int cells = int(Store::equipmentInBag.size()) + slot::kCount;
    const float height =
        float(cells / kCellsInRow * kRowHeight + (cells % kCellsInRow > 0 ? kListEndWithRow : kListEnd));
    // The taller of the two estimates wins, so the empty cells that fill up the visible area also
    // fit.
    bagRoot->Height(
        std::max(height, float((int(shown) + std::ssize(emptyCells)) / kCellsInRow * kRowHeight) + kListPadding));
    RebuildLayout(*list.Owner().Parent());
    RebuildLayout(bagRoot->Owner());
}

// With no empty input left the entry is not placed, but the list is still refreshed for its id. An
// index outside the list throws at `at`.
void ComposePanel::ChoseItem(int index) {
    const ComposeData& entry = equipment_Temp.at(index);
    if (int(entry.quality) >= maxQuality) return;
    const auto empty = std::ranges::find_if(matItems, [](const auto& input) { return input->IsEmpty(); });
    if (empty != matItems.end()) (*empty)->Put(entry, index);
    UpdateList(index);
}

void ComposePanel::UpdateList(int index) {
    const int id = equipment_Temp.at(index).id;
    for (const Ref<ComposeBagItem>& item : bagItems) {
        const bool chosen =
            std::ranges::any_of(matItems, [&](const auto& input) { return input->GetIndex() == item->GetListIndex(); });
        // With copies at 3, 4 and 5 and only 4 placed, 3 and 5 stay usable, 4 is marked as chosen,
        // and cells with another id are switched off. This is what keeps the inputs to one id.
        item->SetActivity(item->GetEquiID() == id && !chosen);
        item->SetChosen(chosen);
    }
    UpdatePreview(id);
}

// The inputs share one id, so the first one still filled is enough to work out the usable cells
// again. Once the last is gone, the restriction is lifted from the whole list.
void ComposePanel::UnPut() {
    for (const Ref<ComposeItem>& input : matItems)
        if (!input->IsEmpty()) return UpdateList(input->GetIndex());
    for (const Ref<ComposeBagItem>& item : bagItems) {
        item->SetActivity(true);
        item->SetChosen(false);
    }
    UpdatePreview(0);
}

// The last digit of an id is its quality, so adding 1 gives the same piece one quality higher:
// 1043 previews 1044. An id of 0 stands for no input and brings back the hint.
void ComposePanel::UpdatePreview(int inputID) {
    if (inputID > 0)
        preview->Show(inputID + 1);
    else
        preview->Clear(previewHint);
}

void ComposePanel::ComposeEquipment() {
    // The routine can be suspended at the prompt, and a second start would work on the same inputs
    // twice.
    if (!IsRunning(&ComposePanel::ComposeEquipment_Func)) StartRoutine(&ComposePanel::ComposeEquipment_Func);
}

Routine ComposePanel::ComposeEquipment_Func() {
    SoundManager::instance()->Compose();
    std::vector<ComposeData> inputs;
    for (const Ref<ComposeItem>& input : matItems)
        if (!input->IsEmpty()) inputs.push_back(input->GetData());
    // Leaves before the buttons are hidden, so an incomplete set changes nothing on the screen.
    if (inputs.size() < kComposeInputs) co_return;
    // Compose comes back through a refusal in waitFunc or through CloseComposePanel; the close
    // button of the result view comes back at the end of ShowComposeAnim.
    button_Compose->Owner().Active(false);
    close_ComposePanel->Owner().Active(false);

    const Equipment& equipment_New = ItemFrame::Definition(inputs.front().id + 1);
    // Wear levels count from 0 and are shown one higher, so a gate of 29 is put to the player as
    // 30.
    const int gate = Store::GetWearLevel(equipment_New);
    const bool unequip = !Store::CanWear(equipment_New);
    // The answer starts as a refusal when a prompt is due, so only button_Enter can turn it into
    // consent. Without a prompt it starts as consent.
    doCompose = !unequip;
    if (unequip)
        co_await waitFunc(gate + 1);
    else if (gate == 0)
        co_await NextFrame();

    if (doCompose) Compose(inputs, unequip);
    // Needed after a compose because the recorded store indexes are stale by then. It also runs
    // after a refusal.
    BuildList();
}

Routine ComposePanel::waitFunc(int level) {
    text_Msg->Value(
        Replace(LanguageManager::GetTextByKey(LanguageKey::合成提示), "&&", Colored("FFC700", std::to_string(level))));
    msgPanel->Active(true);
    co_await Until([this] { return !msgPanel->Active(); });
    if (!doCompose) {
        for (const Ref<ComposeItem>& input : matItems) input->ClickedButton();
        button_Compose->Owner().Active(true);
    }
    co_await NextFrame();
}

void ComposePanel::Compose(const std::vector<ComposeData>& inputs, bool unequip) {
    std::vector<int> choseList;
    // Bag entry 4 with worn slots 2 and 3 gives choseList {4, 2, 3}, equiID 2 and equiCount 3.
    // Both stay -1 when nothing worn is used.
    int equiID = -1, equiCount = -1;  // The slots of the first and the second worn input.
    for (const ComposeData& input : inputs) {
        choseList.push_back(input.index);
        if (!input.inBag) (equiID < 0 ? equiID : equiCount) = input.index;
    }
    const int composeID = inputs.front().id;
    const Equipment& result = ItemFrame::Definition(composeID + 1);
    const bool pet = result.equipmentType == EquipmentType::宠物;

    // The inputs are spent before the result is added, because their indexes describe the bag as
    // it was when listed.
    Store::ComposeEquipment(choseList, equiID, equiCount, std::bind_front(&ComposePanel::RebackMates, this));
    // The result takes the slot of the first worn input if the hero can wear it; otherwise it goes
    // to the bag.
    Store::ReportChange(equiCauseEnum::个人装备面板_合成_获得, true, [&] {
        if (equiID < 0 || unequip) return Store::AddItem(result.id, 1, 1);
        Store::EquipmentByData(result.id, equiID);
        if (result.equipmentType == EquipmentType::戒指) Store::OnEquipItem(equiID);
        if (pet) Store::OnPetChanged();
    });
    // Here the result went to the bag, so a worn input may have left its slot empty, and the worn
    // set is saved and the hero's values are worked out again. It runs even when the inputs all
    // came from the bag.
    if (unequip) {
        pet ? Store::OnPetChanged() : Store::OnEquipItem(slot::kWeapon);
        Store::SaveEquipment();
        Store::UpdatePlayerProperty();
    }
    RecordMilestone(result.quality);
    OnComposed();

    // Index 0 and inBag true do not tell where the result lies; it may have gone into a worn slot.
    composeItem->Put({result.id, result.level, result.quality, 0, true}, 0);
    // Both columns read the definitions, so the levels of the pieces used do not affect the
    // comparison.
    ShowColumn(ItemFrame::Definition(composeID), attributes_Old, *skill_Old);
    ShowColumn(result, attributes_New, *skill_New);
    // Started once the columns are filled, since the animation lays out their rows to find the
    // resting place.
    StartRoutine(&ComposePanel::ShowComposeAnim, result.id);
}

// Called back by the store with the refund. A mat of 0 or less hides the block and grants nothing,
// the coins included.
void ComposePanel::RebackMates(int mat, int size, int coin) {
    backMates->Active(mat > 0);
    if (mat <= 0) return;
    image_Mat->sprite = ItemFrame::IconOf(mat);
    text_MatCount->Value(std::to_string(size));
    text_CoinCount->Value(std::to_string(coin));
    Store::ReportChange(equiCauseEnum::个人装备面板_合成_获得, true, [&] {
        SetInfo::Coin_Free(SetInfo::Coin_Free() + coin);
        Store::AddItem(mat, size, 1);
    });
    UXMTool::UploadCommonChange(commonChiangedEnum::个人装备面板_合成返还_获得, UXMTool::kFreeCoins, true, coin);
}

Routine ComposePanel::ShowComposeAnim(int col) {
    // For col 1045 the quality is 5: the headings show 4 and 5 in their colours, and the three
    // icons show 1044. The colour list must reach the new quality.
    const int quality = col % 10;
    text_Name->Value(ItemFrame::Definition(col).equName());
    for (int shown = quality - 1; const Ref<Text>& heading : {text_Old, text_New}) {
        heading->Value(LanguageManager::GetTextByKey(LanguageKey::装备品质_0, shown));
        heading->color = colors.at(shown++);
    }
    for (const Ref<ItemFrame>& piece : {icon_L, icon_C, icon_R}) {
        piece->Show(col - 1);
        piece->Owner().Active(true);
    }
    circle->Active(true);
    // Transparent rather than inactive, so that its rows can be laid out before they are seen.
    details->alpha = 0;
    composePanle->Active(true);
    RebuildLayout(details->Owner());  // The comparison's rows decide where the result comes to rest.
    compose_Light->Owner().Position(resultSpot->Position());

    // The outer two draw back and strike the middle one.
    TweenLocalPosition(icon_L->Owner(), Axis::X, 0, kBeatSeconds).With(Ease::InBack).RealTime();
    // Only the right icon is awaited; the left one has the same duration and ends with it.
    co_await TweenLocalPosition(icon_R->Owner(), Axis::X, 0, kBeatSeconds).With(Ease::InBack).RealTime();

    for (const Ref<ItemFrame>& piece : {icon_L, icon_C, icon_R}) piece->Owner().Active(false);
    burst->Play(colors.at(quality));
    circle->Active(false);
    icon_Compose->Position(icon_C->Position());
    icon_Compose->Active(true);
    // Read once, before the first swell. Leaving in mid-tween could keep an enlarged scale, which
    // a later reading would take for the normal size. A scale of 0.8 swells to 1.2 and settles
    // back at 0.8.
    if (resultScale == 0) resultScale = icon_Compose->Scale().x;
    co_await TweenScale(icon_Compose, kResultSwell * resultScale, kBeatSeconds).RealTime();

    // The result rises into the light, making room for the comparison.
    TweenPosition(icon_Compose, compose_Light->Position(), kBeatSeconds).RealTime();
    compose_Light->color = colors.at(quality);
    compose_Light->Owner().Active(true);
    TweenOpacity(details, 1, kBeatSeconds).RealTime();
    co_await TweenScale(icon_Compose, resultScale, kBeatSeconds).With(Ease::OutBack).RealTime();
    close_ComposePanel->Owner().Active(true);
}

// Also serves as the reset in OnEnter, so it must work when no result has been shown.
void ComposePanel::CloseComposePanel() {
    for (const Ref<ComposeItem>& input : matItems) input->Clean();
    UpdatePreview(0);
    button_Compose->Owner().Active(true);
    for (const auto& [piece, x] : {std::pair(icon_L, iconLX), std::pair(icon_R, iconRX)})
        piece->Owner().LocalPosition({x, piece->Owner().LocalPosition().y, 0});
    icon_Compose->Active(false);
    compose_Light->Owner().Active(false);
    composePanle->Active(false);
    SoundManager::instance()->ClickButton();
}

void ComposePanel::ShowColumn(const Equipment& item, const std::vector<Ref<AttributeItem>>& rows, ItemSkillMsg& skill) {
    // Blanked first, because the rows are reused and an item may fill fewer of them than the one
    // before.
    for (const Ref<AttributeItem>& row : rows) row->Init("", "");
    size_t next = 0;
    // Buffs follow on directly from the attributes: two attributes and three buffs fill rows 0 to
    // 4. More than there are rows throws at `at`.
    for (int id : item.attributes) Show(id, *rows.at(next++));
    for (int id : item.buffids) Show(id, *rows.at(next++));
    skill.Init(item);
}

void ComposePanel::Show(int attributID, AttributeItem& index) {
    const std::optional<Attribute> attribute = Store::GetAttributeByID(attributID);
    // An unknown id leaves its row blank but still uses it up, because ShowColumn has already
    // moved on.
    if (!attribute) return;
    const std::string value = AttributeValueText(*attribute);
    index.Init(AttributeName(*attribute), value.empty() ? " " : value);
}

}  // namespace talvor
