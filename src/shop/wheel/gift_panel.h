#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Rect;
class Text;
}  // namespace engine

namespace talvor {

class ItemFrame;
class LuckyRoll;
enum class VideoAdEnum : int;

/// The lucky wheel's screen. It sells one spin a visit for coins, at a price that doubles through a cycle of ten, and
/// gives spins for a video or a free turn. A spin that is cut short by closing, suspending or quitting pays at once.
class GiftPanel : public BasePanel {
public:
    static inline Event<> OnRollStarted;
    RUN_STATICS(OnRollStarted);

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;
    void OnFocus(bool /*focused*/) override { Settle(); }
    void OnQuit() override { Settle(); }

    /// For coins.
    void StartRoll();
    /// For a video.
    void FreeRoll();
    /// The wheel has stopped on this item.
    void RoleEnd(int id);
    void CLoseShowPanel();
    void ClosePanel();
    void OpenShop();

private:
    void OnCreate() override;
    void ChangeCoin(int64_t old, int64_t total);
    void RewardVideoComplete(VideoAdEnum placement);
    /// A spin that costs no coins.
    void Roll();
    void Spin();
    void Settle();
    void ShowGift(int id);
    void ShowPrice();
    void ShowWhatCoinsAllow();
    bool OfferVideo();
    Routine ShowTimer(float seconds);
    /// The analytics fields: how he came here, the price, his level and his coins.
    std::string Standing(int entry) const;

    int price = 0;
    int UXMPlaycount = 1;

    Ref<Button> button_Close, button_Start, button_Free, button_Free2, button_CloseShowPanel, button_Shop;
    Ref<LuckyRoll> luckyRoll;
    Ref<Object> showPanel, icon_video;
    Ref<ItemFrame> image_ShowBack;
    Ref<Text> text_ShowName, text_Price, text_Coin, text_Shop;
    Ref<Rect> rect_video;
    FIELDS(button_Close, button_Start, button_Free, button_Free2, button_CloseShowPanel, button_Shop, luckyRoll,
           showPanel, icon_video, image_ShowBack, text_ShowName, text_Price, text_Coin, text_Shop, rect_video);
};

}  // namespace talvor
