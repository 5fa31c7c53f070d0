#pragma once

#include <array>
#include <string>

#include "core/prelude.h"

namespace platform {
struct Product;
}

namespace talvor {

/// The catalogue of the paid products. It takes purchase requests to the store, and grants what a product holds once
/// the store reports it bought.
class ShopManager : public Behaviour {
public:
    /// Product indexes. The gem packs come first, and there are three VIP tiers.
    enum {
        kGemPacks = 6,
        kVip = 6,
        kSupportPack,
        kFragmentBundle,
        kEpicPack,
        kLegendaryPack,
        kSacredPack,
        kFirstVipTier
    };
    static constexpr int kProductCount = 15;

    struct Contents {
        int gems = 0, coins = 0;
        std::vector<int> items;
        int countOfEach = 1;
    };

    static inline Ref<ShopManager> _instance;

    static std::string GetId(int index);
    static const Contents& GetContents(int index);
    /// Warns of a pack whose gear the hero may not wear yet; otherwise empty.
    static std::string LevelHint(int index);
    /// In cents, for the records; the player is shown `PriceTexts`.
    static int GetPrice(int index);
    const std::string& GetTitle(int index) const { return titles.at(index); }
    /// As the store words them; empty until it has reported them.
    std::array<std::string, kProductCount> PriceTexts;

    /// Asks the store for a product. Exactly one of the two listeners is later called with the index, if `owner` still
    /// lives: `onSuccess` after the grant, or `onFailure`. `path` is 0 from the shop and 4 from an offer page.
    ///     ShopManager::_instance->Buy(7, this, &Offer::Bought, &Offer::NotBought, 4);
    template <class Owner, class Success, class Failure>
    void Buy(int index, Owner* owner, Success onSuccess, Failure onFailure, int path) {
        Event<int> success, failure;
        success.Add(owner, std::move(onSuccess));
        failure.Add(owner, std::move(onFailure));
        Buy(index, success, failure, path);
    }
    /// Grants the product with that id.
    void PayComplete(const std::string& id);

    Event<> onAdRemoved;
    /// The product can be bought again.
    static inline Event<int, bool> OnItemStatusChanged;
    RUN_STATICS(OnItemStatusChanged);

    void OnCreate() override;

private:
    void Buy(int index, const Event<int>& success, const Event<int>& failure, int path);
    void Grant(int index);
    void OnDescribed(const platform::Product& product);
    void OnPurchased(const std::string& id);
    void OnPurchaseFailed(const std::string& id);
    void OnAvailableAgain(const std::string& id);
    std::string PaymentText() const;

    std::array<std::string, kProductCount> titles;
    Event<int> successful, failed;
    int buyindex = 0, path_ = 0;
    bool buying_ = false;
};

}  // namespace talvor
