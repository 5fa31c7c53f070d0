/*
 * Turns game events and player properties into method calls on the platform's analytics service.
 * An event goes from UploadUXMEvent to CallAndroid, which either builds the text itself, for the
 * settings, the start and the logout, or looks up the service's method in a table and passes the
 * caller's text on. The helpers for resource and equipment changes compose a text and take the
 * same path, while the property setters call the service directly. Nothing is kept here between
 * calls: balances, settings and the room are read from SetInfo and GameManager at the moment they
 * are needed.
 */
#include "shop/analytics/uxm_tool.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "shop/analytics/logout_report.h"

namespace talvor {
namespace {

using platform::Device;

// The service's method for each event whose text is passed on as it is.
const std::map<UXMEventType, const char*> kMethods = {
    {UXMEventType::天赋模块_天赋页展示, "gift_show"},
    {UXMEventType::天赋模块_玩天赋转盘, "gift_play"},
    {UXMEventType::天赋模块_获得天赋点, "gift_get"},
    {UXMEventType::装备轮盘模块_装备轮盘展示, "equipment_wheel_show"},
    {UXMEventType::装备轮盘模块_玩装备轮盘, "equipment_wheel_play"},
    {UXMEventType::商店模块_进入商店, "enter_shop"},
    {UXMEventType::商店模块_离开商店, "leave_shop"},
    {UXMEventType::商店模块_购买, "buy_item"},
    {UXMEventType::付费模块_付费, "pay"},
    {UXMEventType::付费模块_付费失败, "pay_fail"},
    {UXMEventType::付费模块_付费成功, "pay_success"},
    {UXMEventType::广告模块_广告按钮展示, "ad_show_button"},
    {UXMEventType::广告模块_点击播放按钮, "ad_click_button"},
    {UXMEventType::广告模块_广告开始, "ad_start"},
    {UXMEventType::广告模块_广告结束, "ad_end"},
    {UXMEventType::广告模块_点击广告, "ad_tap"},
    {UXMEventType::关卡模块_进入关卡, "stage_start"},
    {UXMEventType::关卡模块_离开关卡, "stage_leave"},
    {UXMEventType::资源变更_装备及碎片数量变更, "equipment_chips_change"},
    {UXMEventType::资源变更_常规资源数量变更, "common_change"},
    {UXMEventType::主线任务_主线任务完成, "task_finish"},
    {UXMEventType::升级模块_角色升级, "level_up"},
    {UXMEventType::签到, "sign_in"},
    {UXMEventType::宠物_开始孵化, "pet_incubation_start"},
    {UXMEventType::宠物_结束孵化, "pet_incubation_finish"},
    {UXMEventType::弹窗相关_展示弹窗, "popup_show"},
    {UXMEventType::弹窗相关_点击按钮, "popup_click"},
    {UXMEventType::弹窗相关_离开弹窗, "popup_leave"},
    {UXMEventType::小游戏_开始小游戏, "mini_game_start"},
    {UXMEventType::小游戏_游戏结束, "mini_game_fail"},
    {UXMEventType::战斗关卡_进入, "battle_stage_enter"},
    {UXMEventType::战斗关卡_成功, "battle_stage_success"},
    {UXMEventType::战斗关卡_离开, "battle_stage_leave"},
    {UXMEventType::渠道_Network, "SetAttributionNetwork"},
    {UXMEventType::渠道_Campaign, "SetAttributionCampaign"},
};

void Call(std::string_view method, const platform::Arguments& arguments) {
    platform::services::Analytics().Call(method, arguments);
}

/// `prefix` ends in the comma before the setting's state: 1 on, 2 off.
void SendSetting(const char* prefix, bool on) {
    // The prefix and the state travel as one string, not as two arguments: "music_status," with
    // the music off becomes music_status,2.
    Call("settings", {fmt::format("{}{}", prefix, on ? 1 : 2)});
}

}  // namespace

// An exact match still counts as free: with 500 free coins a price of 500 gives kFreeCoins and 501
// gives kPaidCoins. The balance is read now, so a call made after the coins are taken could name
// the wrong kind.
UXMTool::Resource UXMTool::CoinKind(int64_t price) {
    return SetInfo::Coin_Free() < price ? kPaidCoins : kFreeCoins;
}

UXMTool::Resource UXMTool::GemKind(int64_t price) {
    return SetInfo::Gem_Free() < price ? kPaidGems : kFreeGems;
}

void UXMTool::UploadUXMEvent(UXMEventType type, const std::string& text) {
    CallAndroid(type, text);
}

// The settings cases ignore the text and read the state from SetInfo, so a new setting must be
// saved before its event is raised.
void UXMTool::CallAndroid(UXMEventType type, const std::string& text) {
    switch (type) {
        case UXMEventType::设置_修改后音乐按钮状态: SendSetting("music_status,", SetInfo::GameMusic()); break;
        case UXMEventType::设置_修改后音效按钮状态: SendSetting("sound_status,", SetInfo::GameSound()); break;
        case UXMEventType::设置_修改后震动按钮状态: SendSetting("vibrate_status,", SetInfo::GameVibration()); break;
        case UXMEventType::基本模块_游戏启动:
            Set_Customize_String("current_version", Device::AppVersion());
            LogError("当前版本{}", Device::AppVersion());
            break;
        case UXMEventType::基本模块_游戏登出: SendLogoutReport(); break;
        default:
            // A type without a row in kMethods calls no service method; it is only logged below.
            if (const auto method = kMethods.find(type); method != kMethods.end()) Call(method->second, {text});
    }
    Log("{}-->{}", NameOf(type), text);
}

// The text has no field names, so the order carries the meaning: kind, reason, direction, count,
// room. A gain of 2400 free coins in room 0 reads 1, the reason's number, then 1,2400,0. A spend
// has 2 in the third place.
void UXMTool::UploadCommonChange(commonChiangedEnum reason, int kind, bool get, int count) {
    UploadUXMEvent(UXMEventType::资源变更_常规资源数量变更, Fields(kind, reason, get ? 1 : 2, count, CurrentRoom()));
}

// Joined by semicolons instead of the commas of Fields, so commas inside the three snapshots do
// not split a field.
void UXMTool::UploadEquipmentChange(equiCauseEnum cause, bool get, const std::string& changed,
                                    const std::string& before, const std::string& after, int id) {
    UploadUXMEvent(UXMEventType::资源变更_装备及碎片数量变更,
                   fmt::format("{0};{1};{2};{3};{4};{5}", int(cause), get ? 1 : 2, changed, before, after, id));
}

void UXMTool::Set_Customize_Int(const std::string& name, int value) {
    Call("SetUserInt", {name, value});
    Log("设置int事件{}:{}", name, value);
}

// Callers pass the step and not the new total, such as 1 for each video watched.
void UXMTool::Add_Customize_Int(const std::string& name, int amount) {
    Call("UserAddInt", {name, amount});
    Log("上报整数事件：{}:{}", name, amount);
}

void UXMTool::Set_Customize_Long(const std::string& name, int64_t value) {
    Call("SetUserLong", {name, value});
}

void UXMTool::Set_Customize_Bool(const std::string& name, bool value) {
    Call("SetUserBoolean", {name, value});
}

void UXMTool::Set_Customize_Double(const std::string& name, double value) {
    Call("UserSetDouble", {name, value});
}

void UXMTool::Add_Customize_Double(const std::string& name, double amount) {
    Call("UserAddDouble", {name, amount});
}

void UXMTool::Set_Customize_String(const std::string& name, const std::string& value) {
    Call("SetUserString", {name, value});
}

// Neither this nor FirstBuy checks that it really is the first time; that is left to the caller
// and to the service's SetUserOnce methods.
void UXMTool::FirstJoin() {
    Call("SetUserOnceString", {"device_info", Device::Model()});
    Call("SetUserOnceString", {"oaid", Device::Identifier()});
    Call("SetUserOnceString", {"adjust_id", platform::Settings().attributionAppToken});
    Call("SetUserOnceLong", {"first_login_time", Clock::Now().ticks});
}

void UXMTool::FirstBuy(const std::string& title, int price) {
    Call("SetUserOnceString", {"item_name_first_buy", title});
    // In ticks of the same clock as first_login_time, so the two can be compared.
    Call("SetUserOnceLong", {"first_pay_time", Clock::Now().ticks});
    Call("SetUserOnceInt", {"first_revenue", price});
}

std::string UXMTool::GetGDRP() {
    return platform::services::Consent().Answer();
}

// Gives 0 while there is no GameManager, so an event can be composed before one exists.
int UXMTool::CurrentRoom() {
    return GameManager::instance ? GameManager::instance->mRoomID : 0;
}

}  // namespace talvor
