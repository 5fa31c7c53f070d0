/*
 * Lays out ten sky islands for a visit and counts what they yield. CreateGround resets the visit's
 * counters, fills the table and then builds an island from each row, so the row index ties
 * together the id, height, place, look and reward name. Drops enter through AddCurrentDrop, which
 * feeds two sets of tallies: those of the visit last until the next CreateGround, those of the
 * landing until GetCurrentJson is called.
 */
#include "world/sky/ground_manager.h"

#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "engine/core/numbers.h"
#include "items/store/item_types.h"
#include "shop/gifts/home_ad_button.h"
#include "world/sky/ground_model.h"
#include "world/sky/scenery.h"

namespace talvor {
namespace {

constexpr std::array<float, GroundManager::kIslands> height{36, -59, 155, 94, 46, -171, -198, 21, 8, 66};
constexpr float kCentreAhead = 1000, kInnerRadius = 560, kRingGap = 300;
constexpr int kIslandsPerRing = 3, kStonesPerIsland = 8;

constexpr int kFirstItemIsland = 92;
// Indexed by island id minus 92, so the order must follow the table's rows from the third on.
// These fixed strings become the JSON keys, whatever language the player reads.
constexpr std::array<std::string_view, 8> kTallyKeys{"武器碎片",   "衣服碎片", "宠物碎片",   "戒指碎片",
                                                     "史诗宠物蛋", "传奇武器", "传奇宠物蛋", "不朽武器"};

/// The name of each row's reward on the chart: its kind, and the quality of an egg or a weapon.
struct RewardName {
    LanguageKey kind;
    std::optional<LanguageKey> quality;
};
const std::array<RewardName, GroundManager::kIslands> kRewardNames{{
    {LanguageKey::钻石},
    {LanguageKey::金币},
    {LanguageKey::武器碎片},
    {LanguageKey::衣服碎片},
    {LanguageKey::宠物碎片},
    {LanguageKey::戒指碎片},
    {LanguageKey::宠物蛋, LanguageKey::装备品质_3},
    {LanguageKey::武器, LanguageKey::装备品质_5},
    {LanguageKey::宠物蛋, LanguageKey::装备品质_5},
    {LanguageKey::武器, LanguageKey::装备品质_6},
}};

/// An egg or a weapon of the island's quality; `otherwise` for an island whose reward is fixed.
int DrawReward(int island, int otherwise = 0) {
    // The upper bound is left out: island 96 gives 60300 to 60303, and island 97 gives 20005,
    // 20105 or 20205.
    switch (island) {
        case 96: return 60300 + Random::Range(0, 4);
        case 97: return 20005 + 100 * Random::Range(0, 3);
        case 98: return 60500 + Random::Range(0, 4);
        case 99: return 20006 + 100 * Random::Range(0, 3);
        default: return otherwise;
    }
}

/// Returns whether it had some already.
bool Add(int& total, int count) {
    // exchange hands back the old total: adding 200 to 0 returns false, adding 200 more returns
    // true.
    return std::exchange(total, SaturatingAdd(total, count)) > 0;
}

/// The same for an island's item. An island without one adds nothing.
bool Add(auto& tally, int island, int count) {
    // An id below 92 turns into a huge unsigned number, so the one comparison below rejects both
    // ends of the range.
    const size_t index = size_t(island - kFirstItemIsland);
    if (index >= kTallyKeys.size()) return false;
    for (auto& [key, total] : tally)
        if (key == kTallyKeys[index]) return Add(total, count);
    tally.emplace_back(kTallyKeys[index], count);
    return false;
}

std::string Describe(const auto& tally) {
    Log("掉落信息0");
    std::string pairs;
    for (const auto& [key, count] : tally) pairs += fmt::format("{}\"{}\":{}", pairs.empty() ? "" : ",", key, count);
    Log("掉落信息1");
    return "{" + pairs + "}";
}

}  // namespace

ENGINE_COMPONENT(GroundManager);

void GroundManager::CreateGround() {
    Log("创建0");
    _enterTime = Clock::Time();
    watchVideo = watchVideoTemp = departing = false;
    coin = gem = cointemp = gemtemp = 0;
    DropDic.clear();
    ReSetCurrent();
    // The table has to stand before the loop, since AddModel reads row `index` of it.
    CreateData();
    for (int index = 0; index < kIslands; ++index) AddModel(index);
    cloudscape_ = Spawn(clouds, Position() + kForward * kCentreAhead);
    showMap = SetInfo::ShowMap();
}

void GroundManager::CleanGround() {
    for (auto* objects : {&grounds, &stonesArray})
        for (const Ref<Object>& object : std::exchange(*objects, {})) {
            if (object) object->Active(false);  // At once, or an island would still see the hero leave.
            Destroy(object);
        }
    Destroy(cloudscape_);
    showMap = SetInfo::ShowMap();
}

void GroundManager::OnFirstFrame() {
    ground = Load<Template>("Ground/6");
    // The chart reads the names, and the settings can switch the language during a visit.
    LanguageManager::OnLanguageConfigFinish.Add(this, &GroundManager::NameRewards);
}

void GroundManager::CreateData() {
    const auto add = [this](int unlockLv, int dropid, int count, const char* icon, const char* pile) {
        // The id comes from the number of rows so far: the first is 90, the tenth 99. Moving a
        // call below changes the ids, and with them DrawReward, the tally keys and the looks.
        const int id = kGemIsland + int(datas.size());
        datas.push_back({.id = id,
                         .unlockLv = unlockLv,
                         .dropid = DrawReward(id, dropid),
                         .dropCount = count,
                         .icon_Name = icon,
                         .preafb_Name = pile});
    };
    // A filler for ids 96 to 99, which DrawReward replaces with a real item.
    constexpr int kDrawn = 0;
    datas.clear();
    add(9, item_id::kGems, 150, "gemDrop", "Drop/Gem");
    add(0, item_id::kCoins, ToInt(1.5 * HomeAdButton::GetCoinCount()), "Gold2", "Drop/Coin");
    add(19, item_id::kWeaponFragment, 200, "Arms Fragments", "Drop/Mat");
    add(29, item_id::kClothesFragment, 200, "Cloth Fragments", "Drop/Mat");
    add(39, item_id::kPetFragment, 200, "petMat", "Drop/Mat");
    add(49, item_id::kRingFragment, 200, "Ring Fragments", "Drop/Mat");
    add(59, kDrawn, 1, "egg_q3", "");
    add(69, kDrawn, 1, "weapon_q5", "Drop/Equipment_3");
    add(79, kDrawn, 1, "egg_q5", "");
    add(89, kDrawn, 1, "weapon_q6", "Drop/Equipment_6");
    NameRewards();
    Log("刷新掉落物品");
}

void GroundManager::NameRewards() {
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    // Runs over the rows that exist, so a language switch before the first visit finds an empty
    // table and does nothing.
    for (size_t row = 0; row < datas.size(); ++row) {
        const auto [kind, quality] = kRewardNames.at(row);
        datas[row].reward_Name = quality ? text(kind) + "(" + text(*quality) + ")" : text(kind);
    }
}

void GroundManager::AddModel(int index) {
    Log("创建0-{}", index);
    const Ref<Object> island = TakeIsland(ground);
    // Placed before Init, which hands the position to the boss's spawner.
    island->Position(GetPos2(index));
    island->Name(fmt::format("Ground_{}", index));
    island->Get<GroundModel>()->Init(datas.at(index));
    grounds.push_back(island);
    AddStone(*island);
}

Vec3 GroundManager::GetPos2(int index) const {
    const Vec3 centre = Position() + kUp * height.at(index) + kForward * kCentreAhead;
    if (index == 0) return centre;
    // Rows 1 to 3 form ring 0, 4 to 6 ring 1, 7 to 9 ring 2. Row 4 gets 480 + 36 + 60 = 576
    // degrees, which is 216, at a radius of 860; the 36 keeps the rings from lining up.
    const int ring = (index - 1) / kIslandsPerRing;
    const Quat bearing = AngleAxis(float(120 * index + 36 * ring + 60), kUp) * Owner().Rotation();
    return centre + bearing * kForward * (kInnerRadius + kRingGap * float(ring));
}

void GroundManager::AddStone(const Object& island) {
    for (int i = 0; i < kStonesPerIsland; ++i) stonesArray.push_back(TakeStone(stones, island));
}

void GroundManager::DropEnd(GroundModel& island) {
    // Changes the island's own copy, not the table. Passing the present dropid as the fallback
    // leaves a fixed reward as it was.
    island.data.dropid = DrawReward(island.data.id, island.data.dropid);
}

void GroundManager::AddDrop(int id, int count) {
    if (id == kGemIsland || id == kCoinIsland)
        Add(id == kGemIsland ? gem : coin, count);
    else
        Add(DropDic, id, count);
}

void GroundManager::AddCurrentDrop(int id, int count) {
    AddDrop(id, count);
    if (id == kGemIsland || id == kCoinIsland)
        watchVideoTemp |= Add(id == kGemIsland ? gemtemp : cointemp, count);
    else
        watchVideoTemp |= Add(DropCurryDic, id, count);
}

std::string GroundManager::GetJson() const {
    return Describe(DropDic);
}

std::string GroundManager::GetCurrentJson() {
    // The text is taken before the reset. A caller has to read cointemp, gemtemp and
    // watchVideoTemp first, as they are cleared here.
    std::string text = Describe(DropCurryDic);
    ReSetCurrent();
    watchVideoTemp = false;
    cointemp = gemtemp = 0;
    return text;
}

}  // namespace talvor
