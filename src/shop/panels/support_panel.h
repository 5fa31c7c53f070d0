#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace talvor {

class ShopBuyAnim;

/// The offer panel: a carousel of one-time packs, or the VIP page, as `itemPageIndex` of `GameManager` asks. It closes
/// at once when there is nothing to offer or the store has told no prices.
class SupportPanel : public BasePanel {
public:
    /// The pages that `itemPageIndex` may name; a negative one shows the packs on sale.
    static constexpr int kVipPage = 0, kSupportPage = 1, kMilestonePage = 2;

    /// The unbought packs that suit the hero's level.
    static std::vector<int> PacksOnSale();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnExit() override;

private:
    void SetBuyItem();
    void MoveItems(bool left);
    void ShowPlace();
    void Choose(int product);
    /// Puts the close button on the corner of the card, whose size depends on the page.
    void PlaceClose(const Object& card);
    void Buy();
    void BuyGiftsBack(int product);
    void BuyError(int product);
    /// A card is named after its product.
    Object& Card(int product) const { return *cards->Find(std::to_string(product)); }

    std::vector<int> showItems;
    int showindex = 0;
    int buyIndex = 7;
    std::optional<Vec2> startpos;
    float drageDistance = 0;      ///< How far a press must travel to change the card: a quarter of the screen's width.
    std::optional<Vec2> closeAt;  ///< Where the template puts it: at the corner of the largest card.

    Ref<Object> cards, pointRoot;
    Ref<Button> button_Close, button_Buy, button_sub, button_L, button_R;
    std::array<Ref<Button>, 3> vipTiers;
    Ref<Text> text_Price;
    Ref<ShopBuyAnim> buyAnim;
    FIELDS(cards, pointRoot, button_Close, button_Buy, button_sub, button_L, button_R, vipTiers, text_Price, buyAnim);
};

/// The VIP page's three tabs, with each tier's price and contents.
class VIPView : public Behaviour {
public:
    void OnFirstFrame() override;

private:
    static constexpr int kTiers = 3;

    void Select(int tier);
    Object& Tab(int tier) const { return *Owner().Find(fmt::format("Item_{}", tier)); }
};

}  // namespace talvor
