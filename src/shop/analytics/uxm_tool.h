#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/numbers.h"
#include "shop/ads/video_ad_enum.h"
#include "shop/analytics/uxm_events.h"

namespace talvor {

/// The game's one channel to the in-house analytics service: events, each a type and a text of comma-separated fields,
/// and named properties of the player. Nothing comes back.
class UXMTool {
public:
    /// The kinds of `UploadCommonChange`.
    enum Resource { kFreeCoins = 1, kPaidCoins, kStone, kFreeGems, kPaidGems, kExperience, kKeys, kBigKey };
    /// The kind of a spend, asked before it is made: paid when the free balance does not cover the price.
    static Resource CoinKind(int64_t price);
    static Resource GemKind(int64_t price);

    /// The settings events, the start and the logout make their own text.
    static void UploadUXMEvent(UXMEventType type, const std::string& text = "");
    static void CallAndroid(UXMEventType type, const std::string& text);
    /// An event's text. Enumerations are numbers, bools 1 or 0, and floats in the general form.
    template <class... Values>
    static std::string Fields(const Values&... values) {
        return (("," + Field(values)) + ...).substr(1);
    }

    static void UploadCommonChange(commonChiangedEnum reason, int kind, bool get, int count);
    /// The three texts are item snapshots of `EquipmentManager`.
    static void UploadEquipmentChange(equiCauseEnum cause, bool get, const std::string& changed,
                                      const std::string& before, const std::string& after, int id);
    static void UploadUXMADEvent(VideoAdEnum /*placement*/, UXMEventType /*type*/, const std::string& /*text*/) {}

    static void Set_Customize_Int(const std::string& name, int value);
    static void Add_Customize_Int(const std::string& name, int amount);
    static void Set_Customize_Long(const std::string& name, int64_t value);
    static void Set_Customize_Bool(const std::string& name, bool value);
    static void Set_Customize_Double(const std::string& name, double value);
    static void Add_Customize_Double(const std::string& name, double amount);
    static void Set_Customize_String(const std::string& name, const std::string& value);

    /// The once-only properties of the first run, and of the first purchase with its price in cents.
    static void FirstJoin();
    static void FirstBuy(const std::string& title, int price);
    /// The platform's consent answer.
    static std::string GetGDRP();

    /// The room that events are reported in.
    static int CurrentRoom();

private:
    template <class T>
    static std::string Field(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return engine::FormatGeneral(value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return std::to_string(int64_t(value));
        else
            return std::string(value);
    }
};

}  // namespace talvor
