#include <filesystem>

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "items/store/equipment_manager.h"
#include "shop/gifts/home_ad_button.h"
#include "shop/panels/shop_panel.h"
#include "shop/panels/support_panel.h"
#include "shop/sign_in/sign_in_manager.h"
#include "shop/store/shop_manager.h"
#include "tests/world/story_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kList = "ShopPanel/Body/Content/";

struct ShopScreensTest : StoryTest {
    static constexpr const char* kSignInKeeper = "Npc (签到) Variant(Clone)";

    void OpenShop() { Tap("GamePanel/Bt_Group/Button_Shop"); }
    /// Walks from the middle of home to the keeper of the calendar.
    void OpenSignIn() {
        const Ref<Object> keeper = Room(0).Find(kSignInKeeper);
        ASSERT_TRUE(keeper);
        ASSERT_TRUE(WalkInto(keeper->Position()));
        Read();
        ASSERT_EQ(TopPanel(), "SignInPanel");
    }
    void TapInList(const std::string& path) { ScrollAndTap(kList + path); }
    void AnswerStore(const std::string& button) {
        Wait(0.5f);
        Tap("StoreSheet/Sheet/" + button);
        Wait(0.2f);
    }
    static int Held(int id) {
        return EquipmentManager::GetMatSize(id) +
               int(std::ranges::count(EquipmentManager::equipmentInBag, id, &Equipment::id));
    }
    /// Makes a purchase and checks that it brings just what the catalogue says.
    void ExpectGrants(int product, const std::function<void()>& buy) {
        SCOPED_TRACE(product);
        const ShopManager::Contents& contents = ShopManager::GetContents(product);
        const int64_t gems = SetInfo::Gem_Paied(), coins = SetInfo::Coin_Paied();
        std::vector<int> held;
        for (int item : contents.items) held.push_back(Held(item));
        buy();
        AnswerStore("Buy");
        EXPECT_EQ(SetInfo::Gem_Paied() - gems, contents.gems);
        EXPECT_EQ(SetInfo::Coin_Paied() - coins, contents.coins);
        for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(Held(contents.items[i]) - held[i], contents.countOfEach);
        EXPECT_THAT(Events(), HasSubstr(ShopManager::GetId(product)));
    }
};

TEST_F(ShopScreensTest, EveryProductInTheListGrantsWhatItsCardShows) {
    StartPlaying();
    OpenShop();
    EXPECT_FALSE(FindInInterface(kList + "Support")->Active());
    TapInList("GemPacks/Gems0/Buy");
    AnswerStore("Cancel");
    EXPECT_EQ(SetInfo::Gem_Count(), 0);
    EXPECT_TRUE(SetInfo::IsFirstBuy());
    for (int pack = 0; pack < ShopManager::kGemPacks; ++pack) {
        const std::string card = fmt::format("GemPacks/Gems{}/", pack);
        ExpectGrants(pack, [&] { TapInList(card + "Buy"); });
        EXPECT_EQ(TextAt(kList + card + "Amount"), N0(ShopManager::GetContents(pack).gems));
    }
    Back();
    for (int product = ShopManager::kSupportPack;
         std::string card : {"Support", "Fragments", "Epic", "Legendary", "Sacred"}) {
        OpenShop();
        ExpectGrants(product++, [&] { TapInList(card + "/Buy"); });
        EXPECT_TRUE(WaitUntil([&] { return TopPanel() == "GamePanel"; }, 3));
    }
    Restart();
    EXPECT_EQ(Held(20205), 1);
    EXPECT_TRUE(SupportPanel::PacksOnSale().empty());
}

TEST_F(ShopScreensTest, EachVipTierGrantsItsContents) {
    StartPlaying();
    for (int tier = 0; tier < 3; ++tier) {
        SetInfo::Shop_VIP(false);
        Restart();
        Tap("GamePanel/Offers/Button_Vip");
        Tap(fmt::format("SupportPanel/Cards/12/Item_{}", tier));
        ExpectGrants(ShopManager::kFirstVipTier + tier, [&] { Tap("SupportPanel/Cards/12/Subscribe"); });
        EXPECT_TRUE(SetInfo::Shop_VIP());
        // The fly-in closes its own panel, not the one that has come on top.
        Drive().Push("SetPanel");
        Wait(3);
        EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SetPanel"));
    }
}

TEST_F(ShopScreensTest, TheCarouselSellsTheCardInTheMiddle) {
    StartPlaying();
    Quit();
    // A later start on the same day offers the packs that suit him.
    Start();
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "SupportPanel"; }, 5));
    Wait(0.5f);
    EXPECT_EQ(TextAt("SupportPanel/Btn_Buy"), "$4.99");
    Drive().Drag({200, 700}, {560, 700}, 0.1f);
    EXPECT_EQ(TextAt("SupportPanel/Btn_Buy"), "$4.99");
    Drive().Drag({560, 700}, {200, 700}, 0.1f);
    Wait(1.1f);
    ExpectGrants(ShopManager::kFragmentBundle, [&] { Tap("SupportPanel/Btn_Buy"); });
}

TEST_F(ShopScreensTest, OfferPagesFollowLevelAndPurchases) {
    struct Case {
        int page, level;
        bool hasBought;
        std::vector<std::string> cards;
    };
    StartPlaying();
    for (const Case& c :
         {Case{-1, 3, true, {"7", "8", "9"}}, Case{-1, 12, false, {"8", "10"}}, Case{-1, 25, false, {"8", "11"}},
          Case{2, 4, false, {"10"}}, Case{2, 4, true, {"7", "10"}}, Case{2, 5, true, {}}, Case{1, 0, false, {"7"}}}) {
        SetInfo::PlayerLevel(GameManager::instance->PlayerLevel = c.level);
        SetInfo::IsFirstBuy(!c.hasBought);
        SetInfo::MaxPrice(c.hasBought ? 99 : 0);
        GameManager::instance->ShowPage(c.page);
        Wait(0.1f);
        std::vector<std::string> cards;
        if (Ref<Object> holder = FindInInterface("SupportPanel/Cards"))
            for (const Object* card : holder->Children())
                if (card->Active()) cards.push_back(card->Name());
        EXPECT_EQ(cards, c.cards) << "page " << c.page << " at level " << c.level;
        Back();
    }
}

TEST_F(ShopScreensTest, APurchaseThatOutlivesItsPanelIsStillGranted) {
    StartPlaying();
    OpenShop();
    TapInList("Epic/Buy");
    FindComponent<ShopPanel>()->CloseSelf();
    AnswerStore("Buy");
    EXPECT_EQ(Held(30003), 1);

    // Nor does the back key in the middle of the fly-in lose anything, or close another panel later.
    OpenShop();
    ExpectGrants(ShopManager::kLegendaryPack, [&] { TapInList("Legendary/Buy"); });
    Back();
    OpenShop();
    Wait(3);
    EXPECT_EQ(TopPanel(), "ShopPanel");
    EXPECT_EQ(Held(30104), 1);
}

TEST_F(ShopScreensTest, GemPacksAreCoveredUntilTheStoreHasToldTheirPrices) {
    const std::string mask = kList + "GemPacks/Gems5/Buy/Mask";
    StartPlaying();
    OpenShop();
    Wait(0.9f);
    EXPECT_TRUE(FindInInterface(mask)->Active());
    Wait(0.2f);
    EXPECT_FALSE(FindInInterface(mask)->Active());
    Back();

    // As if the store had not answered yet.
    ShopManager::_instance->PriceTexts.fill("");
    OpenShop();
    Wait(3);
    EXPECT_TRUE(FindInInterface(mask)->Active());
    TapInList("GemPacks/Gems5/Buy");
    Wait(1);
    EXPECT_TRUE(Shows("Loading"));
    EXPECT_FALSE(Shows("No money is charged"));
}

TEST_F(ShopScreensTest, GemOffersNeedTheirGemsAndTakeFreeOnesFirst) {
    Prepare([] {
        SetInfo::Gem_Free(100);
        SetInfo::Gem_Paied(599);
    });
    StartPlaying();
    OpenShop();
    TapInList("CoinOffers/Coins1/Buy");
    EXPECT_EQ(SetInfo::Coin_Paied(), 100'000);
    EXPECT_EQ(SetInfo::Gem_Paied(), 399);
    EXPECT_THAT(Events(), HasSubstr("5,19,2,300,0"));
    TapInList("ExpOffers/Exp2/Buy");
    EXPECT_EQ(SetInfo::Experience(), 0);
    EXPECT_THAT(Events(), HasSubstr("0,1,1,经验20,6,400,1,"));
    TapInList("ExpOffers/Exp1/Buy");
    EXPECT_EQ(SetInfo::Experience(), 20);
    EXPECT_EQ(SetInfo::Gem_Count(), 199);
}

TEST_F(ShopScreensTest, FiveFreeRewardsADayEachAMinuteApart) {
    StartPlaying();
    OpenShop();
    for (int claim = 0; claim < 5; ++claim) {
        for (std::string button : {"CoinOffers/Coins0/Buy", "ExpOffers/Exp0/Buy"}) {
            TapInList(button);
            claim == 0 ? SkipVideo() : WatchVideo();
        }
        EXPECT_EQ(TextAt(kList + "CoinOffers/Coins0/Countdown").empty(), claim == 4);
        TapInList("CoinOffers/Coins0/Buy");
        EXPECT_EQ(SetInfo::FreeCoinCount(), claim + 1);
        if (claim == 1) {
            // The last second of the wait reads 00:00, and then the offer is back.
            const std::string countdown = kList + "CoinOffers/Coins0/Countdown";
            ASSERT_TRUE(WaitUntil([&] { return TextAt(countdown) == "00:00"; }, 60));
            Wait(0.9f);
            EXPECT_EQ(TextAt(countdown), "00:00");
            Wait(0.2f);
            EXPECT_EQ(TextAt(countdown), "");
            EXPECT_TRUE(FindInInterface(kList + "CoinOffers/Coins0/Buy")->Get<Button>()->Interactable());
        }
        Wait(61);
    }
    EXPECT_EQ(SetInfo::Coin_Count(), 4 * 600);
    EXPECT_EQ(SetInfo::Experience(), 4 * 3);
    EXPECT_EQ(TextAt(kList + "CoinOffers/Coins0/Buy"), "0/5");

    Quit();
    options.now = options.now.AddDays(1);
    StartPlaying();
    OpenShop();
    TapInList("CoinOffers/Coins0/Buy");
    WatchVideo();
    EXPECT_EQ(SetInfo::Coin_Count(), 5 * 600);
}

TEST_F(ShopScreensTest, DoubleExperienceRunsOut) {
    StartPlaying();
    Tap("GamePanel/Offers/DoubleExp");
    SkipVideo();
    EXPECT_EQ(SetInfo::doubleTimer(), 0);
    Tap("GamePanel/Offers/DoubleExp");
    WatchVideo();
    EXPECT_THAT(TextAt("GamePanel/Offers/DoubleExp/Label"), testing::StartsWith("04:5"));
    Restart();
    // The shop's free experience, 3 at this level, counts twice while the time lasts.
    auto freeExperience = [&] {
        OpenShop();
        TapInList("ExpOffers/Exp0/Buy");
        WatchVideo();
        Back();
    };
    freeExperience();
    EXPECT_EQ(SetInfo::Experience(), 6);
    Wait(300);
    EXPECT_EQ(TextAt("GamePanel/Offers/DoubleExp/Label"), "00:00");
    freeExperience();
    EXPECT_EQ(SetInfo::Experience(), 9);
    EXPECT_EQ(SetInfo::doubleTimer(), 0);
    // Videos stacked up to the limit leave more than an hour.
    SetInfo::doubleTimer(3840);
    Wait(1.5f);
    EXPECT_THAT(TextAt("GamePanel/Offers/DoubleExp/Label"), testing::StartsWith("63:5"));
}

TEST_F(ShopScreensTest, TheGiftBubbleComesBackAndPaysOnlyForAWatchedVideo) {
    StartPlaying();
    const std::string bubble = "GamePanel/Offers/Gift/Bubble";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(WaitUntil([&] { return FindInInterface(bubble)->Active(); }, 52)) << round;
        EXPECT_EQ(SetInfo::Coin_Count(), 0);
        Tap(bubble);
        if (round == 0) {
            // Besides its video, the gift's panel leads to VIP, and can be closed.
            Tap("HomeGiftPanel/Window/Body/Answers/Vip");
            EXPECT_EQ(TopPanel(), "SupportPanel");
            Back();
            Tap("HomeGiftPanel/Window/Close");
            continue;
        }
        Tap("HomeGiftPanel/Window/Body/Answers/Watch");
        round == 1 ? SkipVideo() : WatchVideo();
    }
    EXPECT_EQ(SetInfo::Coin_Count(), 600);
}

TEST_F(ShopScreensTest, FromTheFourthLevelTheBubbleAlsoPaysGemsAndExperience) {
    Prepare([] { SetInfo::PlayerLevel(3); });
    StartPlaying();
    const std::string bubble = "GamePanel/Offers/Gift/Bubble";
    auto offers = [&](const std::string& amount) {
        for (float waited = 0; waited < 3000; waited += 0.5f) {
            Wait(0.5f);
            if (FindInInterface(bubble)->Active() && TextAt(bubble + "/Amount") == amount) return true;
        }
        return false;
    };
    // 14 gems at this level, or 80 experience.
    for (std::string amount : {"14", "+80"}) {
        for (bool watched : {false, true}) {
            ASSERT_TRUE(offers(amount)) << amount;
            Tap(bubble);
            Tap("HomeGiftPanel/Window/Body/Answers/Watch");
            watched ? WatchVideo() : SkipVideo();
            // Coming back from a video after some minutes brings the offers.
            while (TopPanel() != "GamePanel") Back();
        }
    }
    EXPECT_EQ(SetInfo::Gem_Count(), 14);
    EXPECT_EQ(SetInfo::Experience(), 80);
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    // Each video's end is reported with the bubble's code for its gift, and whether it was watched.
    for (const char* video : {"5,0,1,[0-9.]+,0", "5,0,1,[0-9.]+,1", "4,0,1,[0-9.]+,0", "4,0,1,[0-9.]+,1"})
        EXPECT_THAT(Events(), testing::ContainsRegex(fmt::format(R"("ad_end","args":\["{}"])", video)));
}

TEST_F(ShopScreensTest, ADaysRewardKeepsAGapFromItsButtonAtEveryHeightAndInTheLongLanguages) {
    // Crescent Glaive ended some 10 units from its button at 960 high, and Crystal Blades nearly touched its button
    // at 1680, where the picture grows and the text starts further right; there the reward had 30 units less than at
    // 960, so that a long name shrank. At 1680 the picture and the button stood 8 units from the row's ends, and
    // Nachholen, Recuperar and Rattraper filled the make-up button from the video mark to its rim, set smaller than
    // Claim and still only 3 units from either end.
    constexpr float kGap = 12, kAir = 8;
    float shortest = 0;  // The reward's width at 960.
    for (int height : {960, 1680}) {
        options.height = height;
        StartPlaying();
        // English, German, Thai, Japanese, Vietnamese, Spanish and French
        for (const int language : {0, 11, 5, 3, 9, 10, 12}) {
            LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
            Drive().Push("SignInPanel");
            Wait(0.5f);
            for (int day = 0; day < 7; ++day) {
                const std::string row = fmt::format("SignInPanel/Window/Body/Day{}/", day);
                const Area reward = FindInInterface(row + "Reward")->Get<Rect>()->ScreenArea();
                for (const char* button : {"Claim", "MakeUp"}) {
                    const Area edge = FindInInterface(row + button)->Get<Rect>()->ScreenArea();
                    EXPECT_LE(reward.max.x + kGap, edge.min.x + 0.5f) << height << ", " << language << ": " << row;
                }
                if (height == 960) shortest = reward.Size().x;
                EXPECT_GE(reward.Size().x, shortest - kGap) << height << ", " << language << ": " << row;
                const Area whole = FindInInterface(row.substr(0, row.size() - 1))->Get<Rect>()->ScreenArea();
                for (const char* part : {"Picture", "Frame"})
                    EXPECT_GE(FindInInterface(row + part)->Get<Rect>()->ScreenArea().min.x, whole.min.x + kGap)
                        << height << ", " << language << ": " << row << part;
                EXPECT_LE(FindInInterface(row + "Claim")->Get<Rect>()->ScreenArea().max.x, whole.max.x - kGap)
                    << height << ", " << language << ": " << row;
                const Object& label = *FindInInterface(row + "MakeUp/Label");
                EXPECT_LE(label.Get<Text>()->PreferredWidth() + 2 * kAir, label.Get<Rect>()->Width())
                    << height << ", " << language << ": " << row;
                EXPECT_EQ(label.Get<Text>()->size, FindInInterface(row + "Claim/Label")->Get<Text>()->size)
                    << height << ", " << language << ": " << row;
            }
            ExpectTidyScreen();
            Back();
        }
        Quit();
    }
}

TEST_F(ShopScreensTest, AWindowOverHomeHasNoControlOfTheHudBesideItsCloseButton) {
    // The close button stood on the Map or the Shop button of the column at the right, and the veil only dimmed it.
    for (int height : {960, 1280, 1680}) {
        options.height = height;
        StartPlaying();
        ASSERT_NO_FATAL_FAILURE(OpenSignIn());
        const Area close = FindInInterface("SignInPanel/Window/Close")->Get<Rect>()->ScreenArea();
        const Area around{close.min - Vec2(12), close.max + Vec2(12)};
        for (const InterfaceItem& item : ListInterface())
            if (item.path.starts_with("GamePanel") && (item.object->Get<Button>() || !item.text.empty())) {
                EXPECT_TRUE(item.area.Within(around).Empty()) << height << ": " << item.path;
            }
        Tap("SignInPanel/Window/Close");
        Tap("GamePanel/Bt_Group/Button_Map");
        EXPECT_EQ(TopPanel(), "MapPanel") << height << ": the column is back";
        Quit();
        // A first run for the next height, whose keeper of the calendar is there.
        std::filesystem::remove_all(options.saveDir);
        std::filesystem::create_directory(options.saveDir);
    }
}

TEST_F(ShopScreensTest, AWeekOfSignInsWithAMissedDayMadeUp) {
    auto day = [](int index, const char* button) {
        return fmt::format("SignInPanel/Window/Body/Day{}/{}", index, button);
    };
    auto answer = [&](bool doubled) {
        TapText(doubled ? "Double" : "Claim");
        if (doubled) WatchVideo();
    };
    for (int today : {0, 2, 3, 4, 5, 6, 7}) {
        options.now = DateTime::From(2026, 3, 2 + today, 9);
        StartPlaying();
        ASSERT_NO_FATAL_FAILURE(OpenSignIn());
        if (today == 2) {
            Tap(day(1, "MakeUp"));
            SkipVideo();
            EXPECT_TRUE(SignInManager::GetDail(1).miss);
            Tap(day(1, "MakeUp"));
            WatchVideo();
            Wait(2);
        }
        if (today == 3) {
            Tap(day(3, "Claim"));
            TapText("Double");
            SkipVideo();
            EXPECT_EQ(SetInfo::Gem_Count(), 0);
        }
        Tap(day(today % 7, "Claim"));
        answer(today == 4 || today == 5);
        EXPECT_THROW(Tap(day(today % 7, "Claim")), UsageError);
        // The keeper stands on later days of the week only for a player whose last visit lasted two minutes.
        Back();
        Wait(121);
        Quit();
    }
    options.now = DateTime::From(2026, 2, 23, 9);
    StartPlaying();
    EXPECT_EQ(SetInfo::Coin_Count(), 1000 + 50'000 + 2 * 170'000 + 200'000);
    EXPECT_EQ(SetInfo::Gem_Count(), 183);
    EXPECT_THAT((std::vector{Held(20003), Held(20104), Held(20205)}), ElementsAre(1, 2, 1));
    // Each claim is reported by its day, what it gave, and a closing 0.
    for (const char* claim : {"1,金币,1000,0", "2,金币,50000,0", "4,钻石,183,0", "6,金币,340000,0"})
        EXPECT_THAT(Events(), HasSubstr(fmt::format(R"("sign_in","args":["{}"])", claim)));
    // The clock now stands a week before the calendar began.
    EXPECT_FALSE(Room(0).Find(kSignInKeeper));
    Drive().Push("SignInPanel");
    for (int row = 0; row < SignInManager::kDays; ++row)
        EXPECT_FALSE(SignInManager::GetDail(row).canGet || SignInManager::GetDail(row).miss);
}

TEST_F(ShopScreensTest, TheFourteenthDayDoubledGivesTwoOfOneRandomWeapon) {
    options.now = DateTime::From(2026, 3, 2, 9);
    StartPlaying();
    Wait(121);
    Quit();
    options.now = DateTime::From(2026, 3, 15, 9);
    StartPlaying();
    ASSERT_NO_FATAL_FAILURE(OpenSignIn());
    const auto& bag = EquipmentManager::equipmentInBag;
    const size_t before = bag.size();
    Tap("SignInPanel/Window/Body/Day6/Claim");
    TapText("Double");
    WatchVideo();
    ASSERT_EQ(bag.size(), before + 2);
    EXPECT_EQ(bag[before]->id, bag[before + 1]->id);
    EXPECT_THAT(bag[before]->id, testing::AnyOf(20006, 20106, 20206));
}

}  // namespace
}  // namespace talvor
