/*
 * Follows rewarded videos and store purchases from the request to the callback, with the
 * platform's services working, failing or absent. Both fixtures start a game, wait until a video
 * or the prices have loaded, and write the callbacks they hear into one string, so a single
 * comparison checks outcome, order and the absence of anything further. The platform's screens are
 * answered by taps, and the waits between steps give the replies time to arrive.
 */
#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/ecpm_tool.h"
#include "shop/store/shop_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using platform::Condition;
using platform::Service;
using platform::services::SetCondition;
using testing::HasSubstr;
using testing::Not;

/// Stands for the game behind a screen of the platform.
struct Bystander : Behaviour {
    void OnFrame() override { ++frames; }
    int frames = 0;
};
ENGINE_COMPONENT(Bystander);

// Subscribes to all four outcomes of AdManager. SetUp ends only when a video is ready, since a
// request made before that would fail.
class VideoTest : public GameTest {
protected:
    void SetUp() override {
        StartPlaying();
        ads = AdManager::_instance();
        Listen(ads->RewardVideoDiaplayed, "shown");
        Listen(ads->RewardVideoComplete, "complete");
        Listen(ads->RewardVideoFail, "fail");
        Listen(ads->RewardVideoFailedDisplayed, "unplayable");
        ASSERT_TRUE(WaitUntil([&] { return ads->IsRewardedAdReady(); }, 1));
    }
    void Listen(Event<VideoAdEnum>& event, std::string name) {
        event.Add([this, name](VideoAdEnum placement) { heard += name + " " + NameOf(placement) + "; "; });
    }

    Ref<AdManager> ads;
    std::string heard;
};

TEST_F(VideoTest, AWatchedVideoCompletesWhileTheGameStandsStill) {
    const Ref<Bystander> game = NewObject("Bystander")->Add<Bystander>();
    // The second request repeats the placement under way and leaves no trace; the third names
    // another placement and fails at once. That is why the failure is heard even before the first
    // video is shown.
    ads->ShowRewardVideo(VideoAdEnum::FREE_Coin);
    ads->ShowRewardVideo(VideoAdEnum::FREE_Coin);
    ads->ShowRewardVideo(VideoAdEnum::FREE_Exp);
    Wait(0.5f);
    const auto before = std::pair(Clock::Time(), game->frames);
    Tap("VideoClip/Picture");
    // About 4.2 of the video's 5 seconds are over, and the 0.8 left reads as 1. Neither the game's
    // clock nor its frames have moved since the video opened, not even for the tap on the picture.
    Wait(3.7f);
    EXPECT_EQ(TextAt("VideoClip/Timer/Seconds"), "1");
    ExpectTidyScreen();
    EXPECT_EQ(std::pair(Clock::Time(), game->frames), before);

    Wait(1.5f);
    EXPECT_GT(game->frames, before.second);
    EXPECT_EQ(heard, "fail FREE_Exp; shown FREE_Coin; complete FREE_Coin; ");
    EXPECT_THAT(Events(), testing::ContainsRegex(
                              R"("ad_start","args":\["1,0,1"].*"ad_tap".*"ad_end","args":\["1,0,1,5\.[0-9]+,1"])"));
    EXPECT_EQ(AdManager::VideoCount(), 1);
    EXPECT_EQ(LoadRecord<ECPMData>(EcpmTool::eventNames()[0])->values[0], platform::Settings().videoRevenue);
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(VideoTest, AVideoClosedEarlyFailsUnlessItWasOpenForThirtySeconds) {
    // Time spent away counts as time open. With the second waited before it, 28 makes 29 and falls
    // short, while 29 makes 30 and completes although the video is closed by hand.
    const struct {
        double away;
        bool byKey;
        const char* outcome;
    } cases[] = {{0, true, "fail"}, {28, false, "fail"}, {29, false, "complete"}};
    for (const auto& c : cases) {
        heard.clear();
        ads->ShowRewardVideo(VideoAdEnum::BUFF_Coin);
        Wait(1);
        Drive().Away(c.away);
        c.byKey ? Back() : Tap("VideoClip/Close");
        Wait(1);
        EXPECT_EQ(heard, fmt::format("shown BUFF_Coin; {} BUFF_Coin; ", c.outcome));
    }
}

TEST_F(VideoTest, WithoutAVideoTheRequestFailsAtOnceAndLoadingIsRetried) {
    SetCondition(Service::video, Condition::Absent);
    ads->ShowRewardVideo(VideoAdEnum::BUFF_Coin);
    // The failure is heard inside the call itself, with no frame in between, although SetUp had
    // seen a video ready.
    EXPECT_EQ(heard, "fail BUFF_Coin; ");
    EXPECT_TRUE(WaitUntil([&] { return Shows("The AD wasn't ready"); }, 0.5f));
    Wait(1);

    // The service's recovery does not bring a video by itself. Loading waits for its next retry,
    // which falls between the two checks, some 7 to 9 seconds after the request.
    SetCondition(Service::video, Condition::Working);
    Wait(6);
    EXPECT_FALSE(ads->IsRewardedAdReady());
    Wait(2);
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(VideoTest, AVideoThatFailsToShowSaysOnlyThat) {
    SetCondition(Service::video, Condition::Failing);
    ads->ShowRewardVideo(VideoAdEnum::BUFF_Coin);
    Wait(6);
    EXPECT_EQ(heard, "unplayable BUFF_Coin; ");
    // The service is still failing here: that condition stops a video from being shown, not the
    // next one from being loaded.
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(GameTest, InDeveloperModeAVideoCompletesWithoutBeingShown) {
    // The option has to be set before StartPlaying, which VideoTest calls in its SetUp, hence the
    // plain GameTest. Completion still comes a moment after the request, and the video is not
    // counted.
    options.gm = true;
    StartPlaying();
    int completed = 0;
    AdManager::_instance()->RewardVideoComplete.Add([&](VideoAdEnum) { ++completed; });
    AdManager::_instance()->ShowRewardVideo(VideoAdEnum::BUFF_Coin);
    EXPECT_EQ(completed, 0);
    Wait(0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(AdManager::VideoCount(), 0);
}

class StoreTest : public GameTest {
protected:
    void SetUp() override {
        StartPlaying();
        ASSERT_TRUE(WaitUntil([] { return !ShopManager::_instance->PriceTexts[0].empty(); }, 1));
    }
    // Leaves the store's sheet open, for tests that look at it, answer it in another way or expect
    // none. Purchase goes on to tap a button, so it needs a request that brings up the sheet.
    void Request(int index) {
        ShopManager::_instance->Buy(
            index, this, [this](int bought) { heard += fmt::format("bought {}; ", bought); },
            [this](int refused) { heard += fmt::format("failed {}; ", refused); }, 0);
        Wait(0.3f);
    }
    void Purchase(int index, std::string_view button = "StoreSheet/Sheet/Buy") {
        Request(index);
        Tap(button);
        Wait(0.1f);
    }

    std::string heard;
};

TEST_F(StoreTest, APurchaseIsGrantedRecordedAndSaved) {
    Request(0);
    EXPECT_TRUE(Shows("200 Gems") && Shows("$0.99") && Shows("No money is charged"));
    ExpectTidyScreen();
    // A request made while a sheet is open is refused and leaves that sheet alone, so the tap
    // below buys product 0 and "failed 1" is heard first.
    Request(1);
    Tap("StoreSheet/Sheet/Buy");
    Wait(0.1f);
    Purchase(6);
    Purchase(7);
    EXPECT_EQ(heard, "failed 1; bought 0; bought 6; bought 7; ");

    Restart();
    EXPECT_EQ(std::pair(SetInfo::Gem_Paied(), SetInfo::Coin_Paied()), std::pair(700L, 50'000L));
    EXPECT_TRUE(SetInfo::Shop_VIP() && SetInfo::Shop_Gifts() && !SetInfo::IsFirstBuy());
    // The dearest price so far, in cents. The first purchase cost $0.99, so first_revenue must not
    // appear with 999.
    EXPECT_EQ(SetInfo::MaxPrice(), 999);
    EXPECT_THAT(Events(), HasSubstr(R"(["item_name_first_buy","200 Gems"])"));
    EXPECT_THAT(Events(), Not(HasSubstr(R"(["first_revenue",999])")));
}

TEST_F(StoreTest, ACancelledOrFailedPurchaseGrantsNothing) {
    int availableAgain = 0;
    ShopManager::OnItemStatusChanged.Add(this, [&](int, bool) { ++availableAgain; });
    Purchase(0, "StoreSheet/Sheet/Cancel");
    Request(1);
    Back();
    Wait(0.1f);
    SetCondition(Service::store, Condition::Failing);
    // A failing store still shows its sheet and refuses after Buy is tapped. An absent one refuses
    // without a sheet, so product 3 is merely requested.
    Purchase(2);
    SetCondition(Service::store, Condition::Absent);
    Request(3);

    EXPECT_EQ(heard, "failed 0; failed 1; failed 2; failed 3; ");
    // Every refusal, whatever its cause, also announces the product as available again.
    EXPECT_EQ(availableAgain, 4);
    EXPECT_EQ(SetInfo::Gem_Paied() + SetInfo::MaxPrice(), 0);
}

TEST_F(StoreTest, EveryProductIsOnSaleAndDeliversItsItems) {
    const size_t bagBefore = EquipmentManager::equipmentInBag.size();
    for (int index = 0; index < ShopManager::kProductCount; ++index) Purchase(index);
    // A pack already marked as bought can be bought once more, and the totals below include this
    // second purchase.
    Purchase(8);

    EXPECT_THAT(heard, Not(HasSubstr("failed")));
    EXPECT_EQ(std::pair(SetInfo::Gem_Paied(), SetInfo::Coin_Paied()), std::pair(94'600L, 410'000L));
    EXPECT_EQ(EquipmentManager::equipmentInBag.size(), bagBefore + 13);
    EXPECT_EQ(EquipmentManager::GetMatSize(10103), 1000);
    EXPECT_TRUE(SetInfo::Shop_Gifts_8() && SetInfo::Shop_Gifts_9() && SetInfo::Shop_Gifts_10() &&
                SetInfo::Shop_Gifts_11());

    // A pack's panel learns of the purchase before the pack is marked as bought, except for the support pack.
    const std::pair<int, const Saved<bool>&> packs[] = {{7, SetInfo::Shop_Gifts},
                                                        {8, SetInfo::Shop_Gifts_8},
                                                        {9, SetInfo::Shop_Gifts_9},
                                                        {10, SetInfo::Shop_Gifts_10},
                                                        {11, SetInfo::Shop_Gifts_11}};
    heard.clear();
    for (const auto& [pack, bought] : packs) {
        // The purchases above have set this mark. Clearing it lets the callback show whether the
        // mark is set before or after it runs: "7:true" means before, "8:false" after.
        bought(false);
        ShopManager::_instance->Buy(
            pack, this, [&, pack](int) { heard += fmt::format("{}:{} ", pack, bought()); }, [](int) {}, 0);
        Wait(0.3f);
        Tap("StoreSheet/Sheet/Buy");
        Wait(0.1f);
    }
    EXPECT_EQ(heard, "7:true 8:false 9:false 10:false 11:false ");

    heard.clear();
    // Grants a product by name with no purchase under way, so the mark is set and no callback is
    // heard.
    ShopManager::_instance->PayComplete("Remove Ads");
    EXPECT_TRUE(SetInfo::Shop_RemoveAD());
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace talvor
