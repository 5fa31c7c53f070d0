/*
 * One endless routine, started at creation, shows the queued notices in turn. A notice stays at
 * the front of `msgs` until its rise is over, which is how `Queue` recognises a repeat of the one
 * on the screen and `Showing` counts it. The flying coins are independent of that queue and may
 * overlap.
 */
#include "core/hud/skill_msg_ui.h"

#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace talvor {
namespace {

constexpr float kIdleSeconds = 0.2f;
constexpr float kToastSpeed = 0.6f, kToastFrom = 160, kToastTo = 520;
constexpr float kCoinSpeed = 2, kCoinEndScale = 0.1f;

/// A kill that brings a level-up may also bring news, as a bag too full for its loot: the news waits for the banner
/// to go, or it would rise across its rank and talent point.
bool UnderLevelUp() {
    const Ref<BasePanel> top = UIManager::Instance().Top();
    // Matches the start of the name, so a suffix after the panel type does no harm.
    return top && top->Owner().Name().starts_with(NameOf(UIPanelType::LevelUpPanel));
}

}  // namespace

ENGINE_COMPONENT(SkillMsgUI);

void SkillMsgUI::OnCreate() {
    _instance = this;
    // The prefab is an object of the scene that serves as the pattern, so it is hidden here and
    // `CoinAnim` activates its copies.
    prefab->Active(false);
    StartRoutine(&SkillMsgUI::showAnim);
    showMsg = GameManager::InDeveloperMode() ? &SkillMsgUI::ShowSkillGM : &SkillMsgUI::ShowSkillDef;
}

void SkillMsgUI::Queue(const std::string& msg) {
    if (std::ranges::find(msgs, msg) != msgs.end()) return;
    item_trans->MoveToLast();
    msgs.push_back(msg);
}

Routine SkillMsgUI::showAnim() {
    // The notice is removed in the loop's step, after its animation, not when it is read.
    for (;; msgs.pop_front()) {
        item_trans->Active(!msgs.empty());
        while (msgs.empty() || UnderLevelUp()) co_await RealSeconds(kIdleSeconds);
        item_trans->Active(true);
        item_text->Value(msgs.front());
        for (float t = 0; t < 1;) {
            // At 0.6 a second a notice lasts about 1.7 seconds; halfway, at t = 0.5, its height is
            // 340.
            t += Clock::RealDelta() * kToastSpeed;
            item_trans->LocalPosition({0, Lerp(kToastFrom, kToastTo, t), 0});
            item->color = Lerp(itemA, itemB, t);
            item_text->color = Lerp(textA, textB, t);
            co_await NextFrame();
        }
    }
}

Routine SkillMsgUI::CoinAnim(Ref<Object> pos) {
    const Vec3 start = startRect->Position();
    const Ref<Object> coin = Copy(*prefab, Owner());
    coin->Active(true);
    for (float t = 0; t < 1 && pos;) {
        // Projected anew each frame, so the coin follows when the camera or the thing moves. If
        // the thing is gone, the loop ends and the coin is destroyed.
        const Vec2 target = Camera::Main()->WorldToScreen(pos->Position());
        t += Clock::RealDelta() * kCoinSpeed;
        coin->Position(Lerp(start, Vec3(target, 0), t));
        coin->Scale(Lerp(1.0f, kCoinEndScale, t));
        co_await NextFrame();
    }
    Destroy(coin);
}

}  // namespace talvor
