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

    /// Queues a notice, unless the same one is waiting or on the screen.
    void ShowSkill(const std::string& msg);
    /// Flies one coin from the HUD's counter to that thing in the world.
    void ShowCoin(Ref<Object> pos) { StartRoutine(&SkillMsgUI::CoinAnim, pos); }

private:
    void OnCreate() override;
    Routine showAnim();
    Routine CoinAnim(Ref<Object> pos);

    Ref<Object> item_trans;
    Ref<Image> item;
    Ref<Text> item_text;
    Color itemA, itemB, textA, textB;  ///< At the start (A) and at the end (B).
    Ref<Object> prefab, startRect;
    FIELDS(item_trans, item, item_text, itemA, itemB, textA, textB, prefab, startRect);

    std::deque<std::string> msgs;  ///< The one on the screen is the first.
};

}  // namespace talvor
