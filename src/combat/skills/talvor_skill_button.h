#pragma once

#include "core/prelude.h"
#include "shop/ads/video_ad_enum.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// The blade spirit on the HUD. It shows the cool-down, and offers a video for five minutes of bonus time.
class TalvorSkillButton : public Behaviour {
public:
    Ref<Button> button_OpenPanel, button_WatchVideo, button_ClosePanel;
    Ref<Image> mask;  ///< Fills as the spirit recharges.
    Ref<Text> text_cool, text_msg, text_Time;
    Ref<Object> panel, timerLabel;
    FIELDS(button_OpenPanel, button_WatchVideo, button_ClosePanel, mask, text_cool, text_msg, text_Time, panel,
           timerLabel);

private:
    void OnFirstFrame() override;
    void OpenPanel();
    void WatchVideo();
    void ClosePanel();
    void VideoFinished(VideoAdEnum placement);
    void OnCoolChanged(float left);
    void ChangeTimeLabel(int time);
    void ChangeEnable(bool show);

    Ref<Image> bar;  ///< The same gauge, under the hero's health.
};

}  // namespace talvor
