/*
 * The dialog behind the gift bubble: it copies the gift's icon and text as it opens and reports
 * the player's answer to analytics. The gift stays with HomeAdButton, which requests the video and
 * pays the reward, so GameManager's HomeAd must be set before this panel opens. Closing it hands
 * control back to the bubble's cycle.
 */
#include "core/panels/base_panel.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/ui.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/gifts/home_ad_button.h"

namespace talvor {

/// Shows the bubble's gift and asks whether to watch its video.
class HomeGiftPanel : public BasePanel {
public:
    void OnEnter() override {
        BasePanel::OnEnter();
        bubble_ = GameManager::instance->HomeAd;
        tempTime = Clock::Time();
        // Kept so that the leaving report names the gift seen at opening, whatever the bubble
        // offers by then.
        popupCode_ = bubble_->PopupCode();
        icon->sprite = bubble_->GetIcon();
        text_Msg->Value(bubble_->GetMsg());
        button_Video->OnClick.Add(this, &HomeGiftPanel::ShowVideo);
        button_Canel->OnClick.Add(this, &HomeGiftPanel::Canle);
        button_Vip->OnClick.Add(this, &HomeGiftPanel::BuyVip);
        button_Vip->Owner().Active(!SetInfo::Shop_VIP());
        AdManager::Report(UXMEventType::广告模块_广告按钮展示, bubble_->Placement());
    }

    /// However it closes, the back key included, the bubble's next wait may begin.
    void OnExit() override {
        BasePanel::OnExit();
        if (bubble_) bubble_->End();
    }

    void OnMessage(Message& message) override { message.Handle("ClamBox", this, &HomeGiftPanel::ClamBox); }

private:
    enum Answer { kVideo = 1, kVip, kCancel, kClaim };

    // The video is requested before Close, while the bubble still holds this gift; OnExit then
    // lets its cycle move on.
    void ShowVideo() {
        bubble_->ShowVideo();
        Close();
        SendUXM(kVideo);
    }
    void Canle() {
        Close();
        SendUXM(kCancel);
    }
    void ClamBox() {
        Close();
        if (SetInfo::Shop_VIP()) SendUXM(kClaim);
    }
    void BuyVip() {
        GameManager::instance->ShowPage(0);
        SendUXM(kVip);
    }
    void Close() {
        SoundManager::instance()->ClickButton();
        CloseSelf();
    }
    // Cancelling a coin gift after 2.5 seconds sends 1,2.5,3. The back key sends no answer, as
    // only the button and message handlers call this.
    void SendUXM(Answer answer) const {
        UXMTool::UploadUXMEvent(UXMEventType::弹窗相关_离开弹窗,
                                UXMTool::Fields(popupCode_, Clock::Time() - tempTime, answer));
    }

    Ref<HomeAdButton> bubble_;
    float tempTime = 0;
    int popupCode_ = 0;

    Ref<Text> text_Msg;
    Ref<Image> icon;
    Ref<Button> button_Video, button_Canel, button_Vip;
    FIELDS(text_Msg, icon, button_Video, button_Canel, button_Vip);
};
ENGINE_COMPONENT(HomeGiftPanel);

}  // namespace talvor
