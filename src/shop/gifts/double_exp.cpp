#include "core/save/set_info.h"
#include "core/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/upload_tool.h"

namespace talvor {

/// The HUD's button for double experience: each video adds five minutes to a saved countdown, which it shows and runs.
class DoubleExp : public Behaviour {
public:
    void OnFirstFrame() override {
        Get<Button>()->OnClick.Add(this, &DoubleExp::PlayAD);
        AdManager::_instance()->RewardVideoComplete.Add(this, &DoubleExp::RewardVideoComplete);
        InvokeRepeating(&DoubleExp::MinusTimer, 0, 1);
    }

private:
    static constexpr int kSecondsForVideo = 300, kMostToAddTo = 3540, kRunningOut = 30;

    void PlayAD() {
        if (SetInfo::doubleTimer() <= kMostToAddTo)
            AdManager::_instance()->ShowRewardVideo(VideoAdEnum::FREE_Double_EXP);
    }

    void RewardVideoComplete(VideoAdEnum placement) {
        if (placement != VideoAdEnum::FREE_Double_EXP || !Owner().ActiveInScene()) return;
        UploadTool::UploadEvent(UploadType::video_double_exp_c);
        SetInfo::doubleTimer.Add(kSecondsForVideo);
        MinusTimer();
    }

    void MinusTimer() {
        const int left = std::max(SetInfo::doubleTimer(), 1) - 1;
        text_Timer->color = left == 0 ? grey : left >= kRunningOut ? green : red;
        text_Timer->Value(MinutesAndSeconds(left));  // Stacked videos pass the hour, which is counted in minutes.
        SetInfo::doubleTimer(left);
    }

    Ref<Text> text_Timer;
    Color grey, green, red;
    FIELDS(text_Timer, grey, green, red);
};
ENGINE_COMPONENT(DoubleExp);

}  // namespace talvor
