#pragma once

#include "core/panels/base_panel.h"
#include "engine/audio/sound.h"
#include "shop/panels/shop_visit.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace talvor {

class CoinUIDrop;
class ShopBuyAnim;
enum class VideoAdEnum : int;

/// The shop: packs and gems for money, coins and experience for gems, and a little of each for a video. Whoever opens
/// it first sets `shopPath` and `needCoin` of `GameManager`.
class ShopPanel : public BasePanel {
public:
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

private:
    enum Goods { kCoins, kExperience };

    /// Sold for money. Its card is the parent of its button.
    struct Product {
        int index = 0;
        Ref<Button> button;
        FIELDS(index, button);
    };
    struct FreeReward {
        Ref<Button> button;
        Ref<Text> usesLeft, countdown;
        FIELDS(button, usesLeft, countdown);
    };

    void OnCreate() override;
    void ShowProduct(const Product& product);
    void ShowBalances();
    void ShowVip();
    Ref<Button> ButtonOf(int product) const;
    void ButtonStatusChanged(int product, bool available);
    /// The shower of icons from a button.
    CoinUIDrop& ShowerFrom(const Button& button) const;

    void Buy(int product);
    void BuySuccessful(int product);
    void BuyError(int /*product*/) { waitPanel->Active(false); }
    void BuyWithGems(int offer);

    void PlayAd(Goods goods);
    void ShowFreeReward(Goods goods);
    Routine ShowTimer(Goods goods, float firstWait);
    void RewardVideoComplete(VideoAdEnum placement);
    void RewardVideoFailedDisplayed(VideoAdEnum placement);

    ShopVisit visit_;

    std::vector<Product> products;
    std::array<Ref<Button>, 4> gemOffers;  ///< Two of coins, then two of experience.
    std::array<FreeReward, 2> freeRewards;
    Ref<Button> button_Close, button_vip;
    Ref<Text> text_Coin, text_Gem;
    Ref<ScrollView> scroll;
    Ref<CoinUIDrop> dropAnim;
    Ref<ShopBuyAnim> buyAnim;
    Ref<Object> waitPanel;
    Asset<Sound> getSomthing;
    FIELDS(products, gemOffers, freeRewards, button_Close, button_vip, text_Coin, text_Gem, scroll, dropAnim, buyAnim,
           waitPanel, getSomthing);
};

}  // namespace talvor
