/*
 * Keeps the monster table by ID and works out a monster's strength from its level 1 values, so
 * setting the same level twice gives the same results.
 */
#include "combat/spawning/monster_info.h"

#include "engine/core/numbers.h"

namespace talvor {

void Monster::Level(int value) {
    level = value;
    Hp = default_Hp;
    Attack = default_Attack;
    float experience = float(default_Exp), speed = default_Move_Speed, coins = float(default_Coin_Count);
    // Hit points and attack are made whole at every step, the others only after the last: level 2
    // turns 600 hit points into 1110 and 10 experience into 12.
    for (int step = 1; step < level; ++step) {
        Percent_Hp = step < 9 ? 1.85f : step < 18 ? 1.25f : 1.15f;
        Percent_Attack = step < 9 ? 1.85f : step < 18 ? 1.35f : 1.15f;
        Hp = ToInt64(Percent_Hp * float(Hp));
        Attack = ToInt64(Percent_Attack * float(Attack));
        experience *= Percent_Exp;
        speed *= Percent_Move_Speed;
        coins *= Percent_Coin_Count;
    }
    Exp = ToInt(experience);
    Move_Speed = ToInt(speed);
    Coin_Count = ToInt(coins);
}

void MonsterInfo::Init(const TextAsset& table) {
    monsters_.clear();
    for (const Monster& monster : table.Parse<MonsterList>().monsters) monsters_[monster.ID] = monster;
}

Monster* MonsterInfo::GetMonsterByID(int id) {
    const auto found = monsters_.find(id);
    return found == monsters_.end() ? nullptr : &found->second;
}

}  // namespace talvor
