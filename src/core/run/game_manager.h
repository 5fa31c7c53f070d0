#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"

namespace talvor {

class CoinUIDrop;
class NPCChangeScreen;
class HomeAdButton;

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
    std::vector<Asset<Sprite>> iconBks;
    Color fogColor_Play;
    Ref<CoinUIDrop> dropAnim;              ///< The shower of reward icons, for whoever has none of its own.
    Ref<NPCChangeScreen> nPCChangeScreen;  ///< The portal to the sky islands.
    FIELDS(isGM, showEnemyID, player, nPCChangeScreen, iconBks, fogColor_Play, dropAnim);

    /// The frame of an item of that quality.
    Asset<Sprite> GetBack(int quality) const { return iconBks.at(quality); }
    /// One short buzz, if the player has it switched on.
    void VibratorOnce();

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
    /// Puts the hero at the origin and activates him.
    void StartGame();
    /// The hero has died: opens the revive panel.
    void GameEnd();
    /// Revives the hero where he fell, or else at home.
    void ReLife(bool current);

    // Rooms. Home is 0; sky islands are 90 to 99.
    int mRoomID = 0, lastRomm = 0, las2 = 0;
    int currentRoom() const { return mRoomID; }
    /// Counts the visit and reports the one that has ended, unless either place is an island.
    void currentRoom(int room);
    Event<Ref<Object>> OnDoorUnlocked;  ///< With a bridge that has just been opened.

    struct EnterRoom {
        int count = 0;
        int64_t firstTime = 0;  ///< A packed date.
        FIELDS(count, firstTime);
    };
    struct EnterCount {
        std::vector<EnterRoom> rooms;  ///< By room id.
        FIELDS(rooms);
    };

    // Enemies: the active objects tagged "Enemy".
    /// The nearest within the hero's attack distance, or for a pet within 15. It leaves all of those in `enemis`.
    Ref<Object> GetEnemy(Vec3 point, bool isPlayer);
    /// Those closer than `range`, in no order.
    std::vector<Ref<Object>> GetEnemy(Vec3 point, float range);
    std::vector<Ref<Object>> GetEnemys(Vec3 point) { return GetEnemy(point, 10.0f); }
    /// One of the first `size` of `enemis`, most often the nearest.
    Ref<Object> GetRandomEnemy(int size) const;
    bool IsInView(Vec3 point) const;
    std::vector<Ref<Object>> enemis;  ///< Nearest first.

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
    Ref<HomeAdButton> HomeAd;  ///< The gift bubble, while there is a HUD.
    /// The offer panel's page: below 0 the gift packs, 0 VIP, 1 the support pack, 2 all packs.
    int itemPageIndex = -1;
    /// Opens the offer panel on that page; the gift packs only while one is on sale. Nothing in developer mode.
    void ShowPage(int index);
    /// Only chooses the page.
    void ShowItemPanel(int index) { itemPageIndex = index == 0 || index == 1 ? index : -1; }
    static inline ShopPath shopPath = ShopPath::none;
    static inline bool needCoin = false;  ///< The shop opens scrolled to its coins.
    RUN_STATICS(shopPath, needCoin);

    // Tutorials that are due. One that the player has had cannot be asked for again.
    bool needGUide_Equipment = false;
    bool needGuide_Skill() const { return guideSkill_; }
    void needGuide_Skill(bool need);
    /// The compose tutorial is switched off: it may be asked for, but is never due.
    bool needGuide_Compose() const { return false; }
    void needGuide_Compose(bool /*need*/) {}
    Ref<Object> guidePage_compose;  ///< Its overlay on the HUD.

    // What happened during this visit to a room, for analytics.
    static inline int levelCoin = 0, levelStone = 0, levelEquip = 0, levelExp = 0, levelKill = 0, levelGem = 0,
                      levelKey = 0;
    RUN_STATICS(levelCoin, levelStone, levelEquip, levelExp, levelKill, levelGem, levelKey);
    static void ListenBag(int id, int count);

private:
    static constexpr int kFirstIsland = 90;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void UpdateStatus();
    void GoBack();
    void LevelUp();

    // In run_analytics.cpp.
    void LoadVisits();
    bool CountVisit(int room);
    int Visits(int room) const;
    void StartAnalytics();
    void ReportRoomChange();
    void ReportDeath();
    void ReportLeave(int outcome, int room, int roomBefore) const;
    void ReportGains(bool survived, int room);
    void UXMCountDown();
    struct BalanceFlow;
    static std::array<BalanceFlow, 6> BalanceFlows();

    GameStatus lastStatus = GameStatus::playing;
    DateTime lasttime;  ///< Of the start, or of the last offer made to a returning player.
    bool guideSkill_ = false;
    // Gained and spent of each balance since the last report: totals, free and paid, of coins and of gems.
    int64_t coin = 0, free_coin = 0, paid_coin = 0, gem = 0, free_gem = 0, paied_gem = 0;
    int64_t cost_coin = 0, cost_free_coin = 0, cost_paid_coin = 0, cost_gem = 0, cost_free_gem = 0, cost_paied_gem = 0;

    static inline EnterCount roomList{{}};
    /// The game time of entering the room; while a visit is being reported, its length.
    static inline float stayTime = 0;
    static inline bool isRevived = false;
    static inline bool iswatchAd = false;  ///< A rewarded video paid out during the visit.
    RUN_STATICS(roomList, stayTime, isRevived, iswatchAd);
};

}  // namespace talvor
