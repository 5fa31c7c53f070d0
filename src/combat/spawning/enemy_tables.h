#pragma once

#include <string>
#include <vector>

#include "combat/enemy/take_damage.h"
#include "engine/core/fields.h"

// The records of the enemy table (data/Enemies.yaml) and the room table (data/Rooms.yaml).
namespace talvor {

/// One kind of enemy. Its level and rank are those of the spawn point that last used it.
struct EnemyMessage {
    int enemyID = 10000;
    int enemyLevel = 1;
    EnemyType enemyType = EnemyType::def;
    EnemyAttackType attackType = EnemyAttackType::combat;
    EnemyMoveType moveType = EnemyMoveType::ground;
    std::string modelName = "Bat";                  ///< Under "Enemy/Models/".
    std::vector<std::string> weaponName{"Near_1"};  ///< Under "Enemy/Weapon/"; the last is the one it keeps.
    float track_Distance = 10;
    float attack_Distance = 6;
    std::string bulletPath;  ///< A projectile in place of the weapon's own.
    float bulletHeight = 1;
    float bulletDistance = 1;
    float attackWait = 0.3f;  ///< Seconds of warning that the weapon gives.
    float attackRate = 1;     ///< Seconds between attacks; fewer from level 10 on.
    float moveSpeed = 3;
    int drop_Coin = 10, drop_Gem = 0, drop_Stone = 0, split_ID = 0;  // Only carried.
    FIELDS(enemyID, enemyLevel, enemyType, attackType, moveType, modelName, weaponName, track_Distance, attack_Distance,
           bulletPath, bulletHeight, bulletDistance, attackWait, attackRate, moveSpeed, drop_Coin, drop_Gem, drop_Stone,
           split_ID);

    /// A copy whose projectile values and wait are the defaults.
    EnemyMessage Clone() const {
        const EnemyMessage plain;
        EnemyMessage copy = *this;
        copy.bulletPath = plain.bulletPath;
        copy.bulletHeight = plain.bulletHeight;
        copy.bulletDistance = plain.bulletDistance;
        copy.attackWait = plain.attackWait;
        return copy;
    }
};

struct EnemyMsgs {
    std::vector<EnemyMessage> enemies;
    FIELDS(enemies);
};

/// One spawn point of a room.
struct MonsterPoints {
    int monsterID = 1000;
    int monsterLevel = 1;
    EnemyType monsterType = EnemyType::def;
    bool dropCoin = true;
    bool dropGem = true, dropStone = true;  // Only carried: no point in a room drops either.
    engine::Vec3 spwanPosition;             ///< Relative to the room.
    FIELDS(monsterID, monsterLevel, monsterType, dropCoin, dropGem, dropStone, spwanPosition);
};

struct RoomMessage {
    int room_ID = 0;
    int unlock_Level = 0;
    engine::Vec3 room_Pos;
    std::vector<MonsterPoints> points;
    float relife_def = 30, relife_elite = 60, relife_boss = 300;  ///< Seconds to a respawn, by rank.
    float relife_def_exBoss = 30;                                 ///< Only carried.
    FIELDS(room_ID, unlock_Level, room_Pos, points, relife_def, relife_elite, relife_boss, relife_def_exBoss);
};

/// Entry i is room i + 1: home has none.
struct Rooms {
    std::vector<RoomMessage> roomMessages;
    FIELDS(roomMessages);
};

}  // namespace talvor
