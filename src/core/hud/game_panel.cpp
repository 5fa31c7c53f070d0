/*
 * Ties the HUD to the rest of the game: the first frame subscribes it to changes of experience,
 * balances, items and language, and wires its buttons to panels. The panel stack then drives it
 * through `OnEnter`, `OnPause` and `OnResume`, which share `covered_` and `last`. `OnFrame` turns
 * `covered_` and the state of `windows_` into what is visible, and the other two call it directly
 * to apply a change at once. Items that arrive pass through the queue `arrivals_`, which a single
 * routine empties.
 */
#include "core/hud/game_panel.h"

#include "combat/control/joystick.h"
#include "combat/hero/player_controller.h"
#include "combat/skills/talvor_skill_button.h"
#include "core/bars/bar_manager.h"
#include "core/panels/dialog_panel.h"
#include "core/panels/ui_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/util/mlog.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "shop/panels/revivew_tool.h"
#include "shop/panels/support_panel.h"
#include "tools/panels/gm_camera.h"
#include "world/map/map_manager.h"
#include "world/sky/ground_manager.h"
#include "world/sky/npc_change_screen.h"

namespace talvor {
namespace {

using Status = GameManager::GameStatus;

constexpr float kPulseScale = 1.3f, kPulseUpSeconds = 1.0f / 8, kPulseDownSeconds = 1.0f / 3;
constexpr float kSecondsBetweenArrivals = 0.55f;

std::string Balance(int64_t amount) {
    return Number2StringUtils::FormatCurrency(amount, 2);
}

}  // namespace

ENGINE_COMPONENT(GamePanel);

void GamePanel::OnCreate() {
    // The base comes first: it finds or adds the opacity group that `OnEnter` and `Hide` use.
    BasePanel::OnCreate();
    developerPads->Active(GameManager::InDeveloperMode());
    if (GameManager::InDeveloperMode()) WireDeveloperControls();
    button_vip->Owner().Active(!SetInfo::Shop_VIP());
    button_vip->OnClick.Add([] { GameManager::instance->ShowPage(SupportPanel::kVipPage); });
}

void GamePanel::OnFirstFrame() {
    GameManager::instance->guidePage_compose = guidePage_compose;
    PlayerController::_instance->coinPoint = coinText->Owner();
    GameManager::instance->OnExpChanged.Add(this, &GamePanel::UpdateExp);
    SetInfo::OnGemChanged.Add(this, &GamePanel::UpdateGemCount);
    SetInfo::OnCoinChanged.Add(this, &GamePanel::UpdateCoinLabel);
    EquipmentManager::OnItemUpdate.Add(this, &GamePanel::ChanedBagItems);
    // The level's text is built in code, so a new language needs it written again; the experience
    // itself has not changed.
    LanguageManager::OnLanguageConfigFinish.Add(this, [this] { UpdateExp(SetInfo::Experience()); });

    std::vector<Ref<Rect>> controls{CoinBar->Get<Rect>(), GemBar->Get<Rect>(), head->Get<Rect>(),
                                    Owner().Find("Hero")->Get<Rect>()};
    // The list is gathered once and handed over, so a button added to the HUD after this frame is
    // not among the areas kept clear.
    for (const Ref<Button>& button : Owner().GetAllInChildren<Button>(true)) controls.push_back(button->Get<Rect>());
    // The stick's ring too, where it rests and where the finger takes it: an enemy's bar that came down onto its rim
    // read as part of the stick, and there the thumb covers it anyway.
    if (const Ref<GUIJoyStick> stick = joystick->Get<GUIJoyStick>())
        controls.push_back(stick->joystickRing->Get<Rect>());
    BarManager::_instance->KeepClearOf(std::move(controls));
    // `OnFrame` watches these panels to make the asides give way, and `OnPause` closes them.
    for (const Ref<TalvorSkillButton>& spirit : Owner().GetAllInChildren<TalvorSkillButton>(true))
        windows_.push_back(spirit->panel);

    button_Bag->OnClick.Add([] { OpenWithClick(UIPanelType::EquPanel); });
    button_Skill->OnClick.Add([] { OpenWithClick(UIPanelType::SkillPanel); });
    button_Set->OnClick.Add([] { OpenWithClick(UIPanelType::SetPanel); });
    button_Shop->OnClick.Add(this, &GamePanel::OpenShop);
    button_Map->OnClick.Add([] { UIManager::Instance().PushPanel(UIPanelType::MapPanel); });
    button_Fly->OnClick.Add(this, &GamePanel::ToggleFlight);
    button_Back2City->OnClick.Add(this, &GamePanel::bac2City);

    // While flight is locked the button stays active but has no size; `FlyListener` gives it back.
    // If flight is already unlocked, no listener is needed.
    if (!SetInfo::CanFlying()) {
        SetInfo::OnCanflyChanged.Add(this, &GamePanel::FlyListener);
        button_Fly->Owner().Scale(0);
    }
    if (GroundManager::instance->showMap) map_Guide->Active(true);
    button_Back2City->Owner().Active(!MapManager::instance);
}

void GamePanel::OnEnter() {
    // The labels are set directly, not through `UpdateCoinLabel` and `UpdateGemCount`, which would
    // also make the counters pulse.
    coinText->Value(Balance(SetInfo::Coin_Count()));
    gemText->Value(Balance(SetInfo::Gem_Count()));
    // This activates the panel, and `ChanedBagItems` below returns at once while the panel is
    // inactive.
    BasePanel::OnEnter();
    UpdateExp(SetInfo::Experience());
    ChanedBagItems("", 0);
    CheckSkill();
    // Brings the stick back under the HUD if something has moved it elsewhere.
    if (!joystick->IsWithin(Owner())) joystick->Parent(Owner());
    guidePage_skill->Active(GameManager::instance->needGUide_Equipment);
}

// Holds play and remembers what it was doing. Covered in flight, `last` becomes `flying` and the
// status `loading`; covered again before a resume, the exchange returns `loading` and `last` stays
// `flying`.
void GamePanel::OnPause() {
    // A panel that opens another as it closes covers the HUD a second time, which must not forget a flight.
    if (const Status status = std::exchange(GameManager::instance->mStatus, Status::loading); status != Status::loading)
        last = status;
    Joystick::ActiveJoystick(false);
    covered_ = true;
    // The blade spirit's offer, the yes-or-no box and the rating prompt stand above every panel, and none holds play:
    // one that comes over the HUD, as the revive panel at a death or the level-up at a kill in the fight, would lie
    // hidden under them, and a tap on the box's answer would also count for a level-up unseen.
    for (const Ref<Object>& window : windows_)
        if (window) window->Active(false);
    if (DialogPanel::IsOpen()) DialogPanel::_instance()->Withdraw();
    if (RevivewTool::_instance) RevivewTool::_instance->Dismiss();
    // Applies `covered_` now, so that the asides and bars do not stay for another frame.
    OnFrame();
}

void GamePanel::OnFrame() {
    const bool window =
        std::ranges::any_of(windows_, [](const Ref<Object>& window) { return window && window->ActiveInScene(); });
    // Only the opacity changes here, so the objects stay active and keep their state.
    for (const Ref<OpacityGroup>& aside : asides) aside->alpha = covered_ || window ? 0 : 1;
    // A window does not stop play: out in the rooms the hero still fights under it, and must see his and his foes'
    // bars; only at home, where nothing can hurt him, do the names and bars give way to it.
    const bool home = GameManager::instance && GameManager::instance->currentRoom() == 0;
    // With a window open in room 2, the asides vanish but the bars stay; in room 0 both give way.
    // A covering panel hides both anywhere.
    if (BarManager::_instance) BarManager::_instance->Covered(covered_ || (window && home));
}

void GamePanel::OnResume() {
    // Taking `last` also resets it, so one flight is resumed once. A status other than `flying`
    // comes back as `playing`.
    const bool flew = std::exchange(last, Status::playing) == Status::flying;
    GameManager::instance->mStatus = flew ? Status::flying : Status::playing;
    Joystick::ActiveJoystick(true);
    covered_ = false;
    // Must come after `covered_` is cleared, or the asides would stay hidden until the next frame.
    OnFrame();
    GameManager::shopPath = ShopPath::none;
    // The button's visibility was set at creation, and the purchase may have been made in the
    // panel that just closed.
    if (SetInfo::Shop_VIP()) button_vip->Owner().Active(false);
}

void GamePanel::UpdateCoinLabel(int64_t /*before*/, int64_t total) {
    // An inactive HUD can skip this, as `OnEnter` writes the balance afresh.
    if (!Owner().ActiveInScene()) return;
    coinText->Value(Balance(total));
    StartRoutine(&GamePanel::Pulse, CoinBar);
    bag_Point->Active(EquipmentManager::CanUpLevel());
    CheckSkill();
}

void GamePanel::UpdateGemCount(int64_t /*before*/, int64_t total) {
    gemText->Value(Balance(total));
    StartRoutine(&GamePanel::Pulse, GemBar);
    CheckSkill();
}

// Grows the counter to 1.3 in 1/8 second and lets it shrink in 1/3. The second tween is not
// awaited, so the routine ends while it still runs.
Routine GamePanel::Pulse(Ref<Object> counter) {
    co_await TweenValue(counter, 1.0f, kPulseScale, kPulseUpSeconds, [counter](float size) {
        counter->Scale(size);
    }).With(Ease::Linear);
    TweenScale(counter, 1.0f, kPulseDownSeconds).With(Ease::Linear);
}

void GamePanel::UpdateExp(int experience) {
    const GameManager& run = *GameManager::instance;
    level->Value(Number2StringUtils::GetLevel2String(run.PlayerLevel));
    // With 50 experience of 200 the bar fills to 0.25 and the text shows 25 percent. The casts
    // keep the division from dropping the fraction, and the clamp holds both at full when
    // experience exceeds the maximum.
    extBar->fill = Clamp01(float(experience) / float(run.GetMaxExp(0)));
    exp->Value(F2(extBar->fill * 100) + "%");
}

void GamePanel::CheckSkill() {
    skill_Point->Active(SkillMessage::CanBuySkill());
}

void GamePanel::ChanedBagItems(const std::string& iconName, int qui) {
    if (!Owner().ActiveInScene()) return;
    // Shorter names queue no animation; such a call just refreshes the marks below.
    if (iconName.size() > 1) {
        arrivals_.push_back({iconName, qui});
        // All arrivals share one pair of images, so a running routine is left to pick up the new
        // entry; a second one would overwrite the item in flight.
        if (!IsRunning(&GamePanel::AddAnim)) StartRoutine(&GamePanel::AddAnim);
    }
    const bool canCompose = EquipmentManager::CanCompose();
    bag_Point->Active(canCompose || EquipmentManager::CanUpLevel());
    if (canCompose && SetInfo::CanGuideCompose()) GameManager::instance->needGuide_Compose(true);
}

Routine GamePanel::AddAnim() {
    while (!arrivals_.empty()) {
        image_Bag_Add->sprite = GameManager::instance->GetBack(arrivals_.front().quality);
        image_Bag_Add_Bg->sprite = Load<Sprite>("Bag/" + arrivals_.front().iconName);
        // Both images read the front entry, so it may go only after them.
        arrivals_.pop_front();
        StartRoutine(&GamePanel::FlyIntoBag);
        // `FlyIntoBag` takes nominally 0.01 + 0.2 + 0.18 + 0.03 + 0.1 = 0.52 seconds, just under
        // this wait, so the shared images are free again for the next item.
        co_await Seconds(kSecondsBetweenArrivals);
    }
}

Routine GamePanel::FlyIntoBag() {
    const Ref<Object> item = image_Bag_Add->Owner(), bag = button_Bag->Owner();
    item->Scale(0);
    // The item is moved to its starting point while its scale is zero, so the jump is not seen.
    co_await TweenLocalPosition(item, Axis::X, -100, 0.01f).RealTime();
    // Not awaited: the slide runs beside the two scalings, which take 0.38 seconds together, so
    // the item has all but shrunk away when it arrives.
    TweenLocalPosition(item, Axis::X, 0, 0.4f).With(Ease::InSine).RealTime();
    co_await TweenScale(item, 0.75f, 0.2f).With(Ease::OutBack).RealTime();
    co_await TweenScale(item, 0.0f, 0.18f).RealTime();
    co_await TweenScale(bag, 1.15f, 0.03f).RealTime();
    TweenScale(bag, 1.0f, 0.1f).RealTime();
}

void GamePanel::OpenShop() {
    // Both values are set before the panel opens, so they already hold when it is shown;
    // `OnResume` clears the path again.
    GameManager::shopPath = ShopPath::主界面icon;
    GameManager::needCoin = false;
    OpenWithClick(UIPanelType::ShopPanel);
}

void GamePanel::FlyListener(bool unlocked) {
    if (!unlocked) return;
    button_Fly->Owner().Scale(1);
    // One unlock is enough, so the listener removes itself; a call with false leaves it waiting.
    SetInfo::OnCanflyChanged.Remove(this, &GamePanel::FlyListener);
}

void GamePanel::ToggleFlight() {
    if (GameManager::instance->IsFlying() || !SetInfo::CanFlying()) return;
    PlayerController::_instance->Fly(!SetInfo::isFlying());
    StartRoutine(&GamePanel::RestFlightButton);
}

// Blocks the button for 0.2 + 0.3 + 1 = 1.5 seconds after a tap, so quick taps cannot toggle
// flight back and forth.
Routine GamePanel::RestFlightButton() {
    button_Fly->Interactable(false);
    co_await TweenScale(button_Fly->Owner(), 1.2f, 0.2f);
    co_await TweenScale(button_Fly->Owner(), 1.0f, 0.3f);
    co_await Seconds(1);
    button_Fly->Interactable(true);
}

void GamePanel::bac2City() {
    SoundManager::instance()->ClickButton();
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    const auto answered = [](bool leave) {
        MLog::LogError(fmt::format("退出副本{}", leave));
        if (leave) GameManager::instance->nPCChangeScreen->Exit();
    };
    // The two flags allow the question to be closed without an answer button and choose the plain
    // claim button over the video one.
    DialogPanel::_instance()->Show(text(LanguageKey::副本_退出_标题), text(LanguageKey::副本_退出_描述),
                                   text(LanguageKey::副本_退出_确认), text(LanguageKey::副本_退出_取消), answered, true,
                                   false);
}

void GamePanel::WireDeveloperControls() {
    head->Add<Button>()->OnClick.Add(this, &GamePanel::Hide);
    for (int index = 0; Ref<Button> button : {button_PlayCamera_0, button_PlayCamera_1, button_PlayCamera_2}) {
        // `index` is captured by value, so each button keeps its own number, 0 to 2. The camera
        // tool is looked up at the tap, since it may not exist yet when the buttons are wired.
        button->OnClick.Add([index] {
            if (GMCameraTool::_instance) GMCameraTool::_instance->PlayAnim(index);
        });
        ++index;
    }
}

// Changes opacity and leaves `takesInput` alone, so the HUD stays active and another tap on the
// head can bring it back.
void GamePanel::Hide() {
    hideUI = !hideUI;
    canvasGroup().alpha = hideUI ? 0 : 1;
    BarManager::_instance->npcNameRoot->Active(!hideUI);
}

}  // namespace talvor
