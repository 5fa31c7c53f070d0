#pragma once

#include "combat/spawning/enemy_tables.h"
#include "core/prelude.h"

namespace engine {
class WorldText;
}

namespace talvor {

class Enemy;

/// A point that keeps one enemy alive: it spawns it when its room asks, and at its death drops the loot and starts the
/// respawn. A boss comes back on a visible countdown that runs on across restarts. Made from "Enemy/Room/spwan_0".
class EnemySpwaner : public Behaviour {
public:
    // Set before `Init`.
    bool dropCoin = false, dropGem = false, dropStone = false;
    int roomLevel = 0;
    Vec3 roompos;
    int reLifeTimer = 0;  ///< Seconds to a respawn.

    /// Keeps a copy of the record. The drop id is `id` x 100000 + `mid`, or + the record's id when `mid` is 0.
    void Init(const EnemyMessage& msg, int id, int mid);
    /// The room asks for its enemy.
    void SpwanEnemy();
    /// The room takes its enemy away, until it asks again.
    void DestoryEnemy();
    /// Lets the point spawn now, whatever the argument.
    void SetAllow(bool allow);
    /// Its enemy has died there.
    void isDie(Vec3 pos, bool split);
    /// Whole seconds since its boss last died; 0 when it never has.
    int GetOfflineTimeToInt() const;

    void OnFocus(bool focused) override;

    /// Hides or shows every boss countdown, as a conversation clears the picture for its talk; they go on counting.
    static void ShowCountdowns(bool shown);

    /// When it has a listener, that takes over a boss's death: there is no chest, kill event or coin.
    Event<Vec3> DropEvent;
    /// Empty from the moment of its death.
    Ref<Enemy> enemy;

    // From `Init`.
    int id = 0, dropID = 0;
    EnemyMessage enemyMessage;
    int enemyLevel = 1;
    EnemyType enemyType = EnemyType::def;
    EnemyAttackType attackType = EnemyAttackType::combat;
    EnemyMoveType moveType = EnemyMoveType::ground;
    std::string modelName;
    std::vector<std::string> weaponName;
    int drop_Coin = 0, drop_Gem = 0, drop_Stone = 0, split_ID = 0;
    Vec3 startPos;

    Ref<WorldText> meshText;  ///< The boss countdown.
    // The others are for the layout tools; in play the room table sets them.
    FIELDS(meshText, enemyType, modelName, weaponName, reLifeTimer);

private:
    bool IsBoss() const { return enemyType == EnemyType::boss; }
    bool HasEnemy() const;
    void WorkOutDrops();

    /// Spawns if the point is active, allowed to and empty.
    void InitEnemy();
    Ref<Enemy> NewEnemy(Vec3 position, Vec3 roomCentre);
    void RelifeDef();

    DateTime recordTimer() const;
    /// Goes on with the countdown by the wall clock, or ends it when the time has passed.
    void CatchUp();
    void StartCountdown(int seconds);
    void ChickTimer();
    void ShowCountdown();
    void EndCountdown();
    void FollowCountdownsShown();

    void DropBox(Vec3 pos, bool boss);
    void DropCoin(Vec3 pos);
    void DropStone(Vec3 pos);

    // In developer mode a point of the lowest rank keeps several enemies.
    void Spwan_GM();
    void Clean_GM();
    void GMReSetEnemys();
    void GMTimerChanged();

    Asset<Template> enemyModel;
    std::vector<Asset<Template>> weaponModel;
    int timer = 0;  ///< Seconds left of the countdown.
    bool canCreat = false, inited = false;
    bool developer_ = false;
    int developerBase_ = 0;
    std::vector<Ref<Enemy>> developerSlots_;

    static inline bool countdownsShown_ = true;
    static inline Event<> countdownsToggled_;
    RUN_STATICS(countdownsShown_, countdownsToggled_);
};

}  // namespace talvor
