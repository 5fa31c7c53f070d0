/*
 * Plays through the joined-up world: bridges opened by paying, portals, spawn points, earners who
 * pay for time away, the room chart and a tool that lays rooms out in rings. A typical test puts
 * its conditions into the save, starts play, then walks the hero or places him directly, and lets
 * time run before it reads the rooms, the save or the screen. Progress outlives Quit and Restart
 * through the save, but scene objects do not, so they have to be looked up again afterwards.
 */
#include <numeric>
#include <regex>

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_manager.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/bars/bar_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/text/world_text.h"
#include "engine/ui/rect.h"
#include "platform/services/files.h"
#include "tests/world/story_test.h"
#include "world/map/door.h"
#include "world/map/map_maker.h"
#include "world/map/map_manager.h"
#include "world/map/map_panel.h"
#include "world/offline/npc_off_line_coin.h"

namespace talvor {
namespace {

// Room ids in the order in which the hero reaches them, starting at home. Each room is entered
// from the entry before it, so 17 is reached from 2 and 7 from 17; tests that use step - 1 as the
// room behind rely on this.
constexpr int kRoad[] = {0,  1,  2,  17, 7,  3,  8,  9,  6,  15, 16, 14, 13, 5,  10, 11, 4,
                         12, 18, 33, 25, 21, 23, 24, 22, 26, 30, 31, 28, 20, 29, 32, 19, 27};

class OverworldTest : public StoryTest {
protected:
    // The coins go into the save before play starts. Without an argument he has none, so no bridge
    // is paid for by accident.
    void Begin(int64_t coins = 0) {
        Prepare([=] { SetInfo::Coin_Free(coins); });
        Resume();
    }
    void Resume() {
        StartPlaying();
        Wait(1);  // The rooms are built one a frame.
        // Tests leave him standing among enemies, where a death would spoil the run. A test that
        // reads his health has to start play without this.
        Hero().Invincible(1e6f);
    }

    // Goes through the current instance at each call. A reference taken from it must not be kept
    // across Quit, Restart or a rebuilt map.
    static RoomModel& Room(int id) { return *MapManager::instance->rooms.at(id); }
    // A room's first door is the bridge from the room before; its other doors lead onward.
    static Door& BridgeTo(int id) { return *Room(id).doors.front(); }
    // Here curry is the amount paid so far, while need in the same record is the full price.
    static int Paid(int id) { return EnemyManager::_instance->unlockMsg().at(id).curry; }

    // Puts him there directly, so closed barriers on the way do not matter. The wait lets the game
    // react to where he now stands.
    void Stand(Vec3 point, float seconds = 0.6f) {
        Drive().Place(point);
        Wait(seconds);
    }
    void StandBeforeBridge(int id) { Stand(BridgeTo(id).Owner().ToWorld({0, 0, -5})); }
    // In a bridge's own space negative z is the side of the room before. At -5 he stands in front
    // of it and pays nothing; at -2 he is on it and pays.
    static Vec3 BeforeBridge(int id) { return BridgeTo(id).Owner().ToWorld({0, 0, -5}); }
    /// Walks onto the room's bridge from the room before and into the room, paying at the bridge as long as he has
    /// coins, and hears out whoever he meets.
    bool WalkInto(int id, float seconds = 30) {
        return WalkTo(BeforeBridge(id)) && Approach(
                                               Room(id).Position(),
                                               [=, this] {
                                                   // Reading happens inside the condition because
                                                   // Approach keeps evaluating it on the way, so a
                                                   // conversation can be cleared whenever it starts.
                                                   if (Talking()) Read();
                                                   return From(Room(id).Position()) < 8;
                                               },
                                               seconds);
    }
};

/// A new player, who has just come home through the first room.
class RoadTest : public OverworldTest {
protected:
    // Hides the base version: he walks from home into room 1 and is not made invincible. The coins
    // replace whatever the save held.
    void Begin(int64_t coins) {
        Prepare([=] {
            SetInfo::Coin_Free(coins);
            SetInfo::HP_Max(100'000'000);  // The room's slimes are no match for him, unarmed as he is.
        });
        StartPlaying();
        ASSERT_TRUE(WalkTo(Room(1).Position()));
    }
};

TEST_F(RoadTest, ABridgeIsPaidShortThenInFullAcrossARestart) {
    // The bridge costs 120. Paying 25 leaves 95 and shows 25 / 120 = 20.83%; in the second run
    // those 95 come out of 200, which leaves 105.
    Begin(25);
    ASSERT_TRUE(WalkTo(BeforeBridge(2)));
    EXPECT_TRUE(FindObject("Keeper_meadow(Clone)"));
    ASSERT_TRUE(Approach(
        Room(2).Position(), [&] { return Shows("Not enough coins"); }, 3));
    EXPECT_EQ(Paid(2), 25);
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    // With nothing left to pay he spends the two seconds at the barrier, so failing to arrive is
    // the expected result.
    EXPECT_FALSE(WalkInto(2, 2));
    EXPECT_GT(From(Room(2).Position()), 25) << "the barrier holds";

    Quit();
    Begin(200);
    const Door::Side& far = BridgeTo(2).sides.at(1);
    EXPECT_EQ(far.text_price->Value(), "95");
    EXPECT_EQ(far.text_percent->Value(), "20.83%");
    ASSERT_TRUE(WalkInto(2));
    EXPECT_EQ(SetInfo::Coin_Count(), 105);
    EXPECT_EQ(GameManager::instance->currentRoom(), 2);
    // This counts the bridges opened along the road and is not a room id: it is 1 after room 2,
    // and 4 once 2, 17, 7 and 3 are open.
    EXPECT_EQ(SetInfo::NewRoomID(), 1);
    EXPECT_TRUE(SetInfo::FreeRole);
    // Side 0 belongs to the room before and side 1 to the room ahead. Opening room 2 clears side 0
    // of the bridge to 17, while side 1 stays shut until 17 itself is paid for.
    EXPECT_FALSE(BridgeTo(17).sides.at(0).rootCollider->Active()) << "the room's other bridge knows too";

    Restart();
    Wait(1);
    EXPECT_FALSE(BridgeTo(2).sides.at(1).rootCollider->Active());
    EXPECT_TRUE(BridgeTo(17).sides.at(1).rootCollider->Active());
}

TEST_F(RoadTest, ABridgesSignStandsOverTheHerosBarWhereHeStopsAtItsBarrier) {
    // On a bridge that ran across the screen the price and its share stood beside the bar, their ends on each other.
    constexpr float kGap = 12;
    for (const int id : {2, 17}) {  // north-west, and across
        SCOPED_TRACE(id);
        // 120 is exactly the price of the bridge to 2, so he reaches the one to 17 with nothing.
        // The order matters, because the save carries over: after the pass for 17 the bridge to 2
        // would already be open.
        Begin(id == 2 ? 0 : 120);
        if (id == 17) {
            ASSERT_TRUE(WalkInto(2));
        }
        ASSERT_TRUE(WalkTo(BeforeBridge(id)));
        ASSERT_TRUE(Approach(
            Room(id).Position(), [&] { return Shows("Not enough coins"); }, 3));
        (void)Approach(
            Room(id).Position(), [] { return false; }, 1);  // up to the barrier
        Wait(3);                                            // while the camera comes after him
        const Area bar = FindInInterface("Bars/Bar_Player")->Get<Rect>()->ScreenArea();
        const Door::Side& sign = BridgeTo(id).sides.at(1);
        for (const Ref<WorldText>& text : {sign.text_price, sign.text_percent}) {
            const Area shown = BarManager::OnScreen(*text);
            EXPECT_FALSE(shown.Empty());
            // Screen y grows upward, so the bottom of the text must clear the top of the bar by
            // more than the gap.
            EXPECT_GT(shown.min.y, bar.max.y + kGap) << text->Value();
        }
        Quit();
    }
}

TEST_F(RoadTest, BridgeAfterBridgeToTheTownPortalAndThroughItThereAndBack) {
    Begin(5000);
    for (const int id : {2, 17, 7, 3}) ASSERT_TRUE(WalkInto(id)) << "room " << id;
    EXPECT_EQ(SetInfo::NewRoomID(), 4);
    // The four prices add up to 3480, so 1520 coins are left.
    EXPECT_EQ(SetInfo::Coin_Count(), 5000 - 120 - 360 - 1200 - 1800);

    // The spot in front of the portal is remembered because the return trip must set him down
    // there, within 0.1.
    const Vec3 portal = Room(3).Owner().Find("TownPortal")->Position(), back = portal - kForward * 3.2f;
    ASSERT_TRUE(WalkTo(back));
    ASSERT_TRUE(Approach(
        portal, [] { return SetInfo::PortalOpend(); }, 5));
    ASSERT_TRUE(WaitUntil([&] { return From({3.65f, 0, 16.94f}) < 0.1f; }, 4)) << "he walks out at home";
    EXPECT_TRUE(Room(0).Owner().Active());
    EXPECT_TRUE(WalkTo({0, 0, 12})) << "he can walk again";

    // The open portal survives the restart and lasts for one return: once he is back in room 3,
    // both the door at home and the saved flag are off.
    Restart();
    ASSERT_TRUE(MapManager::instance->door->Active()) << "it stays open for his way back";
    ASSERT_TRUE(TakePortalBack());
    EXPECT_LT(From(back), 0.1f);
    EXPECT_TRUE(Room(3).Owner().Active());
    EXPECT_FALSE(MapManager::instance->door->Active());
    EXPECT_FALSE(SetInfo::PortalOpend());
    EXPECT_TRUE(WalkTo(Room(3).Position()) && WalkTo(Room(7).Position())) << "the road behind him is open";
}

TEST_F(OverworldTest, PayingStopsOffTheBridgeAndSteppingBackOnDoesNotDoubleItsPace) {
    Begin(1000);
    StandBeforeBridge(2);
    const Vec3 off = Hero().Position(), on = BridgeTo(2).Owner().ToWorld({0, 0, -2});
    Stand(on, 0.25f);
    Stand(off, 1);
    // The quarter second on the bridge took three instalments of 10, and the full second off it
    // took nothing more.
    EXPECT_EQ(Paid(2), 30);
    EXPECT_EQ(GameManager::instance->currentRoom(), 1);

    // A very short step on, off and on again. Together the two stays may add only five
    // instalments, 30 + 50 = 80; a first payment still running beside the second would take more.
    Stand(on, 0.04f);
    Stand(off, 0.04f);
    Stand(on, 0.35f);
    EXPECT_EQ(Paid(2), 80);
    EXPECT_EQ(SetInfo::Coin_Count(), 920);
}

TEST_F(OverworldTest, ABridgeOfFewerCoinsThanInstalmentsTakesOneATick) {
    PrepareInGame([] {
        EnemyManager::_instance->unlockMsg().at(2).need = 5;  // A save keeps the prices that it has seen.
        SetInfo::AddRoomCoin(2, 0);
    });
    Begin(100);
    StandBeforeBridge(2);
    Stand(BridgeTo(2).Owner().ToWorld({0, 0, -2}), 0.25f);
    // The same quarter second that takes 30 of 120 takes 3 of 5 here: three ticks of one coin
    // each. An instalment rounded down to zero would never open the bridge.
    EXPECT_EQ(Paid(2), 3);
    ASSERT_TRUE(WalkInto(2));
    // The 3 coins already paid count, so walking in costs the remaining 2 and the total is 5.
    EXPECT_EQ(SetInfo::Coin_Count(), 95);
    EXPECT_EQ(SetInfo::NewRoomID(), 1);
}

TEST_F(OverworldTest, EveryRoomIsReachedInOrderHoldsTheHeroAndKeepsToTheBudget) {
    Begin(100'000'000);
    for (size_t step = 0; step < std::size(kRoad); ++step) {
        const int id = kRoad[step];
        SCOPED_TRACE(fmt::format("room {}", id));
        // Home has room 1 for its neighbour.
        const Vec3 centre = Room(id).Position(), behind = Room(step > 0 ? kRoad[step - 1] : kRoad[1]).Position();
        ASSERT_TRUE(WaitUntil(
            [&] {
                // The condition itself moves him, 0.4 towards the centre at each check. Going
                // through the character controller keeps barriers solid, so he gets in only once
                // the bridge has opened; flattening the direction keeps the push level.
                Hero().cc->Move(glm::normalize(WithY(centre - Hero().Position(), 0)) * 0.4f);
                return From(centre) < 8;
            },
            8));
        EXPECT_EQ(GameManager::instance->currentRoom(), id);
        Stand(centre - kForward * 17.0f, 2.5f);  // From here the camera sees the most.
        const Driver::Picture picture = Drive().Shot();
        EXPECT_LE(picture.drawCalls, 100);
        EXPECT_LE(picture.triangles, 30'000);

        for (const auto& point : Room(id).enemyPos) {
            EXPECT_LE(Distance(point->Position(), centre), 20);
            // The ray starts 1 above the point and is 1.1 long, so the ground may lie at most 0.1
            // below it.
            EXPECT_TRUE(Physics::Raycast(point->Position() + kUp, -kUp, 1.1f, LayerBit("Ground")));
            // A sphere of radius 1, raised by 1, just touches the floor: no wall or tree may reach
            // into the space where an enemy appears.
            EXPECT_THAT(Physics::OverlapSphere(point->Position() + kUp, 1, LayerBit("Wall") | LayerBit("Tree")),
                        testing::IsEmpty());
        }

        // Whichever way he runs, he stays on the floor, or on a bridge short of its barrier.
        for (float bearing = 0; bearing < 360; bearing += 7) {
            Hero().Position(centre);
            // 70 strides of 0.5 make 35 units, well past the floor's edge at about 21, so
            // something solid has to stop him on each bearing. No frames run in between; the
            // position is read straight after the moves.
            for (int stride = 0; stride < 70; ++stride) Hero().cc->Move(Euler({0, bearing, 0}) * kForward * 0.5f);
            // The bridge he came by is open, so its whole length counts, as does the floor of the
            // room behind. On the others only the near half, with negative z, is allowed, since
            // their barriers are still shut.
            const bool onBridge = std::ranges::any_of(Room(id).doors, [&](const Ref<Door>& door) {
                const Vec3 local = door->Owner().ToLocal(Hero().Position());
                return std::abs(local.x) < 2.3f && std::abs(local.z) < 5 &&
                       (door == Room(id).doors.front() || local.z < 0);
            });
            EXPECT_TRUE(From(centre) < 21.3f || From(behind) < 21.3f || onBridge) << "bearing " << bearing;
        }
        // The last bearing may have left him on a bridge or in the room behind; the next leg
        // starts from the centre.
        Hero().Position(centre);
    }
    EXPECT_FALSE(Room(0).Owner().Active()) << "far rooms are culled";
}

TEST_F(OverworldTest, RoomsHoldWhatTheStoryNeedsAndGrowHarderAndDearerAlongTheRoad) {
    Begin();
    // Indexed by id - 1, so room 1 has 13 points and room 7 has one. A room with three or fewer is
    // a boss's room, and its first point must hold the boss.
    constexpr int kPoints[] = {13, 17, 2, 2, 20, 16, 1, 21, 21, 25, 2, 26, 26, 21, 1, 1};  // Rooms 1 to 16.
    const auto point = [](int room, int index) { return Room(room).enemyPos.at(index)->Get<EnemySpwaner>(); };
    for (int id = 1; id <= 16; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(int(Room(id).enemyPos.size()), kPoints[id - 1]);
        if (kPoints[id - 1] <= 3) {
            EXPECT_EQ(point(id, 0)->enemyType, EnemyType::boss);
        }
    }
    const auto holds = [&](int room, int dropID) {
        return std::ranges::any_of(Room(room).enemyPos,
                                   [&](const Ref<Object>& at) { return at->Get<EnemySpwaner>()->dropID == dropID; });
    };
    EXPECT_TRUE(holds(2, 201017));
    EXPECT_TRUE(holds(6, 601019));
    EXPECT_EQ(point(16, 0)->dropID, 1601029);
    EXPECT_EQ(point(11, 0)->dropID, 1101010);
    EXPECT_EQ(point(11, 1)->dropID, 1101016);
    for (const auto& [room, index] : {std::pair(11, 0), {11, 1}, {17, 0}})
        EXPECT_EQ(point(room, index)->enemyType, EnemyType::boss);

    // Prices rise along the road, and so do the levels of the rooms with a pack; a boss's room may stand above them.
    int level = 1;
    for (size_t step = 2; step < std::size(kRoad); ++step) {
        const int id = kRoad[step], before = kRoad[step - 1];
        SCOPED_TRACE(id);
        EXPECT_GE(point(id, 0)->roomLevel, level);
        // Only rooms with more than three points raise the bar. Room 7, with its single point,
        // must reach the level so far but does not lift it for room 8, so a boss may stand above
        // the rooms that follow.
        if (Room(id).enemyPos.size() > 3) level = point(id, 0)->roomLevel;
        EXPECT_GT(EnemyManager::_instance->unlockMsg().at(id).need,
                  EnemyManager::_instance->unlockMsg().at(before).need);
    }
}

TEST_F(OverworldTest, AChestPanelShowsOnlyWhatItsRoomsLeadersChestsCanHold) {
    Begin();
    for (size_t step = 1; step < std::size(kRoad); ++step) {
        const int id = kRoad[step];
        SCOPED_TRACE(id);
        // The best quality that the room's own leaders can drop, or -1 when all its points are
        // ordinary ones.
        int best = -1;
        for (const Ref<Object>& at : Room(id).enemyPos)
            if (const Ref<EnemySpwaner> point = at->Get<EnemySpwaner>(); point->enemyType != EnemyType::def)
                best = std::max(best, DropManager::BestQuality(point->enemyLevel));
        if (best < 0) continue;  // No leader's chest but one that followed the hero in.
        const std::vector<int>& percent = EnemyManager::dropmsg.ForRoom(id).percent;
        // The shares are in hundredths of a percent, so 10000 is the whole. Qualities above the
        // best possible one must have no share at all.
        EXPECT_EQ(std::accumulate(percent.begin(), percent.end(), 0), 10000);
        for (size_t quality = size_t(best) + 1; quality < percent.size(); ++quality) EXPECT_EQ(percent[quality], 0);
    }
}

TEST_F(OverworldTest, ARoomKeepsItsEnemiesBetweenItsTwoDistances) {
    Begin();
    const auto enemyAt = [&](float distance) {
        Stand(Room(1).Position() - kForward * distance, 0.3f);
        return bool(Room(1).enemyPos.at(0)->Get<EnemySpwaner>()->enemy);
    };
    // The order of these four matters. The enemy appears between 36 and 34 but goes only between
    // 44 and 46, so at 44 it is there because it was already there at 34. The gap keeps it from
    // flickering when the hero hovers near one distance.
    EXPECT_FALSE(enemyAt(36));
    EXPECT_TRUE(enemyAt(34));
    EXPECT_TRUE(enemyAt(44));
    EXPECT_FALSE(enemyAt(46));
}

TEST_F(OverworldTest, AnEarnerComesWithHisBossAndPaysForFourHoursAtMost) {
    Prepare([] { NPCManager::UnlockNpc(NPCType::Gift, true); });  // The cat went home long ago.
    TravelTo(7, {8, 0, -12});
    // Looked up at each use, because the room is built anew after every Quit; the spot is a plain
    // position and stays valid.
    const auto earner = [] { return Room(7).Owner().GetInChildren<NPCOffLineCoin>(true); };
    const Vec3 spot = earner()->Position(), beside = spot - kForward * 4.0f;
    // Picks the payments out of the recorded events and returns their amounts in order, so that a
    // second payment would show up as an extra element.
    const auto claims = [this] {
        std::vector<int> paid;  // Free coins, for time away.
        const std::regex claim(R"("1,16,1,(\d+),\d+")");
        const std::string events = Events();
        for (auto found = std::sregex_iterator(events.begin(), events.end(), claim); found != std::sregex_iterator();
             ++found)
            paid.push_back(std::stoi((*found)[1]));
        return paid;
    };
    EXPECT_FALSE(earner()->Unlocked());
    ASSERT_TRUE(Approach(Room(7).Position(), [&] { return earner()->Unlocked(); })) << "the worm falls";
    EXPECT_TRUE(GameManager::instance->IsAniming()) << "the camera shows him";
    ASSERT_TRUE(Approach(
        beside, [&] { return Playing() && From(beside) < 1; }, 8));

    // The offers that greet him back cover the world, and the bars over it with it, until he closes them.
    const auto greeted = [this] {
        Wait(1);
        if (std::ranges::count(Panels(), "SupportPanel") > 0) Back();
        Wait(0.5f);
    };
    Drive().Away(3600);
    greeted();
    // An hour earns 1200, a coin every three seconds. The margin of 5 covers about fifteen seconds
    // of play around it.
    EXPECT_NEAR(earner()->earnings_Curry, 1200, 5) << "a little more for the seconds before";
    EXPECT_TRUE(Shows(fmt::format("c{}", earner()->earnings_Curry)));
    EXPECT_TRUE(Shows("01:00:"));

    Quit();
    // Nine hours on top of the unclaimed first one are cut to four: 4 * 1200 = 4800, the single
    // amount expected below.
    options.now = options.now.AddSeconds(9 * 3600);
    Prepare([] { SetInfo::PortalOpend(true); });  // As if he had gone home through a portal.
    StartPlaying();
    ASSERT_TRUE(TakePortalBack());
    ASSERT_TRUE(WalkTo(beside));
    EXPECT_TRUE(Shows("04:00:00"));
    ASSERT_TRUE(Approach(
        spot, [&] { return earner()->earnings_Curry < 10; }, 3));
    // He steps away and comes back to show that a second visit, with almost nothing earned,
    // records no further payment.
    ASSERT_TRUE(WalkTo(beside));
    ASSERT_TRUE(Approach(
        spot, [&] { return From(spot) < 1; }, 3));
    EXPECT_THAT(claims(), testing::ElementsAre(4800)) << "nothing more so soon";

    // The clock set back a year: he counts afresh from then, never below nothing.
    Quit();
    options.now = options.now.AddSeconds(-365 * 24 * 3600);
    Prepare([] { SetInfo::PortalOpend(true); });
    StartPlaying();
    ASSERT_TRUE(TakePortalBack());
    ASSERT_TRUE(WalkTo(beside));
    EXPECT_GE(earner()->earnings_Curry, 0);
    EXPECT_FALSE(Shows(":-")) << "a time below nothing";
    // An hour counts in full again, which shows that his start was moved to the new time; kept at
    // the old one, it would still lie a year ahead.
    Drive().Away(3600);
    greeted();
    EXPECT_TRUE(Shows("01:00:"));
}

TEST_F(OverworldTest, AnEarnersEntranceNeverLetsTheFightGoOnUnderAPanel) {
    Begin();
    const Ref<NPCOffLineCoin> earner = Room(15).Owner().GetInChildren<NPCOffLineCoin>(true);
    const Vec3 spot = earner->Position();
    Stand(spot - kForward * 4.0f);
    // Both are triggered at once, without a fight: the experience brings up the level panel and
    // the reported death starts the earner's entrance, so the two overlap.
    GameManager::instance->AddExp(100);
    DropManager::EnemyDieAction(earner->bossID);
    Wait(4);
    ASSERT_EQ(TopPanel(), "LevelUpPanel");
    EXPECT_FALSE(GameManager::instance->IsPlaying());

    Back();
    Wait(0.5f);
    EXPECT_FALSE(GameManager::instance->IsPlaying()) << "now the camera shows him";
    // The bag is opened during the entrance. Four seconds later the fight must still be held, now
    // by the open panel.
    Tap("GamePanel/Bt_Group/Button_Bag");
    Wait(4);
    EXPECT_FALSE(GameManager::instance->IsPlaying());
    Back();

    Drive().Away(240);
    Wait(1);
    // Both values are read before he walks to the earner, since collecting empties the earnings.
    // Each coin collected also gives one point of experience.
    const int experience = SetInfo::Experience(), earned = earner->earnings_Curry;
    Steer(spot, 0.8f);
    EXPECT_GT(earned, 10);
    EXPECT_NEAR(SetInfo::Experience(), experience + earned, 1);
}

TEST_F(OverworldTest, EachEarnerWaitsForABossOfHisOwnRoom) {
    Begin();
    const auto earners = MapManager::instance->Owner().GetAllInChildren<NPCOffLineCoin>(true);
    // Without this an empty list would let the loop pass without checking anything.
    EXPECT_FALSE(earners.empty());
    for (const auto& earner : earners) {
        const auto points = earner->Owner().Parent()->GetAllInChildren<EnemySpwaner>(true);
        EXPECT_TRUE(std::ranges::any_of(points, [&](const auto& point) { return point->dropID == earner->bossID; }))
            << earner->Owner().Path();
    }
}

TEST_F(OverworldTest, TheChartShowsTheHeroOnHisRoomAndTheLocks) {
    Begin();
    Stand(Room(18).Position());
    Hero().Owner().EulerAngles({0, 90, 0});
    Drive().Push("MapPanel");
    Wait(0.2f);
    const Ref<MapPanel> panel = FindComponent<MapPanel>();
    const Ref<Object> chart = panel->arrow->Owner().Parent();
    EXPECT_LT(Distance(panel->arrow->Position(), chart->Find("18")->Position()), 1);
    EXPECT_NEAR(panel->arrow->Position().x, 360, 1);
    EXPECT_NEAR(panel->arrow->Position().y, 590, 20);
    // The hero was turned by 90 degrees, so the arrow's up direction has to point along positive x
    // on the chart.
    EXPECT_NEAR(panel->arrow->Owner().Up().x, 1, 0.01f);
    EXPECT_FALSE(chart->Find("1/Lock")->Active());
    EXPECT_TRUE(chart->Find("2/Lock")->Active());
    EXPECT_TRUE(panel->girl->Active());
    const Vec3 marker = panel->arrow->Owner().LocalPosition(), hero = Hero().Position();
    for (const Ref<RoomModel>& room : MapManager::instance->rooms) {
        SCOPED_TRACE(room->id);
        const Vec3 way = room->Position() - hero;  // On the chart, where the marker would stand.
        // World x and z become chart x and y, scaled by Percent * 2 and measured from the hero's
        // marker. Each room's label must lie within 4 units of the point worked out this way, so
        // the drawn chart and the real layout have to agree.
        const Vec2 drawn = Vec2(marker) + Vec2(way.x, way.z) * panel->Percent * 2.0f;
        EXPECT_LT(Distance(drawn, Vec2(chart->Find(std::to_string(room->id))->LocalPosition())), 4);
    }
    ExpectTidyScreen();
    Tap("MapPanel/Top/Close");
    Wait(0.1f);
    EXPECT_NE(TopPanel(), "MapPanel");
}

TEST_F(OverworldTest, AMapBuiltAnewHasItsEnemiesAndWhatWasPaid) {
    Begin(30);
    // The stay is long enough for three instalments of 10, which uses up his 30 coins; the rebuilt
    // sign must therefore ask for 120 - 30 = 90.
    Stand(BridgeTo(2).Owner().ToWorld({0, 0, -2}));
    Stand(Room(1).Position());
    // The wait after this lets the old map go, and the keeper with it, before a new one is built;
    // otherwise the second search could find the old keeper.
    Destroy(MapManager::instance->Owner());
    Wait(0.1f);
    EXPECT_FALSE(FindObject("Keeper_meadow(Clone)"));
    MapManager::InitMap();
    Wait(2);
    EXPECT_TRUE(Room(1).enemyPos.back()->Get<EnemySpwaner>()->enemy);
    EXPECT_EQ(BridgeTo(2).sides.at(1).text_price->Value(), "90");
    EXPECT_TRUE(FindObject("Keeper_meadow(Clone)"));
}

TEST_F(OverworldTest, ThePracticePropShowsHitsAndHurtsWhoRunsIntoIt) {
    // Play starts without Begin because that would make him invincible, and the loss of health
    // below could not be seen.
    StartPlaying();
    const Ref<Object> prop = Room(0).Owner().Find("Wooden");
    Stand(prop->Position() + kForward * 3.0f, 1.5f);
    prop->Get<ITakeDamage>()->TakeDamage(617, true);
    Wait(0.1f);
    // The second argument doubles the hit: 2 * 617 = 1234.
    EXPECT_TRUE(Shows("1234"));
    Stand(prop->Position(), 0.1f);
    // A single hit of 200; the short stay keeps a second one from being counted.
    EXPECT_EQ(Hero().curryHp, Hero().maxHP - 200);
}

TEST_F(OverworldTest, TheRingToolLaysOutAndRecordsRooms) {
    Begin();
    const Ref<MapMaker> maker = Spawn("Prototypes/MapMaker")->Get<MapMaker>();
    maker->roundSize = {4, 2};
    maker->startAngle = {0, 90};
    maker->BuildMap();
    // Building twice must replace the first layout: 4 + 2 = 6 places, not 12.
    maker->BuildMap();
    ASSERT_EQ(maker->map.size(), 6u);
    // The first ring has four places 90 degrees apart at radius 50, starting at 0, so index 1 lies
    // at 90 degrees on positive x. The second has two at radius 100, starting at 90, so index 5
    // lies at 270 degrees on negative x. An index past the end gives the origin.
    EXPECT_LT(Distance(maker->GetPos(1), {50, 0, 0}), 0.01f);
    EXPECT_LT(Distance(maker->GetPos(5), {-100, 0, 0}), 0.01f);
    EXPECT_EQ(maker->GetPos(6), Vec3(0));
    const auto records = FromJson<rooms>(platform::Files::ReadAll(platform::Folder::Data, "/MapPos.txt").value()).room;
    // The file holds one record more than there are places: the root comes first, with -1 for its
    // parent, so place 5 is record 6.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].rootid, -1);
    EXPECT_EQ(records[6].mapname, "Ground_0/Ground_5");
}

}  // namespace
}  // namespace talvor
