#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/run_statics.h"

namespace talvor {

struct LevelMonster {
    int ID = 0, level = 1, weight = 1;
    FIELDS(ID, level, weight);
};

struct LevelProp {
    int ID = 0, level = 1, weight = 1;
    FIELDS(ID, level, weight);
};

// A coin list as text is its numbers joined by commas, plain or full-width. Setting it from a text with any other
// piece logs that, keeps the list and returns false.

/// One wave of a level.
struct MonsterGroup {
    int Monster_Count = 50;
    float Monster_Build_Cycle = 2;
    int Monster_Build_Range_Min = 1, Monster_Build_Range_Max = 1;
    std::vector<LevelMonster> Monsters;
    int Monster_Drop_Count = 0;
    std::vector<int> Monster_Coins{-1, 0, 0, 1, 1};
    std::vector<LevelProp> Monster_Props;
    std::optional<LevelMonster> Boss;
    int Boos_Drop_Count = 0;
    std::vector<int> Boss_Coins{-1, 0, 0, 1, 1};
    std::vector<LevelProp> Boss_Props;
    FIELDS(Monster_Count, Monster_Build_Cycle, Monster_Build_Range_Min, Monster_Build_Range_Max, Monsters,
           Monster_Drop_Count, Monster_Coins, Monster_Props, Boss, Boos_Drop_Count, Boss_Coins, Boss_Props);

    bool SetMonsterCoins(std::string_view text);
    std::string GetMonsterCoins() const;
    bool SetBossCoins(std::string_view text);
    std::string GetBossCoins() const;
};

struct LevelData {
    int LevelID = 0;
    std::vector<MonsterGroup> monsters;
    std::vector<int> Level_Coins{-1, 0, 0, 1, 1};
    std::vector<LevelProp> Level_Props;
    FIELDS(LevelID, monsters, Level_Coins, Level_Props);

    bool SetLevelCoins(std::string_view text);
    std::string GetLevelCoins() const;
};

struct GameLevelMsg {
    std::vector<LevelData> levels;
    FIELDS(levels);
};

/// The table of numbered levels with their waves (data/Levels.yaml), which `SetInfo::Game_Level` counts through.
class GameData {
public:
    static void Init(const engine::TextAsset& table);

    static inline std::vector<LevelData> levels;
    RUN_STATICS(levels);
};

}  // namespace talvor
