#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

enum class VideoAdEnum : int;

/// The kinds of gift. Only coins, gems and experience are offered.
enum class RandomType { coin, gem, key_min, key_max, mat_weapon, mat_cloth, mat_ring, mat_pet, exp };

/// The HUD's gift bubble: now and then it shows a small gift for a few seconds, to be had for a video.
class HomeAdButton : public Behaviour {
public:
    /// By the hero's level.
    static int GetCoinCount();
    static int GetGemCount();

    /// Offers coins at once, unless it is showing already or no video is ready.
    void ShowCoin();
    /// Asks for the video that pays the gift on offer.
    void ShowVideo();
    /// Lets the wait for the next offer begin.
    void End() { startTimer = true; }

    RandomType GetGiftType() const { return mtype; }
    Asset<Sprite> GetIcon() const;
    std::string GetMsg() const;
    /// How the analytics channel knows the gift on offer.
    int PopupCode() const;
    VideoAdEnum Placement() const;

    float waitTimer = 50, showTimer = 5;  ///< Seconds between offers, and of each one.

    void OnFirstFrame() override;

private:
    void OnCreate() override;
    void OnDisable() override { panel->Active(false); }
    Routine OfferCycle();
    Routine CoinOffer();
    Routine ShowBubble(bool draining);
    void ResetGift();
    void SetGift(RandomType type);
    void OnBtClicked();
    void RewardVideoComplete(VideoAdEnum placement);
    void AddGift(VideoAdEnum placement);

    RandomType mtype = RandomType::coin;
    int coinCount = 600, gemCount = 0, expCount = 80;
    bool startTimer = true;
    float timer = 0;

    Ref<Button> button;
    Ref<Object> panel, video_Icon;
    Ref<Image> image_bar, image_icon;
    Ref<Text> text_Coin;
    FIELDS(button, panel, video_Icon, image_bar, image_icon, text_Coin, waitTimer, showTimer);
};

}  // namespace talvor
