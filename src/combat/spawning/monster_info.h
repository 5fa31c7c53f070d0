#pragma once

#include <map>

#include "combat/enemy/take_damage.h"
#include "core/prelude.h"
#include "engine/assets/text_asset.h"

namespace talvor {

/// How an enemy's strength grows with its level. Records are shared: set `Level`, and read the results at once.
struct Monster {
    int ID = 0;
    EnemyType type = EnemyType::def;
    // The results.
    int64_t Hp = 0;
    int Exp = 0, Move_Speed = 0, Coin_Count = 0;
    int64_t Attack = 0;
    // Only carried.
    float Coin_Percent = 0;
    std::string Prefab_Name;
    float Model_Scal = 0;
    // Growth for each level. Those of hit points and attack are results too: the last that were used.
    float Percent_Hp = 0, Percent_Exp = 1.2f, Percent_Move_Speed = 1.08f, Percent_Coin_Count = 1.5f;
    float Percent_Attack = 0, Percent_Attack2 = 1.85f;
    // At level 1.
    int default_Hp = 600, default_Exp = 10;
    float default_Move_Speed = 1.5f;
    int default_Coin_Count = 1;
    int level = 1;
    int default_Attack = 18;
    FIELDS(ID, type, Hp, Exp, Move_Speed, Coin_Count, Attack, Coin_Percent, Prefab_Name, Model_Scal, Percent_Hp,
           Percent_Exp, Percent_Move_Speed, Percent_Coin_Count, Percent_Attack, Percent_Attack2, default_Hp,
           default_Exp, default_Move_Speed, default_Coin_Count, level, default_Attack);

    int Level() const { return level; }
    /// Works out the results, which saturate.
    void Level(int value);
};

struct MonsterList {
    std::vector<Monster> monsters;
    FIELDS(monsters);
};

/// The monster table, data/Monsters.yaml.
class MonsterInfo {
public:
    static void Init(const TextAsset& table);
    /// Null for an id that is not in the table.
    static Monster* GetMonsterByID(int id);
    /// The record of enemies with the boss flag, or without it.
    static Monster& ForEnemy(bool boss) { return monsters_.at(boss ? 10001 : 10000); }

private:
    static inline std::map<int, Monster> monsters_;
    RUN_STATICS(monsters_);
};

}  // namespace talvor
