#pragma once

#include <deque>

#include "core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// The game's toasts: short notices that rise and fade one at a time, in real time and above every panel.
class SkillMsgUI : public Behaviour {
public:
    static inline Ref<SkillMsgUI> _instance;

    /// Queues a notice, unless the same one is waiting or on the screen, through the queue of developer mode or
    /// that of play, whichever was chosen at creation.
    void ShowSkill(const std::string& msg) { (this->*showMsg)(msg); }
    void ShowSkillDef(const std::string& msg) { Queue(msg); }
    void ShowSkillGM(const std::string& msg) { Queue(msg); }
    /// Whether a notice is on the screen or waiting for its turn.
    bool Showing() const { return !msgs.empty(); }
    /// Flies one coin from the HUD's counter to that thing in the world.
    void ShowCoin(Ref<Object> pos) { StartRoutine(&SkillMsgUI::CoinAnim, pos); }

private:
    void OnCreate() override;
    void Queue(const std::string& msg);
    Routine showAnim();
    Routine CoinAnim(Ref<Object> pos);

    Ref<Object> item_trans;
    Ref<Image> item;
    Ref<Text> item_text;
    Color itemA, itemB, textA, textB;  ///< At the start (A) and at the end (B).
    Ref<Object> prefab, startRect;
    FIELDS(item_trans, item, item_text, itemA, itemB, textA, textB, prefab, startRect);

    std::deque<std::string> msgs;  ///< The one on the screen is the first.
    void (SkillMsgUI::*showMsg)(const std::string&) = &SkillMsgUI::ShowSkillDef;
};

}  // namespace talvor
