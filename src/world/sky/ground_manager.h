#pragma once

#include "core/prelude.h"
#include "world/sky/ground_data.h"

namespace talvor {

class GroundModel;

/// Builds and removes the ten sky islands, and keeps the tallies of one visit and of one landing for analytics.
class GroundManager : public Behaviour {
public:
    static inline Ref<GroundManager> instance;
    static constexpr int kIslands = 10;

    std::vector<Asset<Template>> stones;
    Asset<Template> clouds;
    FIELDS(stones, clouds);

    /// Draws a new table, and builds the islands of it.
    void CreateGround();
    void CleanGround();
    /// Where the island of that row floats.
    Vec3 GetPos2(int index) const;
    /// Draws the next reward of an island that gives an egg or a weapon.
    void DropEnd(GroundModel& island);

    std::vector<GroundData> datas;
    std::vector<Ref<Object>> grounds, stonesArray;
    Ref<GroundModel> currentReward;  ///< Where the hero landed last.
    bool showMap = false;            ///< The HUD is to point at its map button.
    bool departing = false;          ///< The hero is on his way home, and lands nowhere.

    // The visit.
    int coin = 0, gem = 0;
    bool watchVideo = false;
    float stayTime() const { return Clock::Time() - _enterTime; }
    void AddDrop(int id, int count);
    /// The items gathered, by name.
    std::string GetJson() const;

    // The landing.
    int cointemp = 0, gemtemp = 0;
    bool watchVideoTemp = false;  ///< The same reward came twice.
    /// Counts for the visit too.
    void AddCurrentDrop(int id, int count);
    /// Also starts the landing's tallies afresh.
    std::string GetCurrentJson();
    void ReSetCurrent() { DropCurryDic.clear(); }

    void OnFirstFrame() override;

private:
    using Tally = std::vector<std::pair<std::string_view, int>>;

    void OnCreate() override { instance = this; }
    void CreateData();
    /// Writes `reward_Name` of every row in the language of the moment.
    void NameRewards();
    void AddModel(int index);
    void AddStone(const Object& island);

    Asset<Template> ground;
    Ref<Object> cloudscape_;
    float _enterTime = 0;
    Tally DropDic, DropCurryDic;
};

}  // namespace talvor
