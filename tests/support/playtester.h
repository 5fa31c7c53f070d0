#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/enemy/take_damage.h"
#include "core/prelude.h"
#include "shop/tasks/tasks_manager.h"

namespace talvor {

class Driver;
class Door;
struct RoomData;

/// A player who starts from an empty save and plays by touch alone: the stick, taps and the back key. He may look at
/// anything in the game to make up his mind, but he never stages, buys or watches a video. Each decision is one turn
/// of `Turn`: what to do next, and then how to do it with his thumb. With TALVOR_PLAYER_TRACE set in the environment
/// he tells standard error each new thing he does.
///     Playtester player(Drive());
///     ASSERT_TRUE(player.PlayUntil([] { return SetInfo::PlayerLevel() > 0; }, 120)) << player.Doing();
class Playtester {
public:
    /// The first time he stood in a room.
    struct Arrival {
        int room = 0;
        double seconds = 0;  ///< Of play.
        int level = 0;       ///< As shown.
        int deaths = 0;      ///< Until then.
        int64_t coins = 0;
        int64_t attack = 0, health = 0;           ///< The hero's, then.
        int weaponQuality = -1, weaponLevel = 0;  ///< Of the weapon he wore, quality 0 being white; -1 for none.
        /// The first ordinary enemy he fought there: the volleys of his blades that hurt it before it fell (a volley
        /// is a throw, the blades that set out in one frame, or a round of the blades that orbit him, so a flight or a
        /// rest, the pets and poison count for nothing). Negative where the room has none, or he has not yet felled
        /// one.
        int volleys = -1;
        /// The seconds of fighting its first boss or elite to fall, from the save as he first stood there
        /// (`FightBefore`), for the caller to fill in; negative where the room has none, or he did not fell one.
        double bossSeconds = -1;
        bool bossLost = false;  ///< He fell to it or it still stood when the time was up.
    };

    /// With a weapon's variant (0 crystal, 1 demon, 2 glaive) he wears no other weapon, whatever the bag marks.
    explicit Playtester(Driver& driver, int weapon = -1);

    /// Plays until the condition holds, or for that long in all. False when the time ran out first.
    bool PlayUntil(const std::function<bool()>& done, double seconds);

    double Seconds() const;  ///< Of play so far.
    const std::vector<Arrival>& Arrivals() const { return arrivals_; }
    /// The seconds of play at which the hero first stood in that room; negative if never.
    double ArrivedAt(int room) const;
    /// The rooms of the road, in the order in which their bridges are met, home first.
    static std::vector<int> Road();
    /// How many of them are open.
    static int OpenRooms();
    /// Whether he has seen the ending, and when.
    bool SawEnding() const { return sawEnding_; }
    double EndingAt() const { return endingAt_; }
    /// What he was doing last and where, for a failure message.
    std::string Doing() const;
    /// The princess's room: her two guards hold the ending back until he beats them.
    static constexpr int kEndingRoom = 11;
    /// Told each room with a boss or an elite as he first stands in it, before he fights there, and whether a boss.
    std::function<void(int room, bool boss)> onLeaderRoom;
    /// From the bridge into that room, walks up to a boss and stands still in its reach, his blades and pets idle.
    /// Whether he falls within that long of coming into its reach.
    bool StandBefore(int room, double seconds);
    /// From the bridge into that room, goes for its bosses (or, where it has none, its elites) and fights as in play,
    /// past the others and the pack, until one of them falls:
    /// the seconds of fighting it, from its first wound to its fall, less those in which he rested or was away from it.
    /// Negative if he fell first, or fought one for longer than that, or none fell in ten minutes.
    double FightBefore(int room, double seconds);

    /// One line a room: arrival, level, deaths, coins and the first fights there.
    static std::string Table(const std::vector<Arrival>& arrivals);
    std::string Table() const { return Table(arrivals_); }
    /// The longest stretch of play, in seconds, without a new level or a newly opened room, up to that time (or now).
    double LongestLull(double until = -1) const;

private:
    void Turn();
    void Watch();  ///< Sets up the frame-by-frame measures, once.
    void Note();
    /// Counts the volleys at the first ordinary enemy and times the first boss of the newest room.
    void Measure();
    void WatchBosses();
    void WearChosenWeapon();
    bool Allowed(int itemId) const;
    // Each of these acts, and returns true, when it is the thing to do now.
    bool FollowGuide();
    bool Dismiss();
    bool Dodge();
    bool ClaimTask();
    bool Rest();
    std::optional<Vec3> RestingSpot(const Door& door) const;
    bool Shop();
    bool SeeEnding();
    bool SeeEndingNow();  ///< Once both guards are down.
    static bool GuardStanding(int guard);
    bool PayBridge();
    bool GoToTask();

    // On the screens that spend coins.
    void BuySkills();
    void WearAndUpgrade();
    void HatchEgg();
    void Compose();
    void MakeRoom();
    /// The coins he may spend now: all after a death, else what he does not need for the next bridge.
    int64_t Budget() const;
    /// Whether the current guide task asks for this, and is open.
    static bool Tasked(TaskType type);

    // Moving: each heads one stride that way.
    /// Towards the nearest enemy of the room with that drop id, of any with 0, or the nearest boss or elite.
    static constexpr int kLeaders = -1;
    void Fight(int room, int enemy);
    void Visit(Object& keeper);
    void Travel(int room);
    /// Onto the bridge and over it: ahead is the way its room lies.
    void Cross(const Door& door, bool ahead);
    /// Round the living bosses and elites of his room by the rim, if one stands near his way to the point; false if
    /// none does or he stands across from it.
    bool SteerRound(Vec3 point);
    void Steer(Vec3 point, float seconds = 0.2f);
    bool Press(std::string_view names);

    static const RoomData* Bridge(int room);
    /// Whether one of the room's spawn points is of that rank.
    static bool Has(int room, EnemyType rank);
    /// The arrival whose first ordinary enemy is still to be counted: that of the room where he stands, if it is the
    /// newest or he left it before one was counted; else, unless `beside`, the newest room's.
    Arrival* Counting(bool beside);
    int RoomOfHero() const;
    int RoomOfPoint(Vec3 point) const;
    int FarmingRoom() const;
    /// Whether he has died or been beaten in that room lately.
    bool Shy(int room) const;

    /// A first fight in a new room, as it goes.
    struct Trial {
        Ref<Object> foe;
        int volleys = 0;
        double since = 0;
        int64_t health = 0;  ///< The foe's, as last seen.
        int64_t full = 0;    ///< Its full health, and the room it stands in: the pool hands its body on.
        int room = -1;
        int strikes = 0;        ///< By the blades that orbit him.
        std::set<int> flights;  ///< The throws whose blades have struck it.
        int64_t bladeHarm = 0;  ///< The hit points that his blades took.
        int64_t otherHarm = 0;  ///< Those that his pets, poison and skills took.
    };
    /// A blade in flight, the throw it set out in, and where it is.
    struct Blade {
        Ref<Object> body;
        int flight = 0;
        Vec3 at;
    };

    Driver& drive_;
    int weapon_ = -1;
    double start_ = 0;
    Trial normal_;
    struct BossFight {
        Ref<Object> foe;
        double seen = 0;     ///< When it was last looked at.
        double seconds = 0;  ///< Of fighting it, so far.
    };
    std::vector<BossFight> fights_;   ///< With bosses and elites that he has hurt.
    std::map<int, double> bossFell_;  ///< Room: the seconds its first boss (or elite, if it has none) took.
    Ref<Object> watch_;               ///< Measures each frame.
    /// With the trace on: what hurt him lately, to tell what felled him.
    struct Harm {
        double at = 0;
        int64_t amount = 0;
        std::string by;
    };
    std::vector<Harm> harms_;
    int64_t heroHealth_ = 0;  ///< At the last frame.
    void WatchHarm();
    std::string Fallen() const;
    std::vector<Blade> blades_;                ///< In flight at the last frame.
    int flights_ = 0;                          ///< Throws so far.
    std::vector<double> levelUps_, openings_;  ///< When he rose a level, and when a bridge opened.
    double slowestSeen_ = 0;
    int level_ = 0, opened_ = -1;
    std::vector<int> road_;
    int deaths_ = 0, lastRoom_ = 0;
    bool sawEnding_ = false;
    bool loaded_ = false;  ///< The loading bar has ended; the frames are judged from then on.
    double endingAt_ = -1;
    bool dead_ = false, resting_ = false, visitStep_ = false;
    double lastDeath_ = -1e9, lastShop_ = -1e9;
    /// When each room last killed him or drove him off twice running without a kill; and where and after how many kills
    /// he began his last rest.
    std::map<int, double> setbacks_;
    std::pair<int, int> fled_{-1, 0};
    int shopLevel_ = -1;
    int64_t shopCoins_ = 0;                  ///< What he kept after his last look at skills and bag.
    int64_t wheelPrice_ = 0;                 ///< As the wheel last showed it.
    int64_t boxPrice_ = 0;                   ///< A small box's, as the boxes' keeper last showed it.
    std::pair<int, double> visited_{-1, 0};  ///< The task that sent him to a keeper, and since when.
    std::pair<double, float> restedFrom_;    ///< When he began to rest, and his health then.
    std::set<std::string> acted_;            ///< The screens used since he last stood in the HUD.
    std::vector<Arrival> arrivals_;
    std::string doing_, traced_;
};

}  // namespace talvor
