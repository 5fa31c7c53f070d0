/*
 * Drives the running game to check when SupportPanel opens: on a direct ShowPage(-1), after a
 * level-up, and when the player comes back. The tests set the saved level and which gift pack is
 * unsold, trigger one of the three, then ask Offered(), which also closes the panel so that the
 * next case starts without it. The cases give levels as the player sees them, while SetInfo and
 * GameManager count from zero.
 */
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

struct OfferPageTest : GameTest {
    void SetUp() override { StartPlaying(); }
    static GameManager& Manager() { return *GameManager::instance; }

    /// Whether the offers are open. It closes them.
    bool Offered() {
        Wait(0.1f);
        if (TopPanel() != "SupportPanel") return false;
        Back();
        Wait(0.1f);
        return true;
    }
    /// Every gift pack has been bought but that one.
    static void LeaveOnSale(const Saved<bool>* pack) {
        // A null pack matches none of the five, so all of them end up bought.
        for (const Saved<bool>* bought : {&SetInfo::Shop_Gifts, &SetInfo::Shop_Gifts_8, &SetInfo::Shop_Gifts_9,
                                          &SetInfo::Shop_Gifts_10, &SetInfo::Shop_Gifts_11})
            (*bought)(bought != pack);
    }

    struct Case {
        int level;  ///< As the player sees it.
        const Saved<bool>* onSale;
        bool offered;
    };
};

TEST_F(OfferPageTest, TheGiftPacksOpenOnlyWhileOneOfTheHerosBracketIsOnSale) {
    for (const auto [level, onSale, offered] : {Case{21, nullptr, false},
                                                {21, &SetInfo::Shop_Gifts_8, true},
                                                {20, &SetInfo::Shop_Gifts_11, true},
                                                {19, &SetInfo::Shop_Gifts_11, false},
                                                {20, &SetInfo::Shop_Gifts_10, false},
                                                {13, &SetInfo::Shop_Gifts_10, true},
                                                {13, &SetInfo::Shop_Gifts_9, false},
                                                {12, &SetInfo::Shop_Gifts_9, true},
                                                {12, &SetInfo::Shop_Gifts, false}}) {
        // Shown level 20 is stored as 19. The cases put pack boundaries between 12 and 13 and
        // between 19 and 20.
        SetInfo::PlayerLevel(level - 1);
        LeaveOnSale(onSale);
        Manager().ShowPage(-1);
        EXPECT_EQ(Offered(), offered) << level;
    }
    // The level and the packs are still those of the last case, which gave no offer, so the
    // difference comes from IsFirstBuy alone.
    SetInfo::IsFirstBuy(false);
    Manager().ShowPage(-1);
    EXPECT_TRUE(Offered());
}

TEST_F(OfferPageTest, SomeLevelUpsEndInAnOffer) {
    const auto reach = [&](int level, const Saved<bool>* onSale) {
        LeaveOnSale(onSale);
        // For level 10 this stores 8, shown as 9, and the experience raises it to 9, shown as 10.
        // Back then closes the level-up banner, because the offer comes after it.
        Manager().PlayerLevel = level - 2;
        Manager().AddExp(Manager().GetMaxExp(0));
        Back();
        return Offered();
    };
    EXPECT_FALSE(reach(10, &SetInfo::Shop_Gifts)) << "he has never paid";
    SetInfo::MaxPrice(3);
    for (const auto [level, onSale, offered] : {Case{10, &SetInfo::Shop_Gifts, true},
                                                {11, &SetInfo::Shop_Gifts, false},
                                                {13, &SetInfo::Shop_Gifts_10, false},
                                                {16, &SetInfo::Shop_Gifts_10, false},
                                                {20, &SetInfo::Shop_Gifts_10, true},
                                                {21, &SetInfo::Shop_Gifts_10, false},
                                                {21, &SetInfo::Shop_Gifts_11, true}}) {
        EXPECT_EQ(reach(level, onSale), offered) << level;
        EXPECT_TRUE(Manager().IsPlaying());
    }

    // The banner and the offer must hand back the state they interrupted, which is flying here and
    // not playing.
    Manager().mStatus = GameManager::GameStatus::flying;
    EXPECT_TRUE(reach(22, &SetInfo::Shop_Gifts_11));
    EXPECT_TRUE(Manager().IsFlying());
}

TEST_F(OfferPageTest, AReturningPlayerGetsOneOfferInFiveMinutesAndNoneOverAPanel) {
    Drive().Away(400);
    EXPECT_TRUE(Offered());
    // 299 seconds fall short of the 300. Five more under SetPanel bring no offer, but they count
    // and leave it unspent: one second after the panel closes, 305 have passed and it opens.
    Drive().Away(299);
    EXPECT_FALSE(Offered());
    Tap("GamePanel/Button_Set");
    Drive().Away(5);
    EXPECT_FALSE(Offered());
    Back();
    Drive().Away(1);
    EXPECT_TRUE(Offered());
}

}  // namespace
}  // namespace talvor
