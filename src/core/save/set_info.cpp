/*
 * Reads and writes the player's saved state and tells listeners about changes. Most accessors pass
 * straight to a `Saved` entry declared at the top, while coins and gems share one Currency type
 * that keeps balances, totals and events in step. The room list is read once and then kept in
 * memory, and the level model is drawn from the table in GameData, which must be loaded first.
 */
#include "core/save/set_info.h"

#include "core/prelude.h"
#include "core/save/game_data.h"
#include "platform/services/device.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

constexpr char kRoomListKey[] = "Talvor_roomList";
// A saved list of up to this many rooms is filled up from the defaults; a longer one is taken as
// it is.
constexpr size_t kMostRoomsOfOlderSaves = 32;
constexpr int kMaxShopBoxCount = 2;
constexpr int kBoxPlusCycle = 10;
constexpr int kWaveModels = 6, kLevelModels = 3;

constexpr Saved<bool> kMusic{"Talvor_GameMusic", true};
constexpr Saved<bool> kSound{"Talvor_GameSound", true};
constexpr Saved<std::string> kDeviceId{"Talvor_DeviceID"};
constexpr Saved<int> kStoneUsed{"Talvor_Stone_Used_Today"};
constexpr Saved<int> kNewRoom{"Talvor_currentRoomID", 0, NotNegative};
constexpr Saved<bool> kCanFly{"Talvor_CanFlying"};
constexpr Saved<bool> kIsFlying{"Talvor_isFlying"};
// One entry per axis, in the order x, y, z, which the `Transmit` pair relies on.
constexpr Saved<float> kTransmit[] = {{"Talvor_Transmit_X"}, {"Talvor_Transmit_Y"}, {"Talvor_Transmit_Z", 1}};
constexpr Saved<int> kGameLevel{"Talvor_Game_Level", 0, NotNegative};
constexpr Saved<std::vector<int>> kLevelModel{"Talvor_LevelModel"};
constexpr Saved<std::vector<int>> kRoleIds{"Talvor_RoleIds"};
constexpr Saved<int> kShopBoxCount{"Talvor_ShopBoxCount", 0, NotNegative};
constexpr Saved<int> kBoxPlusCount{"Talvor_BoxPlusCount", 0, NotNegative};

std::optional<RoomList> rooms;
RUN_STATICS(rooms, SetInfo::Language_ID, SetInfo::RoleItems, SetInfo::FreeRole, SetInfo::Share, SetInfo::lastTime);

// Holds pointers to the common base, so that events with different arguments can be cleared in one
// loop.
template <class... Events>
struct EventGroup : RunStatics {
    explicit EventGroup(Events&... events) : RunStatics(events...), members{&events...} {}

    std::array<EventBase*, sizeof...(Events)> members;
};
// RemoveListener clears exactly these, so a new event has to be added here as well.
const EventGroup kEvents(SetInfo::OnCoinChanged, SetInfo::OnFreeCoinChanged, SetInfo::OnPaiedCoinChanged,
                         SetInfo::OnGemChanged, SetInfo::OnFreeGemChanged, SetInfo::OnPaiedGemChanged,
                         SetInfo::OnCoinUsed, SetInfo::OnGemUsed, SetInfo::OnStoneUsed, SetInfo::OnMusicChanged,
                         SetInfo::OnSoundChanged, SetInfo::OnCanflyChanged, SetInfo::OnSkillChanged);

// A 64-bit amount, which older saves hold as an int under another key.
struct Amount {
    Saved<int64_t> saved;
    Saved<int> legacy;

    int64_t Get() const {
        // An old value of 500 moves over once: it is written under the new key, then the old key
        // becomes -1 and fails this test from then on. The new key is written first, so a stop
        // between the two writes repeats the move instead of losing the amount.
        if (const int old = legacy(); old > 0) {
            saved(old);
            legacy(-1);
        }
        return saved();
    }
    void Set(int64_t value) const {
        Get();  // Retires a legacy amount, which would otherwise replace this one.
        saved(value);
    }
};

struct Currency {
    struct Balance {
        Amount amount;
        Event<int64_t, int64_t>& changed;
    };

    Balance free, paid;
    Event<int64_t, int64_t>& totalChanged;
    Amount usedToday;
    Event<int64_t>& used;
    // Caps each balance, not their sum: two full coin balances total 199,999,999,998.
    int64_t limit;

    int64_t Total() const { return SaturatingAdd(free.amount.Get(), paid.amount.Get()); }

    // Caps only from above, because Spend passes through a negative free balance. The old amounts
    // are read before the write, and the total's event goes out before the balance's own.
    void Set(const Balance& balance, int64_t value) const {
        value = std::min(value, limit);
        const int64_t totalBefore = Total(), before = balance.amount.Get();
        balance.amount.Set(value);
        totalChanged(totalBefore, Total());
        balance.changed(before, value);
    }

    void SetUsedToday(int64_t value) const {
        usedToday.Set(value);
        used(value);
    }

    // With 30 free, 100 paid and a price of 50, free drops to -20, paid then covers the shortfall
    // and becomes 80, and free returns to 0. The total goes 130, 80, 60, 80 on the way, and
    // listeners see each step.
    void Spend(int64_t price) const {
        // The closing events repeat the last step of the total and of each balance.
        int64_t totalBefore = Total(), freeBefore = free.amount.Get(), paidBefore = paid.amount.Get();
        const auto step = [&](const Balance& balance, int64_t value) {
            // Remembers the amounts just before the latest step. In the example above the closing
            // events are therefore 60 to 80 for the total, -20 to 0 for free and 100 to 80 for
            // paid.
            totalBefore = Total();
            (&balance == &free ? freeBefore : paidBefore) = balance.amount.Get();
            Set(balance, value);
        };
        // With no free amount the price comes straight off the paid balance, and the shortfall
        // branch is skipped.
        const Balance& first = freeBefore >= 1 ? free : paid;
        step(first, SaturatingSub(first.amount.Get(), price));
        if (const int64_t shortfall = free.amount.Get(); shortfall < 0) {
            step(paid, SaturatingAdd(paid.amount.Get(), shortfall));
            step(free, 0);
        }
        totalChanged(totalBefore, Total());
        SetUsedToday(SaturatingAdd(usedToday.Get(), price));
        free.changed(freeBefore, free.amount.Get());
        paid.changed(paidBefore, paid.amount.Get());
    }
};

constexpr Currency kCoins{
    .free = {{"Talvor_Coin_Count_Str", "Talvor_Coin_Count"}, SetInfo::OnFreeCoinChanged},
    .paid = {{"Talvor_Coin_Paied_Str", "Talvor_Coin_Paied"}, SetInfo::OnPaiedCoinChanged},
    .totalChanged = SetInfo::OnCoinChanged,
    .usedToday = {"Talvor_Coin_Used_Today_Str", "Talvor_Coin_Used_Today"},
    .used = SetInfo::OnCoinUsed,
    .limit = SetInfo::kMaxCoins,
};
constexpr Currency kGems{
    .free = {{"Talvor_Gem_Count_str", "Talvor_Gem_Count"}, SetInfo::OnFreeGemChanged},
    .paid = {{"Talvor_Gem_Paied_str", "Talvor_Gem_Paied"}, SetInfo::OnPaiedGemChanged},
    .totalChanged = SetInfo::OnGemChanged,
    .usedToday = {"Talvor_Gem_Used_Today_str", "Talvor_Gem_Used_Today"},
    .used = SetInfo::OnGemUsed,
    .limit = INT64_MAX,
};

// The key contains the skill's name, so a changed name no longer finds the level saved under the
// old one.
SavedAt<int> SkillLevel(Skilltype type) {
    return {"Talvor_Skill_Level_" + NameOf(type), 0, NotNegative};
}

SavedAt<int> TalentLevel(Skilltype type) {
    return {"Talvor_Random_Skill_Level_" + NameOf(type), 0, NotNegative};
}

SavedAt<int> BossDropCount(int id) {
    return "Talvor_BossDropCount_" + std::to_string(id);
}

// There is no underscore before the id here, unlike in the key above; existing saves depend on
// both spellings.
SavedAt<int> BossKillTime(int id) {
    return "Talvor_BossKillTime" + std::to_string(id);
}

std::vector<int> DrawLevelModel() {
    // A saved level beyond the table uses the last entry: 40 in a table of 30 reads index 29. With
    // no table loaded, `at` throws.
    const LevelData& level = GameData::levels.at(std::min<size_t>(kGameLevel(), GameData::levels.size() - 1));
    std::vector<int> model(level.monsters.size());
    for (int& wave : model) wave = Random::Range(0, kWaveModels);
    // The extra number goes last, so a level of three waves gives a model of four.
    model.push_back(Random::Range(0, kLevelModels));
    kLevelModel(model);
    return model;
}

// One negative amount rejects the whole saved list, and GetRoom then starts from the defaults.
bool HasSoundAmounts(const RoomList& list) {
    return std::ranges::all_of(list.roomDatas, [](const RoomData& room) { return room.curry >= 0 && room.need >= 0; });
}

}  // namespace

int64_t SetInfo::Coin_Count() {
    return kCoins.Total();
}

int64_t SetInfo::Gem_Count() {
    return kGems.Total();
}

int64_t SetInfo::Coin_Free() {
    return kCoins.free.amount.Get();
}

void SetInfo::Coin_Free(int64_t value) {
    kCoins.Set(kCoins.free, value);
}

int64_t SetInfo::Coin_Paied() {
    return kCoins.paid.amount.Get();
}

void SetInfo::Coin_Paied(int64_t value) {
    kCoins.Set(kCoins.paid, value);
}

int64_t SetInfo::Coin_Used_Today() {
    return kCoins.usedToday.Get();
}

void SetInfo::Coin_Used_Today(int64_t value) {
    kCoins.SetUsedToday(value);
}

void SetInfo::Cost_Coin(int64_t value) {
    kCoins.Spend(value);
}

int64_t SetInfo::Gem_Free() {
    return kGems.free.amount.Get();
}

void SetInfo::Gem_Free(int64_t value) {
    kGems.Set(kGems.free, value);
}

int64_t SetInfo::Gem_Paied() {
    return kGems.paid.amount.Get();
}

void SetInfo::Gem_Paied(int64_t value) {
    kGems.Set(kGems.paid, value);
}

int64_t SetInfo::Gem_Used_Today() {
    return kGems.usedToday.Get();
}

void SetInfo::Gem_Used_Today(int64_t value) {
    kGems.SetUsedToday(value);
}

void SetInfo::Cost_Gem(int64_t value) {
    kGems.Spend(value);
}

int SetInfo::Stone_Used_Today() {
    return kStoneUsed();
}

void SetInfo::Stone_Used_Today(int value) {
    kStoneUsed(value);
    OnStoneUsed(value);
}

bool SetInfo::GameMusic() {
    return kMusic();
}

void SetInfo::GameMusic(bool value) {
    kMusic(value);
    OnMusicChanged(value);
}

bool SetInfo::GameSound() {
    return kSound();
}

void SetInfo::GameSound(bool value) {
    kSound(value);
    OnSoundChanged(value);
}

bool SetInfo::CanFlying() {
    return kCanFly();
}

void SetInfo::CanFlying(bool value) {
    kCanFly(value);
    OnCanflyChanged(value);
}

bool SetInfo::isFlying() {
    return kIsFlying();
}

void SetInfo::isFlying(bool value) {
    kIsFlying(value);
    OnCanflyChanged(value);
}

void SetInfo::RemoveListener() {
    for (EventBase* event : kEvents.members) event->Clear();
}

std::string SetInfo::DeviceID() {
    return kDeviceId();
}

void SetInfo::DeviceID(const std::string& value) {
    kDeviceId(value.empty() ? platform::Device::Identifier() : value);
}

int SetInfo::NewRoomID() {
    return kNewRoom();
}

void SetInfo::NewRoomID(int value) {
    kNewRoom(value);
    UXMTool::Set_Customize_Int("max_stage_id", value);
}

Vec3 SetInfo::Transmit() {
    return {kTransmit[0](), kTransmit[1](), kTransmit[2]()};
}

void SetInfo::Transmit(Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) kTransmit[axis](value[axis]);
}

// Only the first call reads the save and `defaultJson`; later ones return the list in memory. A
// save of 20 rooms with 40 defaults keeps its own 20 and takes those at index 20 to 39. The
// additions are not saved until AddRoomCoin writes the list.
std::vector<RoomData>& SetInfo::GetRoom(const std::string& defaultJson) {
    if (rooms) return rooms->roomDatas;
    RoomList list = LoadRecord<RoomList>(kRoomListKey, HasSoundAmounts).value_or(RoomList());
    if (list.roomDatas.size() <= kMostRoomsOfOlderSaves) {
        const auto defaults = FromJson<RoomList>(defaultJson, "the default room list").roomDatas;
        for (size_t i = list.roomDatas.size(); i < defaults.size(); ++i) list.roomDatas.push_back(defaults[i]);
    }
    return rooms.emplace(std::move(list)).roomDatas;
}

void SetInfo::AddRoomCoin(int index, int coin) {
    // GetRoom must have run before, or `value` throws. `index` is the position in the list, not
    // the room's `id`, and `at` throws when it is out of range.
    RoomData& room = rooms.value().roomDatas.at(index);
    room.curry = SaturatingAdd(room.curry, coin);
    SaveRecord(kRoomListKey, *rooms);
}

int SetInfo::Game_Level() {
    return kGameLevel();
}

void SetInfo::Game_Level(int value) {
    // In a table of 30 levels, 99 becomes 29 and -5 becomes 0. The model is redrawn even if the
    // level stays the same, as its length has to fit the level's waves.
    kGameLevel(std::max(0, std::min(value, int(GameData::levels.size()) - 1)));
    DrawLevelModel();
}

std::vector<int> SetInfo::LevelModel() {
    std::vector<int> model = kLevelModel();
    // A usable model has at least one wave and the extra number. Anything shorter, such as the
    // empty list before the first draw, is drawn and saved now, so later calls return the same
    // numbers.
    return model.size() >= 2 ? model : DrawLevelModel();
}

int SetInfo::GetSkillsLevel(Skilltype type) {
    return SkillLevel(type)();
}

void SetInfo::SetSkillsLevel(Skilltype type, int level) {
    SkillLevel(type)(level);
}

int SetInfo::GetRandomSkill_Level(Skilltype type) {
    return TalentLevel(type)();
}

void SetInfo::SetRandomSkill_Level(Skilltype type, int level) {
    TalentLevel(type)(level);
}

std::vector<int> SetInfo::RoleIds() {
    return kRoleIds();
}

void SetInfo::RoleIds(const std::vector<int>& value) {
    kRoleIds(value);
}

int SetInfo::ShopBoxCount() {
    return kShopBoxCount();
}

void SetInfo::ShopBoxCount(int value) {
    // A larger value leaves the saved count as it was instead of being cut down to 2.
    if (value <= kMaxShopBoxCount) kShopBoxCount(value);
}

int SetInfo::BoxPlusCount() {
    return kBoxPlusCount();
}

void SetInfo::BoxPlusCount(int value) {
    // Going from 9 to 10 stores 0, which starts the next round.
    kBoxPlusCount(value % kBoxPlusCycle);
}

int SetInfo::GetBossDropCount(int id) {
    return BossDropCount(id)();
}

void SetInfo::SetBossDropCount(int id, int count) {
    BossDropCount(id)(count);
}

int SetInfo::GetBossKillTime(int id) {
    return BossKillTime(id)();
}

void SetInfo::SetBossKillTime(int id, int count) {
    BossKillTime(id)(count);
}

}  // namespace talvor
