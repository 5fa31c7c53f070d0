#pragma once

#include "core/panels/base_panel.h"
#include "shop/ads/video_ad_enum.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// Presents what the boss of a sky island has dropped, and offers to drop it once more for a video.
class BossRewardPanel : public BasePanel {
private:
    void OnFirstFrame() override;
    void AskForVideo();
    void RewardVideoComplete(VideoAdEnum placement);
    Routine Reveal();

    Ref<Button> button_Double, button_Clam;
    Ref<Image> icon;
    Ref<Text> text_Count;
    Ref<Object> item, bg;
    Color startColor, endColor;  ///< Of the light behind the item.
    FIELDS(button_Double, button_Clam, icon, text_Count, item, bg, startColor, endColor);
};

}  // namespace talvor
