#pragma once

#include "core/panels/base_panel.h"
#include "shop/ads/video_ad_enum.h"

namespace engine {
class Button;
class Image;
class Rect;
class Text;
}  // namespace engine

namespace talvor {

/// The offer to a fallen hero: rise on the spot for a video (a VIP needs none), or go home. When its ring has run out
/// he is sent home; it waits while a video plays or another panel lies on top.
class RevivePanel : public BasePanel {
public:
    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    bool ClosesOnBack() const override { return false; }

    void ReviveCurrent();
    void BackHome();

private:
    void OnCreate() override;
    void OnVideoComplete(VideoAdEnum placement);
    void OnVideoFailed(VideoAdEnum placement);
    Routine TimerAnim();
    void Revive(bool inPlace);

    Ref<Button> button_current, button_skill, button_equi, button_home;
    Ref<Text> timeLabel;
    Ref<Image> ring;
    Ref<Object> videoIcon;
    Ref<Rect> videoLabel;
    FIELDS(button_current, button_skill, button_equi, button_home, timeLabel, ring, videoIcon, videoLabel);

    bool doTimer = false;
    bool showSupport = false;  ///< Going home may open the offers, as it does not from the sky islands.
};

}  // namespace talvor
