#pragma once

#include "core/prelude.h"

namespace talvor {

/// Where the shop was last opened from.
enum class ShopPath { none, 主界面icon, 主界面碰到神秘商人, 技能升级界面, 装备升级界面, 装备转盘, 神秘商人商店 };

/// The state of the run in the main scene: the status, the current room, the hero's experience, death and revive, and
/// the enemy queries that weapons aim by.
class GameManager : public Behaviour {
public:
    /// `updatenpc` is never held: it is only announced, on every return to `playing`.
    ENGINE_NESTED_ENUM(GameStatus, playing, relife, loading, flying, updatenpc);

    static inline Ref<GameManager> instance;
    /// Whether the scene runs in developer mode; false in a scene without a manager.
    static bool InDeveloperMode() { return instance && instance->isGM; }

    enum class QualityLevel { Low, Mid, High };
    /// Any other number changes nothing.
    static void SetQualitySettings(int level);

    bool isGM = false;
    bool showEnemyID = false;
    Ref<Object> player;
    FIELDS(isGM, showEnemyID, player);

    // The status. Others also write `mStatus` directly; the next frame notices.
    GameStatus mStatus = GameStatus::playing;
    Event<GameStatus> OnStatusChanged;
    /// A panel, a dialogue or a story scene holds play.
    bool IsAniming() const { return mStatus == GameStatus::loading; }
    bool IsPlaying() const { return mStatus == GameStatus::playing; }
    bool IsFlying() const { return mStatus == GameStatus::flying; }
    void Loading(bool loading) { mStatus = loading ? GameStatus::loading : GameStatus::playing; }
    /// Moves to `playing`, or else to `flying`, and announces it at once.
    void StartFight(bool fight);

    /// The hero has died: the revive offer opens.
    void GameEnd();

    // Enemy queries.
    /// What the last `GetEnemy` found in reach, nearest first.
    std::vector<Ref<Object>> enemis;
    /// The nearest enemy within the hero's attack distance, or else within 15.
    Ref<Object> GetEnemy(Vec3 point, bool isPlayer);
    /// One of the `size` nearest of `enemis`, most often the very nearest.
    Ref<Object> GetRandomEnemy(int size) const;

    void VibratorOnce();

    // Rooms. Home is 0; sky islands are 90 to 99.
    int mRoomID = 0, lastRomm = 0, las2 = 0;
    int currentRoom() const { return mRoomID; }

    // Experience.
    int Experience = 0;
    int PlayerLevel = 0;  ///< Counted from 0.
    Event<int> OnExpChanged;
    Event<> OnLevelChanged;
    /// Raises at most one level a call.
    void AddExp(int add);
    /// What it takes to leave that level; 0 stands for the current one.
    int GetMaxExp(int level) const;

    // Pages.
    /// The offer panel's page: below 0 the gift packs, 0 VIP, 1 the support pack, 2 all packs.
    int itemPageIndex = -1;
    static inline ShopPath shopPath = ShopPath::none;
    static inline bool needCoin = false;  ///< The shop opens scrolled to its coins.
    RUN_STATICS(shopPath, needCoin);

    // What happened during this visit to a room, for analytics.
    static inline int levelCoin = 0, levelStone = 0, levelEquip = 0, levelExp = 0, levelKill = 0, levelGem = 0,
                      levelKey = 0;
    RUN_STATICS(levelCoin, levelStone, levelEquip, levelExp, levelKill, levelGem, levelKey);
    static void ListenBag(int id, int count);

private:
    void OnCreate() override;
};

}  // namespace talvor
