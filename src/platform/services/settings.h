#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace platform {

/// A product as the store describes it to the player.
struct Product {
    std::string id, title, price;
    std::string picture;  ///< A sprite for the local store's sheet.
    FIELDS(id, title, price, picture);
};

/// The contents of assets/settings/services.yaml.
struct ServiceSettings {
    std::string termsUrl, privacyUrl;
    std::string consentAnswer;
    std::string videoSdkKey, videoUnitId;
    double videoRevenue = 0;
    std::vector<Product> products;
    std::string attributionAppToken;
    std::vector<std::string> eventTokens;
    FIELDS(termsUrl, privacyUrl, consentAnswer, videoSdkKey, videoUnitId, videoRevenue, products, attributionAppToken,
           eventTokens);
};

const ServiceSettings& Settings();

}  // namespace platform
