/*
 * Holds the fixed list of paid products and runs one purchase at a time against the platform
 * store. Buy records who asked and for which index, then hands over to the store; OnPurchased or
 * OnPurchaseFailed answers later from that recorded state. A bought id travels through
 * PayComplete, which keeps the spending records, to Grant, which hands out the contents and tells
 * the buyer. The index is the common key of catalogue rows, titles and price texts, and IndexOf
 * turns a store id back into one.
 */
#include "shop/store/shop_manager.h"

#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

constexpr char kIdPrefix[] = "q5_tmrx847615392.";
constexpr char kRemoveAds[] = "Remove Ads";

struct Offer {
    const char* name;
    int price;
    ShopManager::Contents contents;
    // The saved flag that the purchase sets. It is null for the gem packs, and Grant picks its
    // analytics report by that.
    const Saved<bool>* owned = nullptr;
    bool ownedAfterCallback = false;
};

// The row order must follow the enum in the header: gem packs at 0 to 5, kVip at 6 up to
// kSacredPack at 11, then the VIP tiers from 12 to 14. A row moved on its own would make callers
// buy a different product.
const std::array<Offer, ShopManager::kProductCount> kCatalogue{{
    {"gem200.0099", 99, {.gems = 200}},
    {"gem1200.0599", 599, {.gems = 1200}},
    {"gem3000.1099", 1099, {.gems = 3000}},
    {"gem8000.2199", 2199, {.gems = 8000}},
    {"gem18000.5499", 5499, {.gems = 18000}},
    {"gem60000.19999", 19999, {.gems = 60000}},
    {"advip.3999", 999, {}, &SetInfo::Shop_VIP},
    {"newsupport.0299", 299, {.gems = 500, .coins = 50000, .items = {20203}}, &SetInfo::Shop_Gifts},
    {"fragmentbundle.0999",
     999,
     {.items = {10100, 10101, 10102, 10103}, .countOfEach = 500},
     &SetInfo::Shop_Gifts_8,
     true},
    {"epic.0499", 499, {.items = {20003, 30003, 40003}}, &SetInfo::Shop_Gifts_9, true},
    {"legendary.1999", 1999, {.items = {20104, 30104, 40104}}, &SetInfo::Shop_Gifts_10, true},
    {"sacred.9999", 9999, {.items = {20205, 30205, 40205}}, &SetInfo::Shop_Gifts_11, true},
    {"newadvips.1299", 1299, {.gems = 200, .coins = 10000, .items = {20202}}, &SetInfo::Shop_VIP},
    {"newadvips.2999", 2999, {.gems = 500, .coins = 50000, .items = {20005}}, &SetInfo::Shop_VIP},
    {"newadvips.9999", 9999, {.gems = 3000, .coins = 300000, .items = {20106}}, &SetInfo::Shop_VIP},
}};

// Looks for the catalogue id inside the store's id, so text before or after it does not matter.
// The first matching row wins; an unknown id gives an empty result.
std::optional<int> IndexOf(const std::string& id) {
    for (int index = 0; index < ShopManager::kProductCount; ++index)
        if (id.find(ShopManager::GetId(index)) != id.npos) return index;
    return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(ShopManager);

std::string ShopManager::GetId(int index) {
    return kIdPrefix + std::string(kCatalogue.at(index).name);
}

const ShopManager::Contents& ShopManager::GetContents(int index) {
    return kCatalogue.at(index).contents;
}

std::string ShopManager::LevelHint(int index) {
    // Levels count from 0 but are shown from 1: a needed level of 9 is met at 9 and written as 10.
    const int needed = index == kLegendaryPack ? SetInfo::Equip_Level_1
                       : index == kSacredPack  ? SetInfo::Equip_Level_2
                                               : 0;
    if (SetInfo::PlayerLevel() >= needed) return "";
    return Replace(LanguageManager::GetTextByKey(LanguageKey::游戏界面_28), "&", std::to_string(needed + 1));
}

int ShopManager::GetPrice(int index) {
    return kCatalogue.at(index).price;
}

void ShopManager::OnCreate() {
    _instance = this;
    platform::Store& store = platform::services::Store();
    store.described.Add(this, &ShopManager::OnDescribed);
    store.purchased.Add(this, &ShopManager::OnPurchased);
    store.purchaseFailed.Add(this, &ShopManager::OnPurchaseFailed);
    store.availableAgain.Add(this, &ShopManager::OnAvailableAgain);

    // Asked only after the listeners are in place, so that a prompt answer is not missed.
    std::vector<std::string> ids;
    for (int index = 0; index < kProductCount; ++index) ids.push_back(GetId(index));
    store.Describe(ids);
}

void ShopManager::Buy(int index, const Event<int>& success, const Event<int>& failure, int path) {
    // Taken before the flag is raised: an index outside the catalogue throws here, and buying_
    // does not stay set with no purchase to clear it.
    const std::string id = GetId(index);
    // A second request during a purchase fails at once and leaves the first one's index and
    // listeners untouched.
    if (std::exchange(buying_, true)) return failure(index);
    buyindex = index;
    path_ = path;
    successful = success;
    failed = failure;
    UXMTool::UploadUXMEvent(UXMEventType::付费模块_付费, PaymentText());
    platform::services::Store().Purchase(id);
}

void ShopManager::PayComplete(const std::string& id) {
    const std::optional<int> index = IndexOf(id);
    const int price = GetPrice(buyindex);
    if (id.find(kRemoveAds) != id.npos) {
        SetInfo::Shop_RemoveAD(true);
        onAdRemoved();
    } else if (index) {
        Grant(*index);
    }

    // Only a new highest price is recorded: after 999, a purchase at 499 changes nothing.
    if (SetInfo::MaxPrice() < price) {
        SetInfo::MaxPrice(price);
        UXMTool::Set_Customize_Int("payment_max", price);
    }
    if (SetInfo::IsFirstBuy()) {
        SetInfo::IsFirstBuy(false);
        UXMTool::FirstBuy(index ? GetTitle(*index) : id, price);
    }
    UXMTool::Add_Customize_Int("total_buy_time", 1);
}

void ShopManager::Grant(int index) {
    const Offer& offer = kCatalogue[index];
    const Contents& contents = offer.contents;
    // The support pack and the VIP rows count as owned before the buyer's callback runs; for rows
    // with ownedAfterCallback the callback still sees the earlier state.
    if (offer.owned && !offer.ownedAfterCallback) (*offer.owned)(true);
    if (contents.coins) SetInfo::Coin_Paied(SaturatingAdd(SetInfo::Coin_Paied(), contents.coins));
    if (contents.gems) SetInfo::Gem_Paied(SaturatingAdd(SetInfo::Gem_Paied(), contents.gems));
    for (const int item : contents.items) EquipmentManager::AddItem(item, contents.countOfEach, 1);
    // A fault of the buyer's panel must not cut the purchase short.
    Guarded(this, [&] { successful(index); });
    if (offer.owned)
        (*offer.owned)(true);
    else
        UXMTool::UploadCommonChange(commonChiangedEnum::商城礼包_付费, UXMTool::kPaidGems, true, contents.gems);
}

void ShopManager::OnDescribed(const platform::Product& product) {
    const std::optional<int> index = IndexOf(product.id);
    if (!index) return;
    titles[*index] = product.title;
    PriceTexts[*index] = product.price;
}

void ShopManager::OnPurchased(const std::string& id) {
    // Cleared first, so that a fault during the grant cannot leave later purchases refused.
    buying_ = false;
    UXMTool::UploadUXMEvent(UXMEventType::付费模块_付费成功, PaymentText());
    PayComplete(id);
}

void ShopManager::OnPurchaseFailed(const std::string& /*id*/) {
    buying_ = false;
    UXMTool::UploadUXMEvent(UXMEventType::付费模块_付费失败, PaymentText());
    // Buy lets one purchase through at a time, so buyindex tells which one failed.
    failed(buyindex);
}

void ShopManager::OnAvailableAgain(const std::string& id) {
    if (const std::optional<int> index = IndexOf(id)) OnItemStatusChanged(*index, true);
}

std::string ShopManager::PaymentText() const {
    return UXMTool::Fields(path_, GetId(buyindex), GetPrice(buyindex), SetInfo::PlayerLevel() + 1);
}

}  // namespace talvor
