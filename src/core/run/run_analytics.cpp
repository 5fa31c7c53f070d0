// The part of GameManager that counts visits to rooms and reports them, and the flows of the currencies.
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

constexpr const char* kVisitsKey = "EnterCount_Data";
// Also the least size of a usable save: a shorter table is rejected as a whole, and counting
// starts afresh.
constexpr size_t kCountedRooms = 50;
constexpr float kReportPeriod = 300;
constexpr int kLeftAlive = 1, kLeftDead = 2;

// Takes the amount by reference and zeroes it while reading it, so that each sum is sent once.
// Zero sums send nothing.
void ReportAndClear(const std::string& property, auto& amount) {
    if (amount > 0) UXMTool::Add_Customize_Int(property, ToInt(std::exchange(amount, 0)));
}

}  // namespace

void GameManager::LoadVisits() {
    const auto saved =
        LoadRecord<EnterCount>(kVisitsKey, [](const EnterCount& table) { return table.rooms.size() >= kCountedRooms; });
    roomList = saved.value_or(EnterCount{std::vector<EnterRoom>(kCountedRooms)});
    // A fresh table counts the start room as visited once, and CountVisit saves it along the way.
    if (!saved) CountVisit(0);
}

bool GameManager::CountVisit(int room) {
    // The cast turns a negative room into a huge number, so one comparison rejects both ends: -1
    // and 50 fail alike in a table of 50.
    if (size_t(room) >= roomList.rooms.size()) return false;
    EnterRoom& entry = roomList.rooms[room];
    // The old count is compared, so the time is stamped on the first visit and kept on later ones.
    if (entry.count++ == 0) entry.firstTime = Clock::Now().ticks;
    SaveRecord(kVisitsKey, roomList);
    return true;
}

int GameManager::Visits(int room) const {
    return size_t(room) < roomList.rooms.size() ? roomList.rooms[room].count : 0;
}

void GameManager::ListenBag(int id, int count) {
    if (id == item_id::kGems) levelGem = SaturatingAdd(levelGem, count);
    if (id == item_id::kStone) levelStone = SaturatingAdd(levelStone, count);
    if (id == item_id::kSmallKey) levelKey = SaturatingAdd(levelKey, count);
    // Adds one per call, whatever `count` says, unlike the sums above.
    if (id >= item_id::kWeapons) ++levelEquip;
}

/// A balance's change event, and the fields and user properties of what it gains and spends.
struct GameManager::BalanceFlow {
    Event<int64_t, int64_t>& changed;
    // Member pointers keep the table free of any object; the users below apply them with
    // `this->*`.
    int64_t GameManager::*gained;
    const char* gainedProperty;
    int64_t GameManager::*spent;
    const char* spentProperty;
};

// The total and its free and paid parts are separate rows, so 30 free coins gained show up under
// both "get_coin" and "get_coin_free".
std::array<GameManager::BalanceFlow, 6> GameManager::BalanceFlows() {
    return {{
        {SetInfo::OnCoinChanged, &GameManager::coin, "get_coin", &GameManager::cost_coin, "consume_coin"},
        {SetInfo::OnFreeCoinChanged, &GameManager::free_coin, "get_coin_free", &GameManager::cost_free_coin,
         "consume_coin_free"},
        {SetInfo::OnPaiedCoinChanged, &GameManager::paid_coin, "get_coin_pay", &GameManager::cost_paid_coin,
         "consume_coin_pay"},
        {SetInfo::OnGemChanged, &GameManager::gem, "get_diamonds", &GameManager::cost_gem, "consume_diamonds"},
        {SetInfo::OnFreeGemChanged, &GameManager::free_gem, "get_diamonds_free", &GameManager::cost_free_gem,
         "consume_diamonds_free"},
        {SetInfo::OnPaiedGemChanged, &GameManager::paied_gem, "get_diamonds_pay", &GameManager::cost_paied_gem,
         "consume_diamonds_pay"},
    }};
}

void GameManager::StartAnalytics() {
    AdManager::_instance()->RewardVideoComplete.Add(this, [](VideoAdEnum) {
        iswatchAd = true;
        UXMTool::Add_Customize_Int("total_ad_watch", 1);
        UXMTool::Add_Customize_Int("total_incentive_ad_watch", 1);
    });
    EquipmentManager::SetLevelStart();
    InvokeRepeating(&GameManager::UXMCountDown, kReportPeriod, kReportPeriod);
    // The lambda copies `flow`, because the array it comes from is gone after the loop while the
    // subscription stays.
    for (const BalanceFlow& flow : BalanceFlows())
        flow.changed.Add(this, [this, flow](int64_t before, int64_t now) {
            // The direction picks the field and the difference is stored as a positive number: 100
            // to 130 adds 30 to the gained one, 130 to 100 adds 30 to the spent one. An event
            // without a change adds 0.
            int64_t& field = this->*(now > before ? flow.gained : flow.spent);
            field = SaturatingAdd(field, now > before ? now - before : before - now);
        });
}

// Sends what has gathered since the last call, gains before spends, and starts the sums from zero
// again.
void GameManager::UXMCountDown() {
    const auto flows = BalanceFlows();
    for (const BalanceFlow& flow : flows) ReportAndClear(flow.gainedProperty, this->*flow.gained);
    for (const BalanceFlow& flow : flows) ReportAndClear(flow.spentProperty, this->*flow.spent);
    ReportAndClear("get_amethyst", EquipmentManager::add_Stone_count);
    ReportAndClear("consume_amethyst", EquipmentManager::cost_Stone_count);
}

// Expects the room fields to have moved on already: `mRoomID` is the room entered, `lastRomm` the
// one just left and `las2` the one before it. The leave event must go first, since ReportGains
// zeroes the level sums it carries.
void GameManager::ReportRoomChange() {
    ReportLeave(kLeftAlive, lastRomm, las2);
    UXMTool::UploadUXMEvent(
        UXMEventType::关卡模块_进入关卡,
        UXMTool::Fields(mRoomID, lastRomm, PlayerLevel + 1, Visits(mRoomID), UploadTool::TimeLenght()));
    ReportGains(true, mRoomID);
    UXMTool::Set_Customize_Int("current_stage_id", mRoomID);
    UXMTool::Add_Customize_Int("stage_success", 1);
}

void GameManager::ReportDeath() {
    // Until here `stayTime` holds the clock at the start of the stay; entering at 100 and dying at
    // 160 turns it into 60. ReportLeave sends that length, and ReportGains then stores a new start
    // time.
    stayTime = Clock::Time() - stayTime;
    ReportLeave(kLeftDead, mRoomID, lastRomm);
    ReportGains(false, 0);
}

void GameManager::ReportLeave(int outcome, int room, int roomBefore) const {
    // Closes the stretch that SetLevelStart opened, in StartAnalytics or at the end of the last
    // ReportGains.
    EquipmentManager::SetLevelEnd();
    UXMTool::UploadUXMEvent(UXMEventType::关卡模块_离开关卡,
                            UXMTool::Fields(outcome, room, roomBefore, PlayerLevel + 1, Visits(room), stayTime,
                                            isRevived, levelCoin, levelStone, levelEquip, levelExp, levelKill));
}

void GameManager::ReportGains(bool survived, int room) {
    UXMTool::UploadEquipmentChange(survived ? equiCauseEnum::关卡挑战成功_获得 : equiCauseEnum::关卡挑战失败_获得, true,
                                   EquipmentManager::changed_lv.ToStringArray(),
                                   EquipmentManager::old_lv.ToStringArray(),
                                   EquipmentManager::currend_lv.ToStringArray(), room);
    const auto reason = survived ? commonChiangedEnum::关卡挑战成功_获得 : commonChiangedEnum::关卡挑战失败_获得;
    for (auto [kind, amount] : {std::pair{UXMTool::kFreeCoins, levelCoin},
                                {UXMTool::kStone, levelStone},
                                {UXMTool::kFreeGems, levelGem},
                                {UXMTool::kExperience, levelExp},
                                {UXMTool::kKeys, levelKey}})
        if (amount > 0) UXMTool::UploadCommonChange(reason, kind, true, amount);

    // Opens the next stay. Everything ReportLeave and the loop above send is reset here, so this
    // has to stay behind both of them.
    stayTime = Clock::Time();
    isRevived = iswatchAd = false;
    levelCoin = levelStone = levelEquip = levelExp = levelKill = levelGem = levelKey = 0;
    EquipmentManager::SetLevelStart();
}

}  // namespace talvor
