#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Rect;
class ScrollView;
class Text;
}  // namespace engine

namespace talvor {

class SkillListItem;

/// The list of passive skills, whose levels are bought with coins or gems.
class SkillPanel : public BasePanel {
public:
    /// A skill has gained a level on this screen.
    static inline Event<> OnSkillUpdate;
    RUN_STATICS(OnSkillUpdate);

    void OnEnter() override;
    void OnExit() override;
    void OnFirstFrame() override;
    /// The tutorial's gift: one level of the first skill, free.
    void Guide();
    void ClosePanel();

private:
    void OnCreate() override;
    void ShowBalances();

    std::vector<Ref<SkillListItem>> itemLists;
    Ref<Rect> mTrans, topTrans, Content;
    Ref<ScrollView> scroll;
    Ref<Text> text_Coin, text_Gem;
    Ref<Button> closeBt;
    Ref<Object> guide;  ///< The tutorial's overlay.
    FIELDS(guide, mTrans, topTrans, Content, scroll, text_Coin, text_Gem, closeBt);
};

}  // namespace talvor
