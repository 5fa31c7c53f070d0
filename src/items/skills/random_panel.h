#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

class RandomItems;
class RandomSkillMsg;

/// The talent screen: a talent point buys a level of one talent, drawn from those that can still rise. A draw that is
/// cut short by closing, suspending or quitting is settled at once.
class RandomPanel : public BasePanel {
public:
    /// A draw has started.
    static inline Event<> RandomEvent;
    RUN_STATICS(RandomEvent);

    void OnEnter() override;
    void OnExit() override;
    void OnFirstFrame() override;
    void OnFocus(bool /*focused*/) override { Settle(); }
    void OnQuit() override { Settle(); }

    void Run();
    void StopShow();
    void CLosePanel();
    void ClickedItem(int index);
    void UpteUI();
    void ShowGuide() { guidePanel->Active(true); }
    /// Shuffled; the last entry wins the draw.
    static std::vector<int> RandomArr(std::vector<int> list);

private:
    Routine PlayAnim();
    void Settle();
    void ReportShown(int how) const;

    std::vector<int> idexs;  ///< The talents that can still rise.
    std::vector<int> ids;    ///< The same in the order of the running draw.
    bool runing = false;
    int UXMPlaycount = 1;

    std::vector<Ref<RandomItems>> points;
    Ref<Button> button_Start, button_Close, button_Show;
    Ref<Object> buttonPoint, point, showPanel, guidePanel;
    Ref<Text> text_Size, text_Price, title, msg_0, msg_1, text_Help_0, text_Help_1, text_Help_2;
    Ref<Image> icon;
    Ref<RandomSkillMsg> msgbox;
    FIELDS(points, button_Start, button_Close, button_Show, buttonPoint, point, showPanel, guidePanel, text_Size,
           text_Price, title, msg_0, msg_1, text_Help_0, text_Help_1, text_Help_2, icon, msgbox);
};

}  // namespace talvor
