/*
 * Sends a closing snapshot of the session to the analytics service: session length and time, hero
 * attributes, balances, then equipment counts. It keeps no state and reads the figures from
 * PlayerMessage, SetInfo and EquipmentManager when called, so it must run while these still hold
 * the player's data.
 */
#include "shop/analytics/logout_report.h"

#include "combat/hero/player_message.h"
#include "core/prelude.h"
#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

// Lets a fraction travel through the integer call: a critical rate of 0.25 is sent as 25.
int Percent(float fraction) {
    return ToInt(fraction * 100);
}

}  // namespace

void SendLogoutReport() {
    platform::Analytics& analytics = platform::services::Analytics();
    analytics.Call("uxm_app_end", {Clock::RealTime()});
    analytics.Call("SetUserString", {"last_login_time", Clock::Now().ticks});
    UXMTool::Add_Customize_Double("play_time", Clock::PreciseRealTime());

    // Captures analytics by reference, which is sound because the lambda is used only inside this
    // function.
    const auto setInt = [&](const char* name, int64_t value) { analytics.Call("SetUserInt", {name, value}); };
    setInt("attribute_attack", ToInt(PlayerMessage::Attack()));
    setInt("attribute_max_health", PlayerMessage::HP_Max());
    setInt("attribute_damage_reduction", PlayerMessage::Miss_Hurt());
    setInt("attribute_dodge", Percent(PlayerMessage::Skill_Elude()));
    setInt("attribute_life_steal", Percent(PlayerMessage::Skill_Leech()));
    setInt("attribute_critical_rate", Percent(PlayerMessage::Crit()));
    setInt("attribute_critical_damage", Percent(PlayerMessage::Crit_Damage()));
    setInt("attribute_instant_kill", Percent(PlayerMessage::Skill_Equi_Seckill));
    // Speed and attack distance go out as doubles, since the integer call would lose their
    // fractional part.
    UXMTool::Set_Customize_Double("attribute_speed", PlayerMessage::Move_Speed());
    UXMTool::Set_Customize_Double("attribute_attack_distance", PlayerMessage::Attack_Distance());

    setInt("current_coin", SetInfo::Coin_Count());
    setInt("current_coin_free", SetInfo::Coin_Free());
    setInt("current_coin_pay", SetInfo::Coin_Paied());
    setInt("current_diamonds", SetInfo::Gem_Count());
    setInt("current_diamonds_free", SetInfo::Gem_Free());
    setInt("current_diamonds_pay", SetInfo::Gem_Paied());
    setInt("current_amethyst", EquipmentManager::GetMatSize(item_id::kStone));

    // Keep this ahead of the equipment counts, which are read only after the game end has been
    // set.
    EquipmentManager::SetGameEnd();
    analytics.Call("SetUserEquipment", {"current_equipment_chips", EquipmentManager::currend_game.ToStringArray()});
    // A total equal to a freshly made UXMEquip is skipped, so a session that gained or used
    // nothing adds no entry. The current counts above are sent in either case.
    const auto addTotal = [&](const char* name, const EquipmentManager::UXMEquip& total) {
        if (total.data != EquipmentManager::UXMEquip().data)
            analytics.Call("AddUserEquipment", {name, total.ToStringArray()});
    };
    addTotal("get_equipment_chips", EquipmentManager::add_game);
    addTotal("consume_equipment_chips", EquipmentManager::cost_game);
}

}  // namespace talvor
