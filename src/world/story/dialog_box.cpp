#include "world/story/dialog_box.h"

#include "combat/spawning/enemy_spwaner.h"
#include "core/bars/bar_manager.h"
#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/text/language_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/input.h"
#include "engine/ui/ui.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr int kDeveloperDialog = 100;
constexpr int kCharactersPerLine = 21;
constexpr float kLineHeight = 28.8f, kBoxPadding = 50;
constexpr float kAboveHero = 3.5f, kAboveCharacter = 1.2f;
constexpr float kPointerX = 90;

/// Characters, without the colour tags.
int VisibleLength(std::string_view text) {
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    constexpr size_t kOpenLength = kOpen.size() + 7;
    int length = 0;
    while (!text.empty()) {
        size_t step = 1;
        if (text.starts_with(kClose))
            step = kClose.size();
        else if (text.starts_with(kOpen) && text.find_first_of(" >") == kOpenLength - 1)
            step = kOpenLength;
        else if ((text[0] & 0xC0) != 0x80)
            ++length;
        text.remove_prefix(step);
    }
    return length;
}

/// The HUD, the floating bars and the boss countdowns would lie under the portraits and over the speakers' faces.
void ShowInterface(bool shown) {
    BarManager::_instance->Owner().GetOrAdd<OpacityGroup>()->alpha = shown;
    EnemySpwaner::ShowCountdowns(shown);
    if (UIManager::Instance().Panels().empty()) return;
    OpacityGroup& hud = UIManager::Instance().Panels().front()->canvasGroup();
    hud.alpha = shown;
    hud.takesInput = shown;
}

/// In the player's language, if the language table knows the speaker.
const std::string& SpeakerName(const DialogMsg& line) {
    const LanguageKey key = NamedKey("Speaker_" + line.iconName);
    return LanguageManager::LanguageDic.contains(key) ? LanguageManager::GetTextByKey(key) : line.npcName;
}

}  // namespace

ENGINE_COMPONENT(DialogBox);

Ref<DialogBox> DialogBox::_instance() {
    if (!instance) instance = Spawn("UI/DialogPanel", GameManager::instance->Owner())->Get<DialogBox>();
    return instance;
}

void DialogBox::OnCreate() {
    rect_Root->Active(false);
    rect_Head_Npc->Owner().Active(false);
    image_Head_Player->Enabled(false);
    box = rect_Box->Owner().Get<Image>();
}

void DialogBox::ShowDialog(const std::vector<DialogMsg>* Msgs, Ref<Object> target, std::function<void()> callBack) {
    pause = false;
    stage::HoldPlay();
    ShowInterface(false);
    Msgs_ = Msgs ? *Msgs : std::vector<DialogMsg>();
    target_ = target;
    callBack_ = std::move(callBack);
    index = 0;
    deafUntil_ = Clock::Frame();
    if (Msgs_.empty())
        Stop();
    else
        ShowNext();
}

void DialogBox::ShowNext() {
    const DialogMsg& line = Msgs_.at(index);
    const Vec3 speaker = target_ ? target_->Position() : stage::Hero().Position();
    ShowDialog(line.iconName, SpeakerName(line), LanguageManager::GetTextByKey(line.msg), speaker, line.isplayer);
}

void DialogBox::ShowDialog(const std::string& icon, const std::string& nam, const std::string& str, Vec3 pos,
                           bool isplayer) {
    const bool hero = isplayer || icon == "Hero";
    const float boxHeight = float(VisibleLength(str) / kCharactersPerLine + 1) * kLineHeight + kBoxPadding;
    rect_Root->Active(true);
    text_Msg->Value(str);
    rect_Box->Owner().Get<SizeFitter>()->min.y = boxHeight;  // It always reaches up to the portrait.
    RebuildLayout(rect_Box->Owner());

    const Vec3 anchor = hero ? stage::Hero().Position() + kUp * kAboveHero : pos + kUp * kAboveCharacter;
    // A speaker at the edge of the picture, or beyond it, must not take the bubble with him.
    const float y = std::clamp(ConverPos(anchor).y, 0.2f * Screen::Height(), Screen::Height() - 400);
    rect_Root->Position({Screen::Width() / 2, y, 0});
    rect_Point->Owner().LocalPosition({hero ? kPointerX : -kPointerX, rect_Point->Owner().LocalPosition().y, 0});

    image_Head_Player->Enabled(hero);
    rect_Head_Player->Owner().Active(hero);
    rect_Head_Npc->Owner().Active(!hero);
    (hero ? image_Head_Player : image_Head_Npc)->sprite = Load<Sprite>("Dialog/" + icon);
    text_NpcName->Value(hero ? "" : nam);
    Rect& frame = hero ? *rect_Head_Player : *rect_Head_Npc;
    frame.At({frame.Owner().LocalPosition().x, frame.Height() / 2 + rect_Box->Owner().LocalPosition().y + boxHeight});
    box->color = rect_Point->Owner().Get<Image>()->color = hero ? player_Color : npc_Color;
}

Vec2 DialogBox::ConverPos(Vec3 worldPosition) {
    return Camera::Main()->WorldToScreen(worldPosition);
}

void DialogBox::NettDialog() {
    if (pause) return;
    if (++index < int(Msgs_.size())) {
        ShowNext();
        DialogChanged(index);
        return;
    }
    rect_Root->Active(false);
    ShowInterface(true);
    if (const auto handler = std::exchange(callBack_, {})) handler();
    stage::ResumePlay();
}

void DialogBox::Stop() {
    pause = false;
    index = int(Msgs_.size());
    NettDialog();
}

void DialogBox::OnFrame() {
    // The kill that starts a scene may also bring a level-up. Taps then belong to that panel, and closing it would
    // let the fight go on under the dialogue.
    const bool covered = UIManager::Instance().StackCount() > 1;
    rect_Root->Scale(covered ? 0 : 1);
    if (covered)
        deafUntil_ = Clock::Frame() + 1;
    else if (GameManager::instance->IsPlaying())
        stage::HoldPlay();
    if (Clock::Frame() <= deafUntil_) return;

    if (Input::KeyPressed("s") && GameManager::InDeveloperMode())
        ShowDialog(TasksManager::GetDialog(kDeveloperDialog), stage::Hero(), &DialogBox::CallBack);
    // A press anywhere, on the skip button too, moves it on by one line. That button has no click of its own, which
    // would count its tap twice and skip a line unread.
    if (Input::PointerPressed()) NettDialog();
}

void DialogBox::CallBack() {
    Log("对话完成");
}

}  // namespace talvor
