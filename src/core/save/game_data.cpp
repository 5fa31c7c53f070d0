/*
 * Converts coin lists between text and numbers, and loads the level table. The setters of waves
 * and levels share SetCoins, which replaces a list only after the whole text has parsed.
 * GameData::Init likewise checks a local copy before it replaces the shared `levels`, so a
 * rejected table leaves the previous one in place.
 */
#include "core/save/game_data.h"

#include <set>

#include "core/prelude.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"

namespace talvor {
namespace {

bool SetCoins(std::vector<int>& coins, std::string_view text) {
    // "1，2" and "1,2" both give the numbers 1 and 2.
    const std::optional<std::vector<int>> parsed = ParseInts(Replace(text, "，", ","));
    if (parsed)
        coins = *parsed;
    else
        LogError("Not a list of integers: {}", text);
    return parsed.has_value();
}

}  // namespace

bool MonsterGroup::SetMonsterCoins(std::string_view text) {
    return SetCoins(Monster_Coins, text);
}

std::string MonsterGroup::GetMonsterCoins() const {
    return JoinInts(Monster_Coins);
}

bool MonsterGroup::SetBossCoins(std::string_view text) {
    return SetCoins(Boss_Coins, text);
}

std::string MonsterGroup::GetBossCoins() const {
    return JoinInts(Boss_Coins);
}

bool LevelData::SetLevelCoins(std::string_view text) {
    return SetCoins(Level_Coins, text);
}

std::string LevelData::GetLevelCoins() const {
    return JoinInts(Level_Coins);
}

void GameData::Init(const TextAsset& table) {
    GameLevelMsg parsed = table.Parse<GameLevelMsg>();
    // The saved game level is a place in this list, so the list cannot be empty.
    if (parsed.levels.empty()) throw DataError(fmt::format("{}: there is no level", table.name));
    // Ids need not be in order, but none may repeat: 1, 2, 1 throws at the third level.
    std::set<int> ids;
    for (const LevelData& level : parsed.levels)
        if (!ids.insert(level.LevelID).second)
            throw DataError(fmt::format("{}: level {} is listed twice", table.name, level.LevelID));
    levels = std::move(parsed.levels);
}

}  // namespace talvor
