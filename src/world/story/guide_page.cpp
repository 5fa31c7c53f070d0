/*
 * Drives one tutorial step, chosen by mtype. OnFirstFrame() hooks up the button and starts the
 * timers that keep button and hand on a moving target; a press goes to OnButtonCLicked(), which
 * does the step's work and then hides the overlay. The bag step is the exception: its first press
 * turns it into bag_equipment3, and the overlay stays for a second one. For composing,
 * initCompose() puts a row of item buttons before the main button, and composeicked() leads from
 * one to the next.
 */
#include "world/story/guide_page.h"

#include "combat/hero/player_controller.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "items/screens/compose_panel.h"
#include "items/screens/equ_panel.h"
#include "items/screens/equi_msg_panel.h"
#include "items/skills/skill_panel.h"

namespace talvor {
namespace {

constexpr float kPulseSpeed = 0.3f, kPulseDepth = 0.1f;
constexpr float kFollowPeriod = 0.05f;
const Vec3 kHandOnBag{0, -20, 0}, kHandOnEquip{70, -20, 0}, kHandOnClose{0, -37, 0};
const Vec3 kMirroredHand{-29.2f, -42, 0};

}  // namespace

ENGINE_COMPONENT(GuidePage);

void GuidePage::OnFirstFrame() {
    button->OnClick.Add(this, &GuidePage::OnButtonCLicked);
    if (hand) StartRoutine(&GuidePage::handAnim);
    if (mtype == GuideType::bag_equipment) {
        ring_0 = Owner().Child(0);
        ring_1 = Owner().Child(1);
        ring_0->Active(true);
        ring_1->Active(false);
        ring_1->Get<Button>()->OnClick.Add(this, &GuidePage::OnButtonCLicked);
        // The second ring and the hand depend on the bag's state, which is looked at every half
        // second.
        InvokeRepeating(&GuidePage::LateUpdateHand, 1, 0.5f);
    } else if (mtype == GuideType::bag_equipment2) {
        InvokeRepeating(&GuidePage::UpdateButtonPos, 0, kFollowPeriod);
    } else if (mtype == GuideType::home_equipment || mtype == GuideType::home_compose) {
        InvokeRepeating(&GuidePage::UpdateBagPos, 0, kFollowPeriod);
    }
}

void GuidePage::OnDestroy() {
    // The back key does the last step too. Left due, the tutorial would make him wear whatever next lies first in the
    // bag.
    if (mtype == GuideType::bag_equipment3 && GameManager::instance) GameManager::instance->needGUide_Equipment = false;
}

Routine GuidePage::handAnim() {
    // Swings the scale between 0.9 and 1. At 0.3 a second, the way of 0.1 down and 0.1 back takes
    // about 0.67 seconds. It counts real time, so the hand does not depend on the game clock.
    for (float t = 0;; t += kPulseSpeed * Clock::RealDelta()) {
        hand->Scale(1 - kPulseDepth + PingPong(t, kPulseDepth));
        co_await NextFrame();
    }
}

void GuidePage::UpdateBagPos() {
    // Looked up afresh each time. While the bag button is not found, button and hand stay where
    // they were.
    const Ref<Object> bag = FindObject("GamePanel(Clone)/Bt_Group/Button_Bag");
    if (!bag) return;
    button->Position(bag->Position());
    hand->Position(bag->Position() + kHandOnBag);
}

void GuidePage::UpdateButtonPos() {
    button->Position(Owner().Parent()->Get<EquiMsgPanel>()->button_Equi->Position());
    hand->Position(button->Position() + kHandOnEquip);
}

void GuidePage::LateUpdateHand() {
    // Before the first press there is nothing to follow; after it, ring and hand show only while
    // the bag panel reports show.
    if (!donext) return;
    const bool uncovered = Owner().Parent()->Get<EquPanel>()->show;
    ring_1->Active(uncovered);
    hand->Active(uncovered);
}

void GuidePage::OnButtonCLicked() {
    UIManager& panels = UIManager::Instance();
    // Read before the switch, because OpenFirstItem() changes mtype. Tested afterwards, it would
    // be false and the overlay would vanish with the closing step still to come.
    const bool stays = mtype == GuideType::bag_equipment;
    switch (mtype) {
        case GuideType::home_equipment:
        case GuideType::home_compose: panels.PushPanel(UIPanelType::EquPanel); break;
        case GuideType::skill_skill:
            target->Get<SkillPanel>()->Guide();
            GameManager::instance->needGuide_Skill(false);
            SetInfo::CanGuideSkill(false);
            break;
        case GuideType::bag_compose: panels.PushPanel(UIPanelType::ComposePanel); break;
        case GuideType::compose_compose:
            target->Get<ComposePanel>()->Guide();
            GameManager::instance->needGuide_Compose(false);
            SetInfo::CanGuideCompose(false);
            break;
        case GuideType::bag_equipment: OpenFirstItem(); break;
        case GuideType::bag_equipment2:
            Owner().Parent()->Send("EquipItem");
            UpdateButtonPos();
            break;
        case GuideType::bag_equipment3:
            panels.PopPanel();
            GameManager::instance->needGUide_Equipment = false;
            break;
        case GuideType::home_map: panels.PushPanel(UIPanelType::MapPanel); break;
        case GuideType::home_talvor: PlayerController::_instance->Fly(!SetInfo::isFlying()); break;
        case GuideType::map_map:
            panels.PopPanel();
            SetInfo::ShowMap(false);
            break;
    }
    if (!stays) Owner().Active(false);
    SoundManager::instance()->ClickButton();
}

void GuidePage::OpenFirstItem() {
    donext = true;
    Owner().Parent()->Get<EquPanel>()->ShowMessagePanel(0, 0);
    // The next press now takes the bag_equipment3 branch, and OnDestroy() clears the tutorial flag
    // if the page goes without that press.
    mtype = GuideType::bag_equipment3;
    // Both rings go at once; LateUpdateHand() brings back the second, whose button shares this
    // page's handler.
    ring_0->Active(false);
    ring_1->Active(false);
    hand->Position(ring_1->Position() + kHandOnClose);
    hand->Child(0).Scale({-1, 1, 1});
    hand->Child(0).LocalPosition(kMirroredHand);
}

void GuidePage::initCompose(const std::vector<int>& ids, const std::vector<Vec3>& pos) {
    // Both lists need at least as many entries as there are buttons, since at() throws beyond
    // their end. Only the first button can be pressed at the start.
    for (int i = 0; i < int(compose_Bts.size()); ++i) {
        Button& item = *compose_Bts[i];
        item.Position({pos.at(i).x, pos.at(i).y, 0});
        // The index and id are captured by value, as the loop and the list are gone by the time of
        // the click.
        item.OnClick.Add(this, [this, i, id = ids.at(i)] { composeicked(i, id); });
        item.Interactable(i == 0);
    }
    // The main button stays hidden until the last item has been pressed.
    button->Owner().Active(false);
    hand->Position(compose_Bts.at(0)->Position());
}

void GuidePage::composeicked(int index, int id) {
    SoundManager::instance()->ClickButton();
    compose_Bts.at(index)->Owner().Active(false);
    // With three items, pressing 0 leads to 1, 1 to 2, and 2 to the main button.
    const Ref<Button> next = index + 1 < int(compose_Bts.size()) ? compose_Bts[index + 1] : button;
    next->Owner().Active(true);
    next->Interactable(true);
    hand->Position(next->Position());
    target->Get<ComposePanel>()->ChoseItem(id);
}

}  // namespace talvor
