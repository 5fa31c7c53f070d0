/*
 * Draws the hatchery's nests and the eggs in the bag, and turns taps into changes of the saved
 * nests. Each nest item holds only an index and reads its state from the pet NPC that PetManager
 * holds, so that NPC must exist before the panel opens. A tap on an egg goes through
 * PetPanel::ShowEgg to the popup, whose Hatch fills a nest and then has PetPanel::Init redraw
 * everything. Collecting a pet redraws just its own nest.
 */
#include "world/hatchery/pet_panel.h"

#include "core/bars/life_bar.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/ui/ui.h"
#include "items/screens/cells.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "world/hatchery/npc_pet.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

constexpr VideoAdEnum kPlacement = VideoAdEnum::MINUS_SPWAN_TIME;

NPCPet& Hatchery() {
    return *PetManager::_instance()->petnpc;
}

// The reference points into the saved vector, so don't hold it across a change of the nests. An
// index without a nest throws.
const SpwanPet& Nest(int index) {
    return Hatchery().spwanPets.spwanPets.at(index);
}

}  // namespace

ENGINE_COMPONENT(PetSpwanItem);

void PetSpwanItem::OnFirstFrame() {
    button_Ad->OnClick.Add(this, &PetSpwanItem::MinusSpwanTime);
    button_back->OnClick.Add(this, &PetSpwanItem::PutBack);
}

// Can be called again at any time. The timer is stopped first, so that redraws don't stack up
// timers and an empty nest keeps none.
void PetSpwanItem::Init() {
    const bool hatching = Nest(index).HasEgg();
    CancelInvoke(&PetSpwanItem::ShowTimer);
    image_Icon->Owner().Active(hatching);
    button_Ad->Owner().Active(hatching);
    image_Progress->Owner().Parent()->Active(hatching);
    emptyHint->Active(!hatching);
    fximg->Active(hatching);
    fxHatched->Active(false);
    button_back->Owner().Active(false);
    icon_video->Active(!GameManager::InDeveloperMode());
    if (!hatching) {
        text_Name->Value(LanguageManager::GetTextByKey(LanguageKey::空闲));
        text_Time->Value("");
        return;
    }
    ShowItem(Nest(index).id);
    if (AdManager::_instance()->IsRewardedAdReady()) AdManager::Report(UXMEventType::广告模块_广告按钮展示, kPlacement);
    InvokeRepeating(&PetSpwanItem::ShowTimer, 1, 1);
    // Fills in the time at once, as the first tick is a second away. It must follow
    // InvokeRepeating: if the egg is already done, SpwanFinished cancels the timer just started.
    ShowTimer();
}

void PetSpwanItem::ShowItem(int id) {
    image_Icon->sprite = ItemFrame::IconOf(id);
    text_Name->Value(ItemFrame::Definition(id).equName());
}

void PetSpwanItem::ShowTimer() {
    const SpwanPet& nest = Nest(index);
    text_Time->Value(EggBar::Countdown(nest.SecondsLeft()));
    // With 900 of 3600 seconds hatched the bar is a quarter full.
    image_Progress->fill = InverseLerp(0, nest.maxTime, nest.curryTime);
    // Brings back the button that MinusSpwanTime hid, within about a second. The check for the end
    // comes after it, because SpwanFinished hides the button again.
    button_Ad->Owner().Active(true);
    if (nest.SecondsLeft() <= 0) SpwanFinished();
}

// Changes the widgets alone. The nest keeps its egg until PutBack, so reopening the panel leads
// here again through ShowTimer.
void PetSpwanItem::SpwanFinished() {
    CancelInvoke(&PetSpwanItem::ShowTimer);
    fximg->Active(false);
    fxHatched->Active(true);
    button_Ad->Owner().Active(false);
    button_back->Owner().Active(true);
    ShowItem(NPCPet::GetID(Nest(index).id));
}

void PetSpwanItem::MinusSpwanTime() {
    button_Ad->Owner().Active(false);
    // No time is taken off here, so the nest is noted before the video starts.
    PetManager::_instance()->adIndex = index;
    AdManager::_instance()->ShowRewardVideo(kPlacement);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, kPlacement);
    Log("缩短时间{}", index);
}

void PetSpwanItem::PutBack() {
    Hatchery().ReBackPet(index);
    SoundManager::instance()->PlaySound(clip_Collect);
    // Must come after ReBackPet, since it reads the nest anew.
    Init();
}

ENGINE_COMPONENT(PetBagItem);

void PetBagItem::OnFirstFrame() {
    // Reads _id when tapped, so a later Init with another id needs no new handler.
    Owner().Get<Button>()->OnClick.Add(this, [this] { panel->ShowEgg(_id); });
}

void PetBagItem::Init(int id) {
    _id = id;
    Owner().Get<ItemFrame>()->ShowReward(id, EquipmentManager::GetMatSize(id));
}

ENGINE_COMPONENT(PetMsg);

void PetMsg::OnFirstFrame() {
    button_Close->OnClick.Add(this, &PetMsg::Hide);
    button_Spwan->OnClick.Add(this, &PetMsg::Hatch);
}

void PetMsg::Show(int id) {
    _id = id;
    const Equipment* egg = EquipmentManager::GetEquipmentDataByID(id);
    // An unknown id, or one not above kPets, leaves the popup as it was.
    if (!egg || id <= item_id::kPets) return;
    Owner().Active(true);
    frame->Show(id);
    text_Name->Value(egg->equName());
    text_Msg->Value(egg->Describes());
    button_Spwan->Interactable(Hatchery().CanAddEgg());
    SoundManager::instance()->ClickButton();
}

void PetMsg::Hatch() {
    Hatchery().PutEgg(_id);
    SoundManager::instance()->ClickButton();
    // Comes after PutEgg, so that the redraw sees the filled nest.
    petPanel->Init();
    Hide();
}

ENGINE_COMPONENT(PetPanel);

void PetPanel::OnFirstFrame() {
    button_Close->OnClick.Add(this, &BasePanel::CloseSelf);
}

void PetPanel::OnEnter() {
    BasePanel::OnEnter();
    Init();
    // A popup left open from the last visit would otherwise still be there.
    msgPanel->Hide();
}

void PetPanel::Init() {
    for (Ref<PetSpwanItem> nest : spwansEgg) nest->Init();
    DestroyChildren(*bagRoot);
    int eggs = 0;
    for (const OwnedItem& stack : EquipmentManager::materialsInBag) {
        // A used-up stack can still be in the list with size 0.
        if (stack->id < item_id::kEggs || stack->size <= 0) continue;
        const Ref<PetBagItem> item = Spawn(bagPrefab, bagRoot)->Get<PetBagItem>();
        item->panel = this;
        item->Init(stack->id);
        ++eggs;
    }
    noEggs->Active(eggs == 0);
    // The shelf shows the whole rows that the eggs take, and no more than the height that the template gives it holds;
    // the nests take the rest. An empty shelf says how eggs are won in its first row.
    const GridLayout& grid = *bagRoot->Get<GridLayout>();
    const float row = grid.cell.y + grid.gap.y;
    // What the card needs besides its rows: its margin around the bag's parent, and the grid's
    // padding.
    const float framing = shelf->Height() - bagRoot->Parent()->Get<Rect>()->Height() + grid.padding.Total().y;
    // Taken once, before the height is changed below. Later runs would mistake a shrunken shelf
    // for the limit.
    if (mostShelfHeight == 0) mostShelfHeight = shelf->Height();
    const int hidden = eggs == 0 ? grid.columns : 0;
    // The last row has no gap after it, so one gap is added before dividing. With cells of 100,
    // gaps of 10 and room for 430, that makes 440 / 110 = 4 rows instead of 3.
    const int most = std::max(1, int((mostShelfHeight - framing + grid.gap.y) / row));
    // Rounds up: 9 eggs in 4 columns give 12 / 4 = 3 rows. With no eggs, `hidden` counts as one
    // full row.
    const int rows = std::clamp((eggs + hidden + grid.columns - 1) / grid.columns, 1, most);
    shelf->Height(float(rows) * row - grid.gap.y + framing);
    RebuildLayout(*shelf->Owner().Parent());
    // The hidden cells counted as taken, yet nothing was spawned for them, so they are added back
    // and get free places too.
    for (int free = FreeCells(eggs + hidden, float(rows) * row, grid.columns, row) + hidden; free > 0; --free)
        Spawn(emptyPrefab, bagRoot);
}

}  // namespace talvor
