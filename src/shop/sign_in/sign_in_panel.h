#pragma once

#include "core/panels/base_panel.h"
#include "engine/render/sprite.h"
#include "shop/sign_in/sign_in_manager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

class ItemFrame;
class SignInPanel;

/// One day on the sign-in screen. Today's gift can be doubled with a video, and a missed one made up with one.
class DailyItem : public Behaviour {
public:
    void SetData(const DailData& row);
    void GetGift();
    void GetGift_Video();
    void claimDef() { Claim(1); }
    void claimDouble() { Claim(2); }
    void MissEnd();

    int index = 0;

private:
    void OnCreate() override;
    void ShowReward();
    void Claim(int times);

    DailData row_;

    Ref<SignInPanel> parent;
    Ref<Text> text_Day, text_Coin;
    Ref<Image> image_Icon, imageBack;
    Ref<ItemFrame> frame;
    Ref<Object> image_Bingo;
    Ref<Button> button_Claim, button_Claim_Video;
    Color netItem_Color;  ///< Of a row that is still to be claimed.
    FIELDS(index, text_Day, text_Coin, image_Icon, imageBack, frame, image_Bingo, button_Claim, button_Claim_Video,
           netItem_Color);
};

/// The week's calendar of gifts.
class SignInPanel : public BasePanel {
public:
    /// Calls `action` when the video has been watched, if the panel is still open.
    void RequestVideo(std::function<void()> action);
    static void Goted(int index) { SignInManager::GetReward(index); }
    Asset<Sprite> GetSprites(int coin, int gem) const;

private:
    void OnCreate() override;

    std::function<void()> doubleCallback;

    std::array<Asset<Sprite>, 4> sprites;  ///< Few coins, many coins, few gems, many gems.
    Ref<Button> button_Close;
    FIELDS(sprites, button_Close);
};

}  // namespace talvor
