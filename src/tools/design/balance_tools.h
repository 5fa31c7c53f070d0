#pragma once

#include "core/prelude.h"

namespace talvor {

/// Commands for the map's `EnemyManager`, beside which it is added: exports of the balance tables for a spreadsheet,
/// and fixers of the editors' files. One that cannot be carried out throws a `ToolError` and writes nothing.
class BalanceTools : public Behaviour {
public:
    /// "/数值.csv": the hero's and the monsters' growth by level.
    void SaveNumber2CSV();
    /// "/关卡数据.csv": who stands in each room, in the order they are met.
    void SaveLevel2CSV();
    /// "/产出.csv": coins, gems and stone for a kill, by level.
    void SaveCoin2CSV();
    /// "/装备数据.csv"
    void SaveEqui2CSV();

    /// Gives every enemy the standard attack rate of its first weapon's kind, and melee enemies the standard reach.
    void FixEnemyConfig();
    /// Takes the places of the first two rooms' points in "/RoomMessage 1.txt" from the scene, and makes the result the
    /// room editor's file too.
    void FixRoomConfig();
    /// Writes the room table to "/RoomMessage 1.txt", followed by a harder copy of each room, placed from room 17 on.
    void AddRoomConfig();
};

}  // namespace talvor
