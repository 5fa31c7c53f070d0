/*
 * Shows purchasable packs as sliding cards, or the VIP page with its three tiers. OnFirstFrame
 * wires the buttons and SetBuyItem turns the requested page into a list of products, closing the
 * panel if that list is empty. Buttons and swipes both go through MoveItems, which changes
 * showindex, while buyIndex holds the product that Buy sends to the store. VIPView works on its
 * own and handles only the tabs and the contents shown for each tier.
 */
#include "shop/panels/support_panel.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "shop/panels/shop_buy_anim.h"
#include "shop/store/shop_manager.h"

namespace talvor {
namespace {

using Shop = ShopManager;

constexpr int kFromOfferPage = 4;
// Cards that are not shown wait two screen widths away from the centre, which is out of sight.
constexpr float kAside = 2 * Screen::kWidth, kSwipeShare = 0.25f, kSlideSeconds = 1;
constexpr Color kOtherDot{0.5f, 0.5f, 0.5f};

/// The packs offered on reaching certain levels.
std::vector<int> AddItems() {
    // Several conditions can hold at once: at level 9, with a MaxPrice above 0 and neither pack
    // bought, both the support and the legendary pack are listed. The sacred pack is offered at
    // every level from 20 on, until it is bought.
    const int level = GameManager::instance->PlayerLevel;
    auto at = [level](std::initializer_list<int> levels) { return std::ranges::count(levels, level) > 0; };
    std::vector<int> packs;
    if (at({4, 6, 9, 12}) && SetInfo::MaxPrice() > 0 && !SetInfo::Shop_Gifts()) packs.push_back(Shop::kSupportPack);
    if (at({4, 9, 14, 16, 19}) && !SetInfo::Shop_Gifts_10()) packs.push_back(Shop::kLegendaryPack);
    if (level >= 20 && !SetInfo::Shop_Gifts_11()) packs.push_back(Shop::kSacredPack);
    return packs;
}

// A page number above the known ones gives an empty list, which makes SetBuyItem close the panel.
std::vector<int> CardsOf(int page) {
    if (page == SupportPanel::kVipPage) return {Shop::kFirstVipTier};
    if (page == SupportPanel::kSupportPage) return {Shop::kSupportPack};
    if (page == SupportPanel::kMilestonePage) return AddItems();
    return page < 0 ? SupportPanel::PacksOnSale() : std::vector<int>();
}

}  // namespace

ENGINE_COMPONENT(SupportPanel);
ENGINE_COMPONENT(VIPView);

std::vector<int> SupportPanel::PacksOnSale() {
    std::vector<int> packs;
    // The level bands exclude each other, so only the lowest one can offer two packs of its own.
    // The fragment bundle is added in any band.
    if (SetInfo::PlayerLevel() < SetInfo::Equip_Level_1) {
        if (!SetInfo::Shop_Gifts() && !SetInfo::IsFirstBuy()) packs.push_back(Shop::kSupportPack);
        if (!SetInfo::Shop_Gifts_9()) packs.push_back(Shop::kEpicPack);
    } else if (SetInfo::PlayerLevel() < SetInfo::Equip_Level_2) {
        if (!SetInfo::Shop_Gifts_10()) packs.push_back(Shop::kLegendaryPack);
    } else if (!SetInfo::Shop_Gifts_11()) {
        packs.push_back(Shop::kSacredPack);
    }
    if (!SetInfo::Shop_Gifts_8()) packs.push_back(Shop::kFragmentBundle);
    return packs;
}

void SupportPanel::OnFirstFrame() {
    // Leaving here keeps drageDistance at 0, which is how OnFrame knows that there are no cards.
    if (Shop::_instance->PriceTexts[Shop::kSupportPack].empty()) return CloseSelf();
    // The buttons take consecutive products from kFirstVipTier on, so their order in vipTiers must
    // follow the product numbers.
    for (int product = Shop::kFirstVipTier; Ref<Button> tier : vipTiers)
        tier->OnClick.Add(this, [this, chosen = product++] { buyIndex = chosen; });
    button_sub->OnClick.Add(this, [this] {
        // Hidden while the store is busy; BuyGiftsBack and BuyError both bring it back.
        button_sub->Owner().Active(false);
        Buy();
    });
    button_Buy->OnClick.Add(this, &SupportPanel::Buy);
    button_Close->OnClick.Add(this, &SupportPanel::CloseSelf);
    drageDistance = Screen::kWidth * kSwipeShare;
    button_L->OnClick.Add(this, [this] { MoveItems(true); });
    button_R->OnClick.Add(this, [this] { MoveItems(false); });
    SetBuyItem();
}

void SupportPanel::OnExit() {
    BasePanel::OnExit();
    // Returns to the default, so that the next opening shows the packs on sale unless a page is
    // asked for.
    GameManager::instance->itemPageIndex = -1;
}

void SupportPanel::SetBuyItem() {
    const int page = GameManager::instance->itemPageIndex;
    showItems = CardsOf(page);
    if (showItems.empty()) {
        Log("没有可展示礼包");
        return CloseSelf();
    }
    for (int product : showItems) {
        Card(product).Active(true);
        // The first card is centred and the others are parked aside, ready for MoveItems.
        Card(product).LocalPosition({product == showItems.front() ? 0 : kAside, 0, 0});
        if (Ref<Object> hint = Card(product).Find("Text_Level")) hint->Get<Text>()->Value(Shop::LevelHint(product));
    }
    button_Buy->Owner().Active(page != kVipPage);
    for (Ref<Object> pager : {pointRoot, Ref<Object>(button_L->Owner()), Ref<Object>(button_R->Owner())})
        pager->Active(showItems.size() > 1);
    ShowPlace();
    Choose(showItems.front());
    PlaceClose(Card(showItems.front()));
    GameManager::shopPath = ShopPath::none;
}

void SupportPanel::PlaceClose(const Object& card) {
    const Ref<Rect> close = button_Close->Get<Rect>();
    // The template position is remembered once and every offset starts from it, so repeated calls
    // do not add up.
    if (!closeAt) closeAt = close->At();
    Vec2 largest{0, 0};
    for (const Object* each : cards->Children()) largest = glm::max(largest, each->Get<Rect>()->Size());
    // Half the difference in size is taken off: with a largest card of 800 by 1000 and this one
    // 600 by 900, the button moves by 100 and 50.
    close->At(*closeAt - (largest - card.Get<Rect>()->Size()) / 2.0f);
}

void SupportPanel::Choose(int product) {
    buyIndex = product;
    text_Price->Value(Shop::_instance->PriceTexts.at(product));
}

void SupportPanel::ShowPlace() {
    for (int i = 0; i < pointRoot->ChildCount(); ++i) {
        pointRoot->Child(i).Active(i < int(showItems.size()));
        pointRoot->Child(i).Get<Image>()->color = i == showindex ? kWhite : kOtherDot;
    }
    button_L->Interactable(showindex > 0);
    button_R->Interactable(showindex + 1 < int(showItems.size()));
}

void SupportPanel::MoveItems(bool left) {
    const int step = left ? -1 : 1, next = showindex + step;
    // The arrows are disabled at either end, but a swipe is not, so the range is checked here as
    // well.
    if (next < 0 || next >= int(showItems.size())) return;
    Object &leaving = Card(showItems[showindex]), &coming = Card(showItems[next]);
    showindex = next;
    // The price stays blank during the slide, and Choose fills it in when the new card arrives.
    text_Price->Value("");
    // Stops a slide that is still running, so that two tweens do not pull the same card.
    KillTweens(leaving);
    KillTweens(coming);
    // Moving right, step is 1: the new card starts at +kAside and slides to 0, while the old one
    // leaves for -kAside.
    coming.LocalPosition({kAside * float(step), 0, 0});
    TweenLocalPosition(leaving, Axis::X, -kAside * float(step), kSlideSeconds);
    TweenLocalPosition(coming, Axis::X, 0, kSlideSeconds).With(Ease::OutQuint).Then([this, next] {
        Choose(showItems[next]);
    });
    ShowPlace();
}

void SupportPanel::OnFrame() {
    if (drageDistance <= 0) return;  // closing at once, with no cards to swipe
    if (Input::PointerPressed() && canvasGroup().takesInput) startpos = Input::PointerPosition();
    if (!Input::PointerReleased() || !startpos) return;
    // Taking the start position also clears it, so one press can change the card only once.
    const Vec2 swipe = Input::PointerPosition() - *std::exchange(startpos, std::nullopt);
    // Dragging to the right brings back the previous card, as if the row were pulled by hand.
    if (Length(swipe) > drageDistance) MoveItems(swipe.x > 0);
}

void SupportPanel::Buy() {
    SoundManager::instance()->ClickButton();
    Shop::_instance->Buy(buyIndex, this, &SupportPanel::BuyGiftsBack, &SupportPanel::BuyError, kFromOfferPage);
}

void SupportPanel::BuyGiftsBack(int product) {
    buyAnim->PlayAnim(product);
    button_sub->Owner().Active(true);
}

void SupportPanel::BuyError(int /*product*/) {
    button_sub->Owner().Active(true);
}

void VIPView::OnFirstFrame() {
    for (int tier = 0; tier < kTiers; ++tier) {
        // A tab's number is its distance from kFirstVipTier, so tabs and products must keep the
        // same order.
        Tab(tier).Find("price")->Get<Text>()->Value(Shop::_instance->PriceTexts.at(Shop::kFirstVipTier + tier));
        Tab(tier).Get<Button>()->OnClick.Add(this, [this, tier] { Select(tier); });
    }
    Select(0);
}

void VIPView::Select(int tier) {
    if (tier == 0) Owner().Find("Text")->Get<Text>()->Value(LanguageManager::GetTextByKey(LanguageKey::vip描述1));
    Owner().Find("arraw")->Position(Tab(tier).Position());
    for (int i = 0; i < kTiers; ++i) {
        Object& group = *Owner().Find(fmt::format("Box/Group_{}", i));
        group.Active(i == tier);
        Tab(i).Scale(i == tier ? 1.1f : 0.9f);
        if (i != tier) continue;
        // Set to zero first, so that the chosen group grows from nothing on each selection.
        group.Scale(0);
        TweenScale(group, 1, 0.3f).With(Ease::InOutSine);
    }
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
