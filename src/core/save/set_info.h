#pragma once

#include <string>
#include <vector>

#include "core/save/saved.h"
#include "core/save/skilltype.h"
#include "engine/core/event.h"
#include "engine/core/run_statics.h"

namespace talvor {

/// The coins paid towards one room's bridge.
struct RoomData {
    int id = 0;
    int curry = 0;  ///< Paid so far.
    int need = 0;   ///< The room is open once this much is paid.
    FIELDS(id, curry, need);

    bool isunlocked() const { return curry >= need; }
};

struct RoomList {
    std::vector<RoomData> roomDatas;
    FIELDS(roomDatas);
};

/// What the game keeps between runs: currencies, settings, progress and counters. Every value is a property, read as
/// `SetInfo::PlayerLevel()` and written as `SetInfo::PlayerLevel(3)`; a `Saved` one also has `Add`.
class SetInfo {
public:
    static constexpr char SaveKeyTitle[] = "Talvor_";

    // Currencies. Each has a free balance, earned in play, and a paid one. A coin balance stops at `kMaxCoins`.
    static constexpr int64_t kMaxCoins = 99'999'999'999;
    static int64_t Coin_Count();
    static int64_t Gem_Count();
    static int64_t Coin_Free();
    static void Coin_Free(int64_t value);
    static int64_t Coin_Paied();
    static void Coin_Paied(int64_t value);
    static int64_t Gem_Free();
    static void Gem_Free(int64_t value);
    static int64_t Gem_Paied();
    static void Gem_Paied(int64_t value);
    /// Spends the free balance first. The caller checks that the total is enough.
    static void Cost_Coin(int64_t value);
    static void Cost_Gem(int64_t value);
    static int64_t Coin_Used_Today();
    static void Coin_Used_Today(int64_t value);
    static int64_t Gem_Used_Today();
    static void Gem_Used_Today(int64_t value);
    static int Stone_Used_Today();
    static void Stone_Used_Today(int value);

    // Change events. Those of balances carry the old and the new amount; a spend raises them for each of its steps
    // and once more at its end.
    static inline engine::Event<int64_t, int64_t> OnCoinChanged, OnFreeCoinChanged, OnPaiedCoinChanged;
    static inline engine::Event<int64_t, int64_t> OnGemChanged, OnFreeGemChanged, OnPaiedGemChanged;
    static inline engine::Event<int64_t> OnCoinUsed, OnGemUsed;
    static inline engine::Event<int> OnStoneUsed;
    static inline engine::Event<bool> OnMusicChanged, OnSoundChanged;
    static inline engine::Event<bool> OnCanflyChanged;  ///< Raised by both `CanFlying` and `isFlying`.
    static inline engine::Event<> OnSkillChanged;       ///< Raised by whoever sells a passive skill.
    /// Clears all of these events, when a scene ends.
    static void RemoveListener();

    // Settings.
    static bool GameMusic();
    static void GameMusic(bool value);
    static bool GameSound();
    static void GameSound(bool value);
    static constexpr Saved<bool> GameVibration{"Talvor_GameVibration", true};
    static constexpr Saved<int> Quality{"Talvor_Quality", 2, [](const int& level) { return level >= 0 && level <= 2; }};
    static constexpr Saved<bool> GDRP{"Talvor_GDRP"};  ///< The player has given consent.
    static std::string DeviceID();
    /// An empty text stands for the device's own identifier.
    static void DeviceID(const std::string& value);

    // Progress and the world.
    static constexpr Saved<int> PlayerLevel{"Talvor_PlayerLevel", 0, NotNegative};  ///< Shown one higher.
    static constexpr Saved<int> Experience{"Talvor_Experience", 0, NotNegative};
    static constexpr Saved<int> Guide_Level{"Talvor_Guide_Level", 0, NotNegative};  ///< Bag expansions bought.
    static constexpr Saved<int> INSTANCE_Count{"Talvor_INSTANCE_Count", 1};         ///< Entries into the sky islands.
    static constexpr Saved<bool> ShowMap{"Talvor_ShowMap", true};
    static constexpr Saved<bool> isNewVersionToUnlockRoom{"Talvor_isNewVersionToUnlockRoom", true};
    static constexpr Saved<bool> PortalOpend{"Talvor_PortalOpend"};
    static int NewRoomID();
    static void NewRoomID(int value);
    static bool CanFlying();
    static void CanFlying(bool value);
    static bool isFlying();
    static void isFlying(bool value);
    /// Where the town portal returns to.
    static engine::Vec3 Transmit();
    static void Transmit(engine::Vec3 value);
    /// The bridges' progress, shared by all callers. Rooms that an older save lacks come from `defaultJson`.
    static std::vector<RoomData>& GetRoom(const std::string& defaultJson);
    /// Pays into the element at `index` of that list, and saves it.
    static void AddRoomCoin(int index, int coin);
    /// The place in the level table. Setting it draws a new `LevelModel`.
    static int Game_Level();
    static void Game_Level(int value);
    /// One draw for each wave of the current level and one more.
    static std::vector<int> LevelModel();

    // Passive skills and talents.
    static int GetSkillsLevel(Skilltype type);
    static void SetSkillsLevel(Skilltype type, int level);
    static int GetRandomSkill_Level(Skilltype type);
    static void SetRandomSkill_Level(Skilltype type, int level);
    static constexpr Saved<std::string> SkillData{"Talvor_Skill_List_Data"};

    // The shop, offers and rewards.
    static constexpr Saved<bool> Shop_VIP{"Talvor_Shop_VIP"};
    static constexpr Saved<bool> Shop_RemoveAD{"Talvor_Shop_RemoveAD"};
    static constexpr Saved<bool> Shop_Gifts{"Talvor_Shop_Gifts"};
    static constexpr Saved<bool> Shop_Gifts_8{"Talvor_Shop_Gifts_8"};
    static constexpr Saved<bool> Shop_Gifts_9{"Talvor_Shop_Gifts_9"};
    static constexpr Saved<bool> Shop_Gifts_10{"Talvor_Shop_Gifts_10"};
    static constexpr Saved<bool> Shop_Gifts_11{"Talvor_Shop_Gifts_11"};
    static constexpr Saved<bool> IsFirstBuy{"Talvor_IsFirstBuy", true};
    static constexpr Saved<int> MaxPrice{"Talvor_MaxPrice"};        ///< In cents.
    static constexpr Saved<int> doubleTimer{"Talvor_doubleTimer"};  ///< Seconds of double experience left.
    static constexpr Saved<int> RollCount{"Talvor_RollCount", 0, NotNegative};
    static constexpr Saved<int> RoleStartIndex{"Talvor_RoleStartIndex", 0, NotNegative};
    static constexpr Saved<int> FreeRollCount{"Talvor_FreeRollCount"};
    static constexpr Saved<int> FreeCoinCount{"Talvor_FreeCoinCount"};
    static constexpr Saved<int> FreeExpCount{"Talvor_FreeExpCount"};
    static constexpr Saved<int> ReviewCount{"Talvor_ReviewCount"};
    static constexpr Saved<bool> IsFollowDouyin{"Talvor_IsFollowDouyin"};
    /// The wheel's schedule: the prize tier of each spin. Empty until the first day has begun.
    static std::vector<int> RoleIds();
    static void RoleIds(const std::vector<int>& value);
    /// Ten-boxes bought today. A value of 3 or more is not taken.
    static int ShopBoxCount();
    static void ShopBoxCount(int value);
    /// Big boxes opened towards the sure purple one, modulo 10.
    static int BoxPlusCount();
    static void BoxPlusCount(int value);

    // Drops and bosses.
    static constexpr Saved<int> BossDrop{"Talvor_BossDrop"};
    static constexpr Saved<int> EnemyDropCount{"Talvor_EnemyDropCount"};
    static constexpr Saved<int> EnemyKillCount{"Talvor_EnemyKillCount"};
    static constexpr Saved<int> BoxOpenCount{"Talvor_BoxOpenCount", 1};
    static constexpr Saved<bool> FreeDropBox{"Talvor_FreeDropBox", true};
    static int GetBossDropCount(int id);
    static void SetBossDropCount(int id, int count);
    static int GetBossKillTime(int id);
    static void SetBossKillTime(int id, int count);

    // Tasks and tutorials.
    static constexpr Saved<int> TaskIndex{"Talvor_TaskIndex", 0, NotNegative};
    static constexpr Saved<int> TaskProgress{"Talvor_TaskProgress", 0, NotNegative};
    static constexpr Saved<bool> UpLoadTask{"Talvor_UpLoadTask"};
    static constexpr Saved<bool> Compose_4{"Talvor_Compose_4"};
    static constexpr Saved<bool> Compose_5{"Talvor_Compose_5"};
    static constexpr Saved<bool> Compose_6{"Talvor_Compose_6"};
    static constexpr Saved<bool> Compose_7{"Talvor_Compose_7"};
    static constexpr Saved<bool> CanGuideSkill{"Talvor_CanGuideSkill", true};
    static constexpr Saved<bool> CanGuideCompose{"Talvor_CanGuideCompose", true};

    // The hero's base attributes, raised by passive skills.
    static constexpr Saved<float> Attack{"Talvor_Attack", 100};
    static constexpr Saved<int> HP_Max{"Talvor_HP_Max", 600};
    static constexpr Saved<float> Crit{"Talvor_Crit", 0.05f};
    static constexpr Saved<float> Crit_Damage{"Talvor_Crit_Damage", 2};
    static constexpr Saved<float> Attack_Distance{"Talvor_Attack_Distance", 8};
    static constexpr Saved<float> Move_Speed{"Talvor_Move_Speed", 5};
    static constexpr Saved<int> Bullet_Size{"Talvor_Bullet_Size", 1};
    static constexpr Saved<float> AnimSpeed{"Talvor_Anim_Speed", 1};
    static constexpr Saved<float> Attack_percent{"Talvor_Attack_percent", 1};
    static constexpr Saved<float> HP_Max_percent{"Talvor_HP_Max_percent", 1};
    static constexpr Saved<float> HP_Recover_percent{"Talvor_HP_Recover_percent", 1};
    static constexpr Saved<float> Leech_percent{"Talvor_Leech_percent", 1};
    static constexpr Saved<float> Hp_Recover_byKill_percent{"Talvor_Hp_Recover_byKill_percent", 1};
    static constexpr Saved<float> Attack_Speed{"Talvor_Attack_Speed", 1};
    static constexpr Saved<float> Attack_Speed_percent{"Talvor_Attack_Speed_percent", 1};
    static constexpr Saved<float> Attack_Distance_percent{"Talvor_Attack_Distance_percent", 1};
    static constexpr Saved<float> Miss_Hurt_percent{"Talvor_Miss_Hurt_percent", 1};
    static constexpr Saved<float> Add_Damage_percent{"Talvor_Add_Damage_percent", 1};
    static constexpr Saved<float> Move_Speed_percent{"Talvor_Move_Speed_percent", 1};
    static constexpr Saved<float> Equipment_Addition{"Talvor_Equipment_Addition", 1};
    static constexpr Saved<float> Coin_percent{"Talvor_Coin_percent", 1};
    static constexpr Saved<float> Leech{"Talvor_Leech"};
    static constexpr Saved<float> Hp_Recover_byKill{"Talvor_Hp_Recover_byKill"};
    static constexpr Saved<float> Seckill{"Talvor_Seckill"};
    static constexpr Saved<float> Elude{"Talvor_Elude"};
    static constexpr Saved<float> Minus_TrggerHurt_percent{"Talvor_Minus_TrggerHurt_percent"};
    static constexpr Saved<float> Damage_Far{"Talvor_Damage_Far"};
    static constexpr Saved<float> Damage_Near{"Talvor_Damage_Near"};
    static constexpr Saved<float> Damage_Fly{"Talvor_Damage_Fly"};
    static constexpr Saved<float> Damage_Ground{"Talvor_Damage_Ground"};
    static constexpr Saved<float> Damage_Boss{"Talvor_Damage_Boss"};
    static constexpr Saved<float> Damage_Enemy{"Talvor_Damage_Enemy"};
    static constexpr Saved<int> HP_Recover{"Talvor_HP_Recover"};
    static constexpr Saved<int> Miss_Hurt{"Talvor_Miss_Hurt"};
    static constexpr Saved<int> Add_Damage{"Talvor_Add_Damage"};
    static constexpr Saved<int> Minus_TrggerHurt{"Talvor_Minus_TrggerHurt"};
    static constexpr Saved<int> AngleShoot{"Talvor_AngleShoot"};
    static constexpr Saved<int> DoubleShoot{"Talvor_DoubleShoot"};
    static constexpr Saved<int> Impale{"Talvor_Impale"};
    static constexpr Saved<int> Bounce_Enemy{"Talvor_Bounce_Enemy"};
    static constexpr Saved<int> Bounce_Wall{"Talvor_Bounce_Wall"};

    // What talents add to them.
    static constexpr Saved<float> Skill_Attack{"Talvor_Skill_Attack"};
    static constexpr Saved<float> Skill_Crit_Damage{"Talvor_Skill_Crit_Damage"};
    static constexpr Saved<float> Skill_Attack_Distance{"Talvor_Skill_Attack_Distance"};
    static constexpr Saved<float> Skill_Attack_Speed{"Talvor_Skill_Attack_Speed"};
    static constexpr Saved<float> Skill_Move_Speed{"Talvor_Skill_Move_Speed"};
    static constexpr Saved<float> Skill_Elude{"Talvor_Skill_Elude"};
    static constexpr Saved<float> Skill_Seckill{"Talvor_Skill_Seckill"};
    static constexpr Saved<float> Skill_Crit{"Talvor_Skill_Crit"};
    static constexpr Saved<float> Skill_HP_Recover_percent{"Talvor_Skill_HP_Recover_percent"};
    static constexpr Saved<float> Skill_Attack_Speed_percent{"Talvor_Skill_Attack_Speed_percent"};
    static constexpr Saved<float> Skill_Leech{"Talvor_Skill_Leech"};
    static constexpr Saved<int> Skill_HP_Max{"Talvor_Skill_HP_Max"};
    static constexpr Saved<int> Skill_Miss_Hurt{"Talvor_Skill_Miss_Hurt"};
    static constexpr Saved<int> Skill_HP_Recover{"Talvor_Skill_HP_Recover"};

    // Kept for the run only.
    static inline int Language_ID = 0;
    static inline std::vector<int> RoleItems;  ///< The item in each slot of the wheel.
    static inline bool FreeRole = false;       ///< A free spin is on offer.
    static inline bool Share = false;
    static inline engine::DateTime lastTime;  ///< The portal ignores touches before this time.

    // The 0-based hero levels that items of the qualities 4 to 7 need, and the bag's size before any expansion.
    static constexpr int Equip_Level_1 = 12, Equip_Level_2 = 19, Equip_Level_3 = 29, Equip_Level_4 = 39;
    static constexpr int Pet_Level_1 = 14, Pet_Level_2 = 19, Pet_Level_3 = 24, Pet_Level_4 = 29;
    static constexpr int Guide_Count = 18;
};

}  // namespace talvor
