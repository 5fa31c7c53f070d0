/*
 * Floats names above characters, places and portal doors, and reacts when the hero touches them.
 * NamedNPC holds a label from BarManager and moves it every late frame to where its world position
 * falls on the screen; the derived classes choose the text. Touching an NPC leads through a first
 * talk, if one is due, to TolkBack, which opens a panel. NPCNormal adds a level gate and a loan
 * that ShowTemp starts and EndTemp ends, while NPCDoor moves the hero instead.
 */
#include "world/hub/npc.h"

#include "core/bars/bar_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "shop/sign_in/sign_in_manager.h"
#include "world/map/map_manager.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr float kCallDistance = 12, kLeaveDistance = 20;
constexpr float kBubbleLift = 35;
constexpr Vec3 kOffScreen{-1000, -1000, 0};

const std::map<NPCType, UIPanelType> kPanels{
    {NPCType::Skill_All, UIPanelType::SkillPanel},
    {NPCType::Random_Skill, UIPanelType::RandomPanel},
    {NPCType::Test_Equipment, UIPanelType::TestEquipment},
    {NPCType::TestSetting, UIPanelType::TestSetting},
    {NPCType::Gift, UIPanelType::GiftPanel},
    {NPCType::Box, UIPanelType::BoxPanel},
    {NPCType::Compose, UIPanelType::ComposePanel},
};

// The flag belongs to the type, so two characters of one type share it.
platform::SavedAt<bool> TalkFlag(NPCType type) {
    return {"Talvor_Npc_Tolk_" + NameOf(type)};
}

}  // namespace

ENGINE_COMPONENT(NamedNPC);
ENGINE_COMPONENT(NPC);
ENGINE_COMPONENT(NPCNormal);
ENGINE_COMPONENT(NPCDoor);
ENGINE_COMPONENT(NamedPlace);

void NamedNPC::OnEnable() {
    UpdateNamePos();
    if (nemaLabel) nemaLabel->Owner().Active(true);
}

void NamedNPC::OnDisable() {
    if (nemaLabel) nemaLabel->Owner().Active(false);
}

void NamedNPC::OnLateFrame() {
    if (nemaLabel) nemaLabel->Position(BarManager::NameAt(*nemaLabel, LabelOnScreen()));
}

void NamedNPC::Label(const std::string& text) {
    // Without this the label held so far would never be returned.
    HandBackLabel();
    UpdateNamePos();
    nemaLabel = BarManager::_instance->getNpcName(text);
    // A dot that was on goes out with a new text, until NPCIcon next applies its rule.
    nemaLabel->Owner().Child(0).Active(false);
    nemaLabel->Owner().Active(Owner().ActiveInScene());
}

void NamedNPC::HandBackLabel() {
    // If BarManager is already gone, only the reference is dropped.
    if (nemaLabel && BarManager::_instance) BarManager::_instance->RebackName(*nemaLabel->Owner().Get<Text>());
    nemaLabel = nullptr;
}

Vec3 NamedNPC::LabelOnScreen(float range) const {
    const Vec3 point = Camera::Main()->WorldToScreen(worldPosition);
    // What is behind the camera would be mirrored into the picture, and a level shot sees names rooms away.
    return point.z > 0 && point.z < range ? Vec3(point.x, point.y, 0) : kOffScreen;
}

bool NPC::istolked() const {
    return TalkFlag(mtype)();
}

void NPC::istolked(bool value) {
    TalkFlag(mtype)(value);
}

void NPC::ShowName() {
    Label(LanguageManager::GetTextByKey(LanguageKey::主页_28, int(mtype)));
}

void NPC::OnContactEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    // The flag is set in TolkBack, not when the talk starts, so a talk that never reaches its
    // callback is offered again.
    if (istolked() || talkID <= 0)
        TolkBack();
    else
        stage::Talk(talkID, Owner(), this, [this] { TolkBack(); });
}

void NPC::TolkBack() {
    istolked(true);
    // Types without an entry, such as singin, open nothing here.
    if (const auto panel = kPanels.find(mtype); panel != kPanels.end()) UIManager::Instance().PushPanel(panel->second);
}

void NPCNormal::OnFirstFrame() {
    // Leaves before the handlers are added, as the character is on its way out.
    if (mtype == NPCType::singin && !SignInManager::CanRecord()) return Destroy(Owner());
    ChangePlayerLevel();
    GameManager::instance->OnLevelChanged.Add(this, &NPCNormal::ChangePlayerLevel);
    // The settings can switch the language while the hub stands.
    LanguageManager::OnLanguageConfigFinish.Add(this, &NPCNormal::ChangePlayerLevel);
}

void NPCNormal::ChangePlayerLevel() {
    // Set before the test of showName, so that the gate also works for a character without a name.
    isUnlocked = SetInfo::PlayerLevel() >= unlockLevel;
    if (!showName) return;
    if (isUnlocked)
        ShowName();
    else
        Label(fmt::format("Lv.{} {}", unlockLevel + 1, LanguageManager::GetTextByKey(LanguageKey::主页_51)));
}

void NPCNormal::OnContactEnter(Collider& other) {
    if (isUnlocked) NPC::OnContactEnter(other);
}

void NPCNormal::TolkBack() {
    // Set before the base call, which opens the box panel.
    if (mtype == NPCType::Box) GameManager::shopPath = ShopPath::主界面碰到神秘商人;
    NPC::TolkBack();
    if (mtype == NPCType::singin) UIManager::Instance().PushPanel(UIPanelType::SignInPanel);
}

void NPCNormal::ShowTemp(std::function<void()> back) {
    // Ends an earlier loan without calling its callback.
    EndTemp();
    tempBack = std::move(back);
    showdialog = true;
    UpdateNamePos();
    InvokeRepeating(&NPCNormal::CheckDistance, 0, 0.2f);
}

void NPCNormal::EndTemp() {
    tempBack = {};
    // Stops both CheckDistance and ShowBox, which must not run once the bubble is destroyed.
    CancelInvokes();
    Destroy(ui);
}

void NPCNormal::OnDisable() {
    NPC::OnDisable();
    // Copied because EndTemp empties tempBack. Calling it last means the loan is already over if
    // the callback comes back to EndTemp.
    const auto back = tempBack;
    EndTemp();
    if (back) back();
}

// Between the two distances nothing changes: at 15 the hero gets no bubble, but one already shown
// stays. Beyond 20 the loan ends, even if he never came near.
void NPCNormal::CheckDistance() {
    const float distance = Distance(Position(), stage::Hero().Position());
    if (distance < kCallDistance && showdialog) {
        // One bubble for each loan.
        showdialog = false;
        ui = Spawn("UI/Box", GameManager::instance->Owner());
        ShowBox();
        InvokeRepeating(&NPCNormal::ShowBox, 0, 0.02f);
    } else if (distance > kLeaveDistance) {
        const auto back = tempBack;
        EndTemp();
        back();
    }
}

void NPCNormal::ShowBox() {
    ui->Position(LabelOnScreen() + kUp * kBubbleLift);
}

void NamedPlace::OnFirstFrame() {
    LanguageManager::OnLanguageConfigFinish.Add(this, &NamedPlace::ShowName);
    ShowName();
}

void NamedPlace::OnLateFrame() {
    if (!nemaLabel) return;
    UpdateNamePos();  // The portal moves between home and the sky.
    nemaLabel->Position(Owner().WorldScale().x > 0 ? BarManager::NameAt(*nemaLabel, LabelOnScreen(range)) : kOffScreen);
}

void NamedPlace::ShowName() {
    Label(LanguageManager::GetTextByKey(nameID));
}

void NPCDoor::OnFirstFrame() {
    started_ = true;
    ShowName();
    GameManager::instance->OnLevelChanged.Add(this, &NPCDoor::ShowName);
    LanguageManager::OnLanguageConfigFinish.Add(this, &NPCDoor::ShowName);
}

void NPCDoor::OnEnable() {
    // OnDisable gives the label back, so a door switched on again must take a new one.
    if (started_) ShowName();  // At the scene's creation there are no texts or labels yet.
}

void NPCDoor::ShowName() {
    // A change of level or language must not fetch a label for a door that is switched off;
    // OnEnable catches up.
    if (showName && Owner().ActiveInScene()) Label(LanguageManager::GetTextByKey(nameID));
}

void NPCDoor::OnContactEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) BackCity();
}

void NPCDoor::BackCity() {
    if (mtype == NPCType::back2City) {
        // The spot to return to is handed over before the door opens.
        SetInfo::Transmit(backPoint->Position());
        MapManager::instance->OpenDoor();
    } else if (mtype == NPCType::back2City2) {
        MapManager::instance->CloseDoor();
    }
}

}  // namespace talvor
