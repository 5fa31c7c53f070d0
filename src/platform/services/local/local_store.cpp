/*
 * Plays a shop with the products from the settings. A purchase goes from the offer sheet to
 * `Finish`, which reports success or failure and then `availableAgain` in either case; an unknown
 * product or an absent service skips the sheet.
 */
#include "platform/services/local/local_service.h"
#include "platform/services/local/store_sheet.h"

namespace platform {
namespace {

constexpr float kDescribeSeconds = 0.5f;

const Product* FindProduct(const std::string& id) {
    const std::vector<Product>& products = Settings().products;
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

class LocalStore : public LocalService, public Store {
public:
    LocalStore() : LocalService(Service::store) {}

    void Describe(const std::vector<std::string>& ids) override {
        AnswerAfter(kDescribeSeconds, [this, ids] {
            // An absent service stays silent, and unknown ids are passed over.
            if (Is(Condition::Absent)) return;
            for (const std::string& id : ids)
                if (const Product* product = FindProduct(id)) described(*product);
        });
    }

    void Purchase(const std::string& id) override {
        const Product* product = FindProduct(id);
        if (!product || Is(Condition::Absent)) return Finish(id, false);
        StoreSheet::Offer(*product, [this, id](bool confirmed) { Finish(id, confirmed && Works()); });
    }

private:
    void Finish(const std::string& id, bool bought) {
        // Even zero seconds means a later frame, so the callbacks do not run inside `Purchase`.
        AnswerAfter(0, [this, id, bought] {
            Record(bought ? "Purchased" : "NotPurchased", {id});
            (bought ? purchased : purchaseFailed)(id);
            availableAgain(id);
        });
    }
};

}  // namespace

Store& services::Store() {
    return engine::Use<LocalStore>();
}

}  // namespace platform
