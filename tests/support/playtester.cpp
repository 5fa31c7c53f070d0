#include "tests/support/playtester.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "app/driver.h"
#include "combat/enemy/enemy.h"
#include "combat/enemy_attacks/enemy_bullet_drop.h"
#include "combat/enemy_attacks/enemy_bullet_laser.h"
#include "combat/enemy_attacks/enemy_bullet_thorn.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "combat/weapons/talvor.h"
#include "combat/weapons/talvor_flier.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/strings.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "items/screens/compose_items.h"
#include "items/screens/equipment_item.h"
#include "items/store/equipment_manager.h"
#include "items/store/item_types.h"
#include "shop/tasks/task_tool.h"
#include "shop/tasks/tasks_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/stick.h"
#include "tools/gm_level_panel.h"
#include "world/hub/npc.h"
#include "world/map/door.h"
#include "world/map/map_manager.h"
#include "world/pets/pet.h"
#include "world/pets/pet_manager.h"
#include "world/story/dialog_box.h"

namespace talvor {
namespace {

/// Calls back once a frame, for what a turn is too coarse to see.
class FrameWatch : public Behaviour {
public:
    std::function<void()> onFrame;
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};
ENGINE_COMPONENT(FrameWatch);

constexpr float kTurnSeconds = 0.2f;
/// He passes a boss or elite at least this far off, beyond its notice and his pets' reach, going round by the rim of
/// the floor, this far from the room's middle (between the town portals and the walls), a step of this angle at a time.
constexpr float kShunBoss = 17, kRim = 20.5f, kRimStep = 0.4f;
/// A town portal's doorway is about this wide, less half of it.
constexpr float kClearOfPortal = 2.5f;
/// Nearer than this to a town portal, he stands where it brought him back.
constexpr float kBesidePortal = 4;
/// Beyond a beam's edge by this, he is out of it.
constexpr float kBeamMargin = 1;
/// Within this beyond that, he is beside it.
constexpr float kBesideBeam = 1.5f;
/// Beyond the edge of a falling shell's marked circle by this, he is clear of its blast.
constexpr float kShellMargin = 0.8f;
/// Nearer than this to a boss that he has hurt, and not resting, he is fighting it.
constexpr float kInFight = 20;
/// Within this of a foe's middle, a blade of his is the one that struck it.
constexpr float kBladeReach = 3;
/// Nearer than this to a room's middle, he stands in it.
constexpr float kInRoom = 21;
/// Below this share of his hit points he steps back to heal, and he comes again above the second.
constexpr float kFlee = 0.35f, kRested = 0.9f;
/// How far along a bridge, either way from its door, he looks for a quiet place to rest.
constexpr float kBridgeReach = 24;
/// If his hit points come back slower than this share a second, he goes home to heal, after that long.
constexpr float kHealing = 0.004f, kHealingSeconds = 10;
/// After a death he spends all his coins on strength for this long, rather than saving them for the next bridge.
constexpr double kWeakSeconds = 300;
/// With the trace on, he tells each new slowest frame over this.
constexpr double kTracedFrame = 0.004;
/// The longest he takes, from the bridge, to fight his way through a room to a boss or elite and fell it.
constexpr double kClearingSeconds = 600;
/// The longest walk from home to a room.
constexpr double kWalkSeconds = 600;
/// After a death or a beating he farms short of that room, and hunts nothing there, for this long.
constexpr double kShyingSeconds = 1800;
/// He looks at his skills and bag at least this often.
constexpr double kShopSeconds = 120;
constexpr int64_t kShopCoins = 500;
/// The ending plays in the princess's room once both these guards lie defeated.
constexpr int kGuards[] = {1101010, 1101016};
constexpr float kNearPrincess = 10;
/// The best quality makes nothing.
constexpr int kBest = 7;
/// He splits what he does not need when the bag has fewer free cells than this.
constexpr int kRoomInBag = 6;
/// A room with more spawn points than this has a pack to farm, not only a boss.
constexpr size_t kPack = 4;
/// He tries a keeper's task for this long, and comes back to it that often.
constexpr double kVisitSeconds = 90, kRevisitSeconds = 600;
/// Round a boss he keeps this share of his reach, and turns about after so long.
constexpr float kCircleShare = 0.7f;
constexpr double kCircleSeconds = 5;
/// Going for a leader, he does not walk on through a crowd: while this many of its pack stand within his reach he
/// fights the nearest of them where he stands, as a player clears his way.
constexpr int kCrowd = 3;

PlayerController& Hero() {
    return *PlayerController::_instance;
}
RoomModel& RoomAt(int id) {
    return *MapManager::instance->rooms.at(id);
}
/// Whether a point lies on a beam's line, or within a step of it.
bool InBox(const BoxCollider& box, Vec3 point, float margin) {
    const Vec3 local = box.Owner().ToLocal(point) - box.Centre(), half = box.Size() * 0.5f;
    return std::abs(local.x) < half.x + margin && std::abs(local.z) < half.z + margin;
}
bool InBeam(const EnemyBulletLaser& beam, Vec3 point, float margin = kBeamMargin) {
    return InBox(*beam.boxCollider, point, margin);
}
/// Whether a point lies on the lane of a row of thorns, or within `margin` of it.
bool InLane(const EnemyBulletThorn& row, Vec3 point, float margin = kBeamMargin) {
    return std::ranges::any_of(row.gos,
                               [&](const Ref<BoxCollider>& thorn) { return thorn && InBox(*thorn, point, margin); });
}
/// A row of thorns is marked, then shoots up and sinks again.
bool Rising(const EnemyBulletThorn& row) {
    return (row.ring && row.ring->ActiveInScene()) ||
           std::ranges::any_of(row.gos, [](const Ref<BoxCollider>& thorn) { return thorn && thorn->Enabled(); });
}
/// How near the path from `a` to `b` passes `point`, on the ground.
float FlatFromPath(Vec3 a, Vec3 b, Vec3 point) {
    const Vec2 from(a.x, a.z), way = Vec2(b.x, b.z) - from, to = Vec2(point.x, point.z) - from;
    const float share = glm::dot(way, way) > 0 ? std::clamp(glm::dot(to, way) / glm::dot(way, way), 0.0f, 1.0f) : 0;
    return glm::length(to - way * share);
}
bool Talking() {
    return DialogBox::_instance() && DialogBox::_instance()->Showing();
}
int BagItemAt(int index) {
    const auto& bag = EquipmentManager::equipmentInBag;
    return index >= 0 && index < std::ssize(bag) && bag[index] ? bag[index]->id : 0;
}
float Health() {
    return Hero().maxHP > 0 ? float(Hero().curryHp) / float(Hero().maxHP) : 1;
}

std::string TopPanel(Driver& drive) {
    const Node panels = drive.State().At("panels");
    return panels.items.empty() ? "" : panels.items.back().text;
}

/// A price as the game shows it: "950", "1,200", "1.2K", "3M", perhaps after an icon.
int64_t ReadAmount(std::string_view text) {
    static constexpr std::pair<char, double> kUnits[] = {{'K', 1e3}, {'M', 1e6}, {'B', 1e9}, {'T', 1e12}};
    const size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return INT64_MAX;
    std::string digits;
    size_t end = first;
    for (; end < text.size() && (std::isdigit(text[end]) || text[end] == '.' || text[end] == ','); ++end)
        if (text[end] != ',') digits += text[end];
    double amount = std::stod(digits);
    for (const auto& [unit, factor] : kUnits)
        if (end < text.size() && text[end] == unit) amount *= factor;
    return int64_t(std::ceil(amount));
}

/// The shown, tappable controls whose paths hold all of these.
std::vector<InterfaceItem> Controls(std::initializer_list<std::string_view> parts) {
    std::vector<InterfaceItem> found;
    for (InterfaceItem& item : ListInterface())
        if (item.tappable && !item.covered && std::ranges::all_of(parts, [&](std::string_view part) {
                return item.path.find(part) != std::string::npos;
            }))
            found.push_back(std::move(item));
    return found;
}

std::string TextOf(const std::string& path) {
    for (const InterfaceItem& item : ListInterface())
        if (item.path == path) return item.text;
    return {};
}

}  // namespace

Playtester::Playtester(Driver& driver, int weapon)
    : drive_(driver), weapon_(weapon), start_(Clock::PreciseRealTime()) {}

double Playtester::Seconds() const {
    return Clock::PreciseRealTime() - start_;
}

std::vector<int> Playtester::Road() {
    // The bridge into a room is its first; the room behind it is the other one nearest to it.
    const auto& rooms = MapManager::instance->rooms;
    std::vector<int> behind(rooms.size(), -1);
    for (size_t id = 1; id < rooms.size(); ++id) {
        if (!rooms[id] || rooms[id]->doors.empty()) continue;
        const Vec3 bridge = rooms[id]->doors.front()->Position();
        float nearest = 1e9f;
        for (size_t other = 0; other < rooms.size(); ++other)
            if (other != id && rooms[other] && Flat(rooms[other]->Position(), bridge) < nearest) {
                nearest = Flat(rooms[other]->Position(), bridge);
                behind[id] = int(other);
            }
    }
    std::vector<int> road{0};
    for (bool more = true; more;) {
        more = false;
        for (size_t id = 1; id < rooms.size(); ++id)
            if (behind[id] == road.back() && std::ranges::find(road, int(id)) == road.end()) {
                road.push_back(int(id));
                more = true;
                break;
            }
    }
    return road;
}

bool Playtester::Has(int room, EnemyType rank) {
    return std::ranges::any_of(RoomAt(room).enemyPos, [rank](const Ref<Object>& point) {
        const Ref<EnemySpwaner> spawner = point->Get<EnemySpwaner>();
        return spawner && spawner->enemyType == rank;
    });
}

const RoomData* Playtester::Bridge(int room) {
    for (const RoomData& data : EnemyManager::_instance->unlockMsg())
        if (data.id == room) return &data;
    return nullptr;
}

int Playtester::OpenRooms() {
    const std::vector<int> road = Road();
    int open = 0;
    while (open + 1 < int(road.size()) && Bridge(road[open + 1]) && Bridge(road[open + 1])->isunlocked()) ++open;
    return open;
}

double Playtester::ArrivedAt(int room) const {
    for (const Arrival& arrival : arrivals_)
        if (arrival.room == room) return arrival.seconds;
    return -1;
}

bool Playtester::PlayUntil(const std::function<bool()>& done, double seconds) {
    for (const double end = Seconds() + seconds; Seconds() < end;) {
        if (done()) return true;
        Turn();
    }
    return done();
}

std::string Playtester::Doing() const {
    std::string ahead = "every room is open";
    if (const int open = OpenRooms(); open + 1 < int(road_.size()))
        if (const RoomData* next = Bridge(road_[open + 1]))
            ahead = fmt::format("the bridge to room {} has {} of {} coins", next->id, next->curry, next->need);
    return fmt::format(
        "after {:.1f} minutes, at level {} with {} coins and {} deaths, in room {}, where {}; on task {}, {}{}",
        Seconds() / 60, SetInfo::PlayerLevel() + 1, SetInfo::Coin_Count(), deaths_, lastRoom_, ahead,
        SetInfo::TaskIndex(), sawEnding_ ? "the ending seen: " : "before the ending: ", doing_);
}

std::string Playtester::Table(const std::vector<Arrival>& arrivals) {
    const auto shown = [](double value, const char* format) {
        return value < 0 ? std::string("-") : fmt::format(fmt::runtime(format), value);
    };
    std::string table = " room  minutes  level  deaths      coins   attack   health  weapon  volleys  boss s\n";
    for (const Arrival& arrival : arrivals)
        table += fmt::format(
            "{:5}  {:7.1f}  {:5}  {:6}  {:9}  {:7}  {:7}  {:>6}  {:>7}  {:>6}\n", arrival.room, arrival.seconds / 60,
            arrival.level, arrival.deaths, arrival.coins, arrival.attack, arrival.health,
            arrival.weaponQuality < 0 ? std::string("-")
                                      : fmt::format("{}+{}", arrival.weaponQuality + 1, arrival.weaponLevel),
            shown(arrival.volleys, "{:.0f}"), arrival.bossLost ? "lost" : shown(arrival.bossSeconds, "{:.0f}"));
    return table;
}

double Playtester::LongestLull(double until) const {
    if (until < 0) until = Seconds();
    std::vector<double> news = levelUps_;
    news.insert(news.end(), openings_.begin(), openings_.end());
    std::erase_if(news, [until](double at) { return at > until; });
    news.push_back(until);
    std::ranges::sort(news);
    double longest = 0, last = 0;
    for (double at : news) longest = std::max(longest, at - std::exchange(last, at));
    return longest;
}

// Deciding.

void Playtester::Turn() {
    if (!PlayerController::_instance || !MapManager::instance) {
        doing_ = "waiting for the game";
        drive_.Wait(kTurnSeconds);
        return;
    }
    road_ = Road();
    Watch();
    Note();
    if (FollowGuide() || Dismiss() || Dodge() || ClaimTask() || SeeEndingNow() || Rest() || Shop() || PayBridge() ||
        SeeEnding() || GoToTask())
        return;
    doing_ = "farming";
    Fight(FarmingRoom(), 0);
}

void Playtester::Watch() {
    if (!watch_) {
        watch_ = NewObject("Playtester");
        watch_->KeepAcrossScenes();
        // The first ordinary enemy of a new room and the bosses in a fight are watched frame by frame, so that each
        // volley and pause is seen.
        watch_->Add<FrameWatch>()->onFrame = [this] {
            if (std::getenv("TALVOR_PLAYER_TRACE")) WatchHarm();
            // So is a room whose first enemy is still to be counted, while he stands in it, so that the blow is seen
            // with the blades beside it.
            if (normal_.foe || Counting(true))
                Measure();
            else if (!fights_.empty())
                WatchBosses();
        };
    }
}

void Playtester::Note() {
    // The loading bar builds the world a piece a frame; the play's frames are those after it.
    if (!loaded_ && GameManager::instance && GameManager::instance->IsPlaying() && !FindObject("Canvas/Loading")) {
        loaded_ = true;
        engine::World::Current().ForgetSlowestFrames();
    }
    if (const double slowest = drive_.SlowestFrames().workProcessor.seconds;
        std::getenv("TALVOR_PLAYER_TRACE") && slowest > std::exchange(slowestSeen_, slowest) && slowest > kTracedFrame)
        std::fprintf(stderr, "%7.1f a frame of %.1f ms, while %s\n", Seconds(), slowest * 1000, doing_.c_str());
    if (std::getenv("TALVOR_PLAYER_TRACE") && doing_ != traced_) {
        traced_ = doing_;
        const Vec3 at = Hero().Position();
        std::fprintf(stderr, "%7.1f (%.0f %.0f) L%d c%ld hp%.2f bag%d: %s\n", Seconds(), at.x, at.z,
                     SetInfo::PlayerLevel() + 1, long(SetInfo::Coin_Count()), Health(), EquipmentManager::EmptyCount(),
                     doing_.c_str());
    }
    const bool dead = TopPanel(drive_) == "RevivePanel";
    if (dead && !dead_) {
        if (std::getenv("TALVOR_PLAYER_TRACE"))
            std::fprintf(stderr, "%7.1f fallen in room %d to %s\n", Seconds(), lastRoom_, Fallen().c_str());
        ++deaths_;
        lastDeath_ = setbacks_[lastRoom_] = Seconds();
    }
    dead_ = dead;
    // She speaks as soon as he comes to her with both her guards down.
    if (const Ref<Object> ending = RoomAt(kEndingRoom).Owner().Find("Ending");
        !sawEnding_ && ending && Talking() && Flat(ending->Position(), Hero().Position()) < kNearPrincess &&
        std::ranges::all_of(kGuards, [](int guard) { return SetInfo::GetBossKillTime(guard) > 0; })) {
        sawEnding_ = true;
        endingAt_ = Seconds();
    }
    if (SetInfo::PlayerLevel() != level_) {
        level_ = SetInfo::PlayerLevel();
        levelUps_.push_back(Seconds());
    }
    // A bridge, once open, stays open: a room counts the first time it opens.
    if (const int open = OpenRooms(); open > opened_) {
        if (opened_ >= 0) {
            openings_.push_back(Seconds());
            if (std::getenv("TALVOR_PLAYER_TRACE"))
                std::fprintf(stderr, "%7.1f room %d opened\n", Seconds(), road_.at(open));
        }
        opened_ = open;
    }
    Measure();
    if (!GameManager::instance->IsPlaying()) return;
    const int room = lastRoom_ = RoomOfHero();
    if (Flat(RoomAt(room).Position(), Hero().Position()) < kInRoom && ArrivedAt(room) < 0) {
        arrivals_.push_back({room, Seconds(), SetInfo::PlayerLevel() + 1, deaths_, SetInfo::Coin_Count(),
                             int64_t(PlayerMessage::Attack()), PlayerMessage::HP_Max()});
        if (const OwnedItem& weapon = EquipmentManager::equipmentInClothing.at(0))
            arrivals_.back().weaponQuality = int(weapon->quality), arrivals_.back().weaponLevel = weapon->level;
        normal_ = {};
        if (onLeaderRoom && (Has(room, EnemyType::boss) || Has(room, EnemyType::elite)))
            onLeaderRoom(room, Has(room, EnemyType::boss));
    }
}

void Playtester::WatchHarm() {
    // A blow is put down to a lit beam that he stands in, else to a shot beside him, else to the nearest enemy.
    constexpr double kRemembered = 20;
    constexpr float kShotReach = 3;
    const int64_t health = Hero().curryHp;
    if (const int64_t lost = std::exchange(heroHealth_, health) - health; lost > 0) {
        std::string by;
        const Vec3 hero = Hero().Position();
        for (const Ref<EnemyBulletLaser>& beam : SceneRoot().GetAllInChildren<EnemyBulletLaser>())
            if (beam->laser && beam->laser->ActiveInScene() && beam->boxCollider && InBeam(*beam, hero)) by = "beams";
        if (by.empty())
            for (const Ref<EnemyBullet>& shot : SceneRoot().GetAllInChildren<EnemyBullet>())
                if (shot->Owner().ActiveInScene() && Flat(shot->Position(), hero) < kShotReach)
                    by = "shots of " + std::string(shot->Owner().Name());
        if (by.empty()) {
            float nearest = 1e9f;
            for (Object* body : AllWithTag("Enemy"))
                if (const Ref<Enemy> foe = body->Get<Enemy>();
                    foe && !foe->isDie && Flat(body->Position(), hero) < nearest) {
                    nearest = Flat(body->Position(), hero);
                    by = fmt::format("{} {} of level {}", foe->GetEnemyType() == EnemyType::def ? "an enemy" : "a boss",
                                     foe->Spwaner ? foe->Spwaner->enemyMessage.enemyID : 0, foe->level);
                }
        }
        harms_.push_back({Seconds(), lost, by.empty() ? "nothing near" : by});
    }
    std::erase_if(harms_, [&](const Harm& harm) { return Seconds() - harm.at > kRemembered; });
}

std::string Playtester::Fallen() const {
    std::map<std::string, int64_t> by;
    int64_t all = 0;
    for (const Harm& harm : harms_) by[harm.by] += harm.amount, all += harm.amount;
    std::vector<std::pair<int64_t, std::string>> most;
    for (const auto& [what, amount] : by) most.emplace_back(amount, what);
    std::ranges::sort(most, std::greater{});
    std::string told;
    for (const auto& [amount, what] : most)
        told += fmt::format("{}{} {:.0f}%", told.empty() ? "" : ", ", what,
                            100.0 * double(amount) / double(std::max<int64_t>(all, 1)));
    return fmt::format("{} ({} hit points in 20 s, of {})", told, all, Hero().maxHP);
}

void Playtester::WatchBosses() {
    // Bosses and elites: the time of fighting from the first blow to the fall, wherever he fights them (often from the
    // bridge). While he rests or is away from it, he is not fighting it; one that heals whole meanwhile starts afresh.
    std::erase_if(fights_, [&](BossFight& fight) {
        const Ref<Enemy> foe = fight.foe ? fight.foe->Get<Enemy>() : nullptr;
        if (foe && !resting_ && Flat(fight.foe->Position(), Hero().Position()) < kInFight)
            fight.seconds += Seconds() - fight.seen;
        fight.seen = Seconds();
        if (!foe || foe->isDie) {
            // Where the room has bosses, the first of them to fall; else its first elite.
            if (const int room = foe ? RoomOfPoint(foe->startpos) : -1;
                foe && (foe->GetEnemyType() == EnemyType::boss || !Has(room, EnemyType::boss)))
                bossFell_.emplace(room, fight.seconds);
            return true;
        }
        return foe->curryHP >= foe->hp;
    });
    for (Object* body : AllWithTag("Enemy"))
        if (const Ref<Enemy> foe = body->Get<Enemy>();
            foe && !foe->isDie && foe->GetEnemyType() != EnemyType::def && foe->curryHP < foe->hp &&
            std::ranges::none_of(fights_, [&](const BossFight& fight) { return fight.foe.Get() == body; }))
            fights_.push_back({Ref<Object>(*body), Seconds()});
}

void Playtester::Measure() {
    // A volley is a throw: the blades that set out in one frame. A foe struck by the blades of one throw, once or
    // again and again as a glaive circles the pack, has taken one volley, whatever other throws flew meanwhile.
    std::vector<Blade> blades;
    bool setOut = false;
    for (const Ref<Talvor>& blade : SceneRoot().GetAllInChildren<Talvor>()) {
        if (!blade->Owner().ActiveInScene()) continue;
        const Ref<Object> body(blade->Owner());
        const auto known = std::ranges::find(blades_, body, &Blade::body);
        if (known == blades_.end() && !std::exchange(setOut, true)) ++flights_;
        blades.push_back({body, known == blades_.end() ? flights_ : known->flight, body->Position()});
    }
    // The blades that orbit him are never new: each darts off by itself, and a round of them all is his volley.
    const auto orbiting =
        std::ranges::count_if(SceneRoot().GetAllInChildren<TalvorFlier>(),
                              [](const Ref<TalvorFlier>& flier) { return flier->Owner().ActiveInScene(); });
    // A blade may be gone in the frame of its blow, so they are looked for where they were as well as where they are.
    std::vector<Blade> seen = std::exchange(blades_, blades);
    seen.insert(seen.end(), blades.begin(), blades.end());
    const auto throwsAt = [&](const Object& foe) {
        std::set<int> near;
        for (const Blade& blade : seen)
            if (Flat(blade.at, foe.Position()) < kBladeReach) near.insert(blade.flight);
        return near;
    };
    const auto dead = [](const Ref<Object>& foe) { return !foe || !foe->Get<Enemy>() || foe->Get<Enemy>()->isDie; };
    if (normal_.foe) {
        const Ref<Enemy> foe = normal_.foe ? normal_.foe->Get<Enemy>() : Ref<Enemy>();
        const int64_t health = foe ? std::max<int64_t>(foe->curryHP, 0) : 0;
        // Only his blades' blows count: the pets' shots, poison and the skills hurt it too. The blow that fells it
        // counts like any other, if the enemy is still there to be seen beside the blade.
        const std::set<int> struck = throwsAt(*normal_.foe);
        // Left behind, it went back to its place whole, or, when he went far, to the pool, which may hand the body on
        // to an enemy of another room: either way the next one he hurts in the room is the first fight.
        const bool elsewhere = foe && (!normal_.foe->ActiveInScene() || foe->hp != normal_.full ||
                                       RoomOfPoint(foe->startpos) != normal_.room);
        if ((health > normal_.health || elsewhere) && !dead(normal_.foe)) {
            if (std::getenv("TALVOR_PLAYER_TRACE"))
                std::fprintf(stderr, "%7.1f room %d's first enemy came back whole after %d volleys\n", Seconds(),
                             normal_.room, normal_.volleys);
            normal_ = {};
        } else if (const int64_t harm = std::exchange(normal_.health, health) - health; harm > 0) {
            if (struck.empty()) {
                normal_.otherHarm += harm;
            } else {
                normal_.bladeHarm += harm;
                if (orbiting > 0)
                    normal_.volleys = int((++normal_.strikes + orbiting - 1) / orbiting);
                else if (std::ranges::any_of(struck, [&](int flight) { return !normal_.flights.contains(flight); }))
                    ++normal_.volleys;
                normal_.flights.insert(struck.begin(), struck.end());
            }
        }
        if (normal_.foe && dead(normal_.foe)) {
            // One that the others felled, or mostly felled, tells little of his blades: the next one counts.
            const Trial trial = std::exchange(normal_, {});
            const auto arrival = std::ranges::find(arrivals_, trial.room, &Arrival::room);
            if (arrival != arrivals_.end() && trial.volleys > 0 && trial.bladeHarm >= trial.otherHarm)
                arrival->volleys = trial.volleys;
            if (std::getenv("TALVOR_PLAYER_TRACE"))
                std::fprintf(stderr,
                             "%7.1f room %d's first enemy fell to %d volleys, which took %ld of its %ld hit points\n",
                             Seconds(), trial.room, trial.volleys, long(trial.bladeHarm),
                             long(trial.bladeHarm + trial.otherHarm));
        }
    }
    WatchBosses();
    // The first ordinary enemy that he has hurt in the room.
    const Arrival* arrival = normal_.foe ? nullptr : Counting(false);
    if (!arrival) return;
    for (Object* body : AllWithTag("Enemy")) {
        const Ref<Enemy> foe = body->Get<Enemy>();
        if (!foe || foe->isDie || foe->curryHP >= foe->hp || foe->GetEnemyType() != EnemyType::def ||
            RoomOfPoint(foe->startpos) != arrival->room)
            continue;
        // The throw that hurt it, if one is beside it; else a pet or a skill did.
        std::set<int> flights = throwsAt(*body);
        const int64_t harm = foe->hp - foe->curryHP;
        normal_ = {.foe = Ref<Object>(*body),
                   .since = Seconds(),
                   .health = foe->curryHP,
                   .full = foe->hp,
                   .room = arrival->room};
        if (flights.empty()) {
            normal_.otherHarm = harm;
        } else {
            normal_.volleys = 1, normal_.strikes = orbiting > 0 ? 1 : 0, normal_.bladeHarm = harm;
            normal_.flights = std::move(flights);
        }
        break;
    }
}

Playtester::Arrival* Playtester::Counting(bool beside) {
    if (arrivals_.empty()) return nullptr;
    const auto unmeasured = [](const Arrival& arrival) { return arrival.room != 0 && arrival.volleys < 0; };
    const int here = RoomOfHero();
    if (const auto there = std::ranges::find(arrivals_, here, &Arrival::room);
        there != arrivals_.end() && unmeasured(*there) && (&*there == &arrivals_.back() || Has(here, EnemyType::def)))
        return &*there;
    return !beside && unmeasured(arrivals_.back()) ? &arrivals_.back() : nullptr;
}

bool Playtester::Shy(int room) const {
    const auto setback = setbacks_.find(room);
    return setback != setbacks_.end() && Seconds() - setback->second < kShyingSeconds;
}

int Playtester::FarmingRoom() const {
    // The furthest open room with a pack, short of every such room where he has died or been beaten lately. A room of
    // bosses alone he passes by the rim of its floor.
    int last = OpenRooms();
    for (const auto& [room, at] : setbacks_)
        if (Seconds() - at < kShyingSeconds && RoomAt(room).enemyPos.size() > kPack) {
            const auto fell = std::ranges::find(road_, room) - road_.begin();
            last = std::min<int>(last, int(fell) - 1);
        }
    for (int index = std::max(last, 1); index > 1; --index)
        if (RoomAt(road_[index]).enemyPos.size() > kPack) return road_[index];
    return road_.at(1);
}

int Playtester::RoomOfHero() const {
    return RoomOfPoint(Hero().Position());
}

int Playtester::RoomOfPoint(Vec3 point) const {
    int best = 0;
    for (int id : road_)
        if (Flat(RoomAt(id).Position(), point) < Flat(RoomAt(best).Position(), point)) best = id;
    return best;
}

int64_t Playtester::Budget() const {
    const bool weak = lastDeath_ > -1 && Seconds() - lastDeath_ < kWeakSeconds;
    const int open = OpenRooms();
    int64_t keep = 0;
    if (!weak && open + 1 < int(road_.size()))
        if (const RoomData* next = Bridge(road_[open + 1])) keep = next->need - next->curry;
    return SetInfo::Coin_Count() - keep;
}

bool Playtester::Tasked(TaskType type) {
    const TaskMsg* task = TasksManager::GetTask();
    return task && task->taskType == type && !task->Finished() && SetInfo::PlayerLevel() >= task->taskLevel;
}

bool Playtester::Dismiss() {
    // A panel over a dialogue has the taps until it is closed.
    if (Talking() && UIManager::Instance().StackCount() <= 1) {
        doing_ = "reading";
        drive_.Wait(0.3f);
        drive_.Tap(Vec2(360, 60));
        return true;
    }
    if (Press("Review/Prompt/Later")) {
        doing_ = "declining to rate the game";
        return true;
    }
    const std::string top = TopPanel(drive_);
    if (top == "GamePanel" || top.empty()) {
        acted_.clear();
        return false;
    }
    doing_ = "on " + top;
    drive_.Wait(0.3f);
    if (top == "GDRP" && Press("GDRP/Window/Body/Agree")) return true;
    if (top == "RevivePanel") return Press("RevivePanel/Home") || true;
    if (top == "ChestPanel") return Press("ChestPanel/Card_0") || Press("ChestPanel/Claim") || true;
    if (top == "BossRewardPanel" && Press("BossRewardPanel/Claim")) return true;
    // Each screen that spends is used once a visit, and then closed.
    if (acted_.insert(top).second) {
        if (top == "SkillPanel") BuySkills();
        if (top == "EquPanel") WearAndUpgrade();
        if (top == "RandomPanel" && Press("RandomPanel/Awaken")) return drive_.Wait(3), Press("RandomPanel/Continue");
        if (top == "GiftPanel") {
            wheelPrice_ = ReadAmount(TextOf(GameTest::Path("GiftPanel/Paid/Label")));
            if (Press("GiftPanel/Paid")) return drive_.Wait(6), Press("GiftPanel/Continue");
        }
        if (top == "PetPanel") HatchEgg();
        if (top == "BoxPanel") boxPrice_ = ReadAmount(TextOf(GameTest::Path("BoxPanel/Small/Buy/Label")));
        if (top == "BoxPanel" && (Press("BoxPanel/Small/Key") || Press("BoxPanel/Big/Key") ||
                                  (Tasked(TaskType::开启宝箱) && Press("BoxPanel/Small/Buy"))))
            return drive_.Wait(4), Press("BoxPanel/Continue");
    }
    if (TopPanel(drive_) == top) drive_.Key("back");
    drive_.Wait(0.2f);
    return true;
}

bool Playtester::Dodge() {
    // A beam burns where its warning line lies, over and over while he stays, and a row of thorns shoots up along its
    // marked lane; both count as beams here. In one, or in the marked circle where a shell is about to fall, he steps
    // out to the nearest place that every line clears by a step and every circle by a little; beside a beam, he
    // stands till it has burnt out, throwing all the while, for his way to the fight might cross it.
    std::vector<Ref<EnemyBulletLaser>> beams;
    for (const Ref<EnemyBulletLaser>& beam : SceneRoot().GetAllInChildren<EnemyBulletLaser>())
        if (beam->boxCollider &&
            ((beam->line && beam->line->ActiveInScene()) || (beam->laser && beam->laser->ActiveInScene())))
            beams.push_back(beam);
    std::vector<Ref<EnemyBulletThorn>> lanes;
    for (const Ref<EnemyBulletThorn>& row : SceneRoot().GetAllInChildren<EnemyBulletThorn>())
        if (Rising(*row)) lanes.push_back(row);
    std::vector<std::pair<Vec3, float>> shells;
    for (const Ref<EnemyBulletDrop>& shell : SceneRoot().GetAllInChildren<EnemyBulletDrop>())
        if (shell->ring && shell->ring->ActiveInScene()) shells.emplace_back(shell->ring->Position(), shell->HitRange);
    const auto burns = [&](Vec3 point, float margin) {
        return std::ranges::any_of(beams,
                                   [&](const Ref<EnemyBulletLaser>& beam) { return InBeam(*beam, point, margin); }) ||
               std::ranges::any_of(lanes,
                                   [&](const Ref<EnemyBulletThorn>& row) { return InLane(*row, point, margin); });
    };
    const auto falls = [&](Vec3 point) {
        return std::ranges::any_of(
            shells, [&](const auto& shell) { return Flat(point, shell.first) < shell.second + kShellMargin; });
    };
    const Vec3 hero = Hero().Position();
    const bool inBeam = burns(hero, kBeamMargin);
    if (!inBeam && !falls(hero)) {
        if (!burns(hero, kBeamMargin + kBesideBeam)) return false;
        doing_ = "waiting beside a beam";
        drive_.Wait(kTurnSeconds);
        return true;
    }
    doing_ = inBeam ? "stepping out of a beam" : "stepping out from under a shell";
    for (const float margin : {kBeamMargin + kBesideBeam, kBeamMargin})
        for (float away = 1; away <= 8; away += 1)
            for (float angle = 0; angle < 360; angle += 30)
                if (const Vec3 spot =
                        hero + Vec3(std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle))) * away;
                    !burns(spot, margin) && !falls(spot)) {
                    Steer(spot, kTurnSeconds);
                    return true;
                }
    return false;
}

bool Playtester::FollowGuide() {
    const std::vector<InterfaceItem> guides = Controls({"Guide"});
    if (guides.empty()) return false;
    doing_ = "following the guide to " + guides.back().path;
    drive_.Wait(0.5f);
    Press(guides.back().path);
    drive_.Wait(0.4f);
    return true;
}

bool Playtester::ClaimTask() {
    const TaskMsg* task = TasksManager::GetTask();
    if (!task || !task->Finished() || SetInfo::PlayerLevel() < task->taskLevel) return false;
    doing_ = "claiming task " + std::to_string(task->taskID);
    return Press("GamePanel/Task/Card");
}

bool Playtester::Rest() {
    if (!resting_ && Health() >= kFlee) return false;
    if (!resting_) {
        restedFrom_ = {Seconds(), Health()};
        const std::pair<int, int> fled{RoomOfHero(), GameManager::levelKill};
        if (fled.first != 0 && std::exchange(fled_, fled) == fled) setbacks_[fled.first] = Seconds();
    }
    resting_ = Health() < kRested && GameManager::instance->IsPlaying();
    if (!resting_) return false;
    doing_ = "resting";
    // On the bridge into his room, out of the enemies' reach, as long as he heals there; else in the ring at home.
    const int here = RoomOfHero();
    const bool healing = Health() > restedFrom_.second + kHealing * float(Seconds() - restedFrom_.first);
    if (here == 0 || (!healing && Seconds() - restedFrom_.first > kHealingSeconds)) {
        doing_ = "healing at home";
        if (const Ref<Object> ring = FindObject("ReLife"); ring && here == 0)
            Steer(ring->Position(), 0.5f);
        else
            Travel(0);
        return true;
    }
    const std::optional<Vec3> spot = RestingSpot(*RoomAt(here).doors.front());
    if (!spot) {
        doing_ = "healing at home";
        Travel(0);
    } else if (Flat(*spot, Hero().Position()) > 1) {
        if (!SteerRound(*spot)) Steer(*spot, 0.3f);
    } else {
        drive_.Wait(1);
    }
    return true;
}

std::optional<Vec3> Playtester::RestingSpot(const Door& door) const {
    // The place on the bridge furthest from every room, where no enemy follows, and beyond the notice of every boss
    // and elite: a guard of the room beside would come for him there.
    std::vector<Vec3> leaders;
    for (Object* body : AllWithTag("Enemy"))
        if (const Ref<Enemy> foe = body->Get<Enemy>(); foe && !foe->isDie && foe->isBoss)
            leaders.push_back(body->Position());
    std::optional<Vec3> best;
    float furthest = 0;
    for (float along = -kBridgeReach; along <= kBridgeReach; along += 1) {
        const Vec3 point = door.Owner().ToWorld({0, 0, along});
        if (std::ranges::any_of(leaders, [&](Vec3 leader) { return Flat(leader, point) < kShunBoss; })) continue;
        float nearest = 1e9f;
        for (int id : road_) nearest = std::min(nearest, Flat(RoomAt(id).Position(), point));
        if (nearest > furthest) furthest = nearest, best = point;
    }
    return best;
}

bool Playtester::Shop() {
    // At each level, every two minutes, and when a chest or a boss has brought him half as many coins again as he
    // had: a fight on arrival should not find the coins for his upgrades still in his purse.
    if (SetInfo::PlayerLevel() == shopLevel_ && Seconds() - lastShop_ < kShopSeconds &&
        SetInfo::Coin_Count() < shopCoins_ + shopCoins_ / 2 + kShopCoins)
        return false;
    shopLevel_ = SetInfo::PlayerLevel();
    lastShop_ = Seconds();
    doing_ = "looking at skills and bag";
    if (Press("GamePanel/Button_Skill")) {
        drive_.Wait(0.5f);
        BuySkills();
        drive_.Key("back");
        drive_.Wait(0.3f);
    }
    if (Press("GamePanel/Button_Bag")) {
        drive_.Wait(0.5f);
        WearAndUpgrade();
        drive_.Key("back");
        drive_.Wait(0.3f);
    }
    shopCoins_ = SetInfo::Coin_Count();
    return true;
}

void Playtester::BuySkills() {
    // The cheapest first, as long as the budget lasts.
    for (int bought = 0; bought < 40; ++bought) {
        std::string cheapest;
        int64_t price = INT64_MAX;
        for (const InterfaceItem& buy : Controls({"SkillPanel", "Offer/Buy"})) {
            const int64_t asked = ReadAmount(TextOf(Replace(buy.path, "Offer/Buy", "Offer/Price")));
            if (asked < price) price = asked, cheapest = buy.path;
        }
        if (cheapest.empty() || (price > Budget() && !Tasked(TaskType::升级技能)) || price > SetInfo::Coin_Count())
            return;
        try {
            ScrollAndTap(drive_, cheapest);
        } catch (const UsageError&) {
            return;
        }
        drive_.Wait(0.2f);
    }
}

void Playtester::WearAndUpgrade() {
    Compose();
    // Whatever the bag marks as better is worn.
    for (int worn = 0; worn < 6; ++worn) {
        std::string better;
        for (const Ref<EquipmentItem>& cell : FindObject("Canvas")->GetAllInChildren<EquipmentItem>())
            if (const Ref<Object> arrow = cell->Owner().Find("Arrow");
                arrow && arrow->ActiveInScene() && Allowed(BagItemAt(cell->index)))
                better = InterfacePath(cell->Owner());
        if (better.empty()) break;
        doing_ = "wearing " + better;
        try {
            ScrollAndTap(drive_, better);
        } catch (const UsageError&) {
            break;
        }
        drive_.Wait(0.3f);
        if (!Press("EquiMsgPanel/Equip")) break;
        drive_.Wait(0.3f);
        if (TopPanel(drive_) == "EquiMsgPanel" && !Press("EquiMsgPanel/Chooser/RingLeft"))
            Press("EquiMsgPanel/Chooser/PetLeft");
        drive_.Wait(0.3f);
        while (TopPanel(drive_) != "EquPanel" && TopPanel(drive_) != "GamePanel") drive_.Key("back"), drive_.Wait(0.2f);
    }
    WearChosenWeapon();
    MakeRoom();
    // Then what he wears is raised, while the budget lasts.
    for (const char* slot : {"Weapon", "Clothes", "LeftRing", "RightRing"}) {
        if ((Budget() <= 0 && !Tasked(TaskType::升级装备)) || !Press(std::string("EquPanel/Stage/") + slot)) continue;
        drive_.Wait(0.3f);
        for (int level = 0; level < 10 && TopPanel(drive_) == "EquiMsgPanel"; ++level) {
            const int64_t price = ReadAmount(TextOf(GameTest::Path("EquiMsgPanel/Cost/Coins")));
            if ((price > Budget() && !Tasked(TaskType::升级装备)) || price > SetInfo::Coin_Count() ||
                !Press("EquiMsgPanel/Upgrade"))
                break;
            drive_.Wait(0.3f);
        }
        while (TopPanel(drive_) != "EquPanel" && TopPanel(drive_) != "GamePanel") drive_.Key("back"), drive_.Wait(0.2f);
    }
}

bool Playtester::Allowed(int itemId) const {
    return weapon_ < 0 || itemId / 10000 != item_id::kWeapons / 10000 || itemId / 100 % 10 == weapon_;
}

void Playtester::WearChosenWeapon() {
    // The best of his own kind, when he wears another or a worse one.
    if (weapon_ < 0) return;
    const auto rank = [](const OwnedItem& item) { return item ? int(item->quality) * 1000 + item->level : -1; };
    const OwnedItem& worn = EquipmentManager::equipmentInClothing.at(0);
    int best = -1;
    for (int index = 0; index < std::ssize(EquipmentManager::equipmentInBag); ++index) {
        const OwnedItem& item = EquipmentManager::equipmentInBag[index];
        if (item->id / 10000 == item_id::kWeapons / 10000 && Allowed(item->id) &&
            (!worn || !Allowed(worn->id) || rank(item) > rank(worn)) &&
            (best < 0 || rank(item) > rank(EquipmentManager::equipmentInBag[best])))
            best = index;
    }
    if (best < 0) return;
    doing_ = "wearing his own weapon";
    try {
        ScrollAndTap(drive_, GameTest::Path(fmt::format("EquPanel/Equipment/Cell{}", best)));
    } catch (const UsageError&) {
        return;
    }
    drive_.Wait(0.3f);
    Press("EquiMsgPanel/Equip");
    drive_.Wait(0.3f);
    while (TopPanel(drive_) != "EquPanel" && TopPanel(drive_) != "GamePanel") drive_.Key("back"), drive_.Wait(0.2f);
}

void Playtester::Compose() {
    // Three of a kind make one of the next quality, the best kind first.
    for (int composed = 0; composed < 10; ++composed) {
        if (!Press("EquPanel/Actions/Compose")) return;
        drive_.Wait(0.5f);
        std::map<int, std::vector<std::string>> kinds;
        for (const Ref<ComposeBagItem>& cell : FindObject("Canvas")->GetAllInChildren<ComposeBagItem>())
            if (cell->Owner().ActiveInScene() && cell->canused())
                kinds[cell->GetEquiID()].push_back(InterfacePath(cell->Owner()));
        std::erase_if(kinds,
                      [](const auto& kind) { return kind.second.size() < kComposeInputs || kind.first % 10 >= kBest; });
        if (!kinds.empty()) {
            doing_ = fmt::format("composing {}", kinds.rbegin()->first);
            try {
                for (size_t input = 0; input < kComposeInputs; ++input)
                    ScrollAndTap(drive_, kinds.rbegin()->second[input]);
            } catch (const UsageError&) {
            }
            Press("ComposePanel/Actions/Compose");
            drive_.Wait(0.5f);
            Press("ComposePanel/Prompt/Confirm");
            drive_.Wait(2);
            Press("ComposePanel/Done");
        }
        while (TopPanel(drive_) != "EquPanel" && TopPanel(drive_) != "GamePanel") drive_.Key("back"), drive_.Wait(0.2f);
        if (kinds.empty()) return;
    }
}

void Playtester::MakeRoom() {
    // What was better is worn and three of a kind are composed by now: the rest is split, the lowest quality first,
    // until the bag has room again.
    for (int quality = 0; quality < kBest && EquipmentManager::EmptyCount() < kRoomInBag; ++quality) {
        doing_ = fmt::format("splitting quality {}", quality);
        if (!Press("EquPanel/Actions/Split")) return;
        drive_.Wait(0.3f);
        if (Press(fmt::format("SplitPanel/Quality{}", quality))) Press("SplitPanel/Split");
        drive_.Wait(0.5f);
        while (TopPanel(drive_) != "EquPanel" && TopPanel(drive_) != "GamePanel") drive_.Key("back"), drive_.Wait(0.2f);
    }
}

void Playtester::HatchEgg() {
    const std::vector<InterfaceItem> eggs = Controls({"PetPanel", "Eggs/Content"});
    if (eggs.empty() || !Press(eggs.front().path)) return;
    drive_.Wait(0.3f);
    Press("PetPanel/Detail/Hatch");
    drive_.Wait(0.3f);
    // A hatched pet waits in its nest until it is tapped.
    for (const InterfaceItem& nest : Controls({"PetPanel", "Nest_"})) Press(nest.path);
}

bool Playtester::GuardStanding(int guard) {
    // A guard stands in the way until he has felled it once, and again whenever it has come back: its countdown has
    // run out, though the room shows it only when he comes near.
    if (SetInfo::GetBossKillTime(guard) <= 0) return true;
    for (const Ref<Object>& point : RoomAt(kEndingRoom).enemyPos)
        if (const Ref<EnemySpwaner> spawner = point->Get<EnemySpwaner>();
            spawner && spawner->dropID == guard &&
            ((spawner->enemy && !spawner->enemy->isDie) || spawner->GetOfflineTimeToInt() >= spawner->reLifeTimer))
            return true;
    return false;
}

bool Playtester::SeeEndingNow() {
    // With both guards down he walks up to her before anything else that would take him away, a bridge that their
    // chests made payable, or a rest at home: they come back in five minutes.
    return !sawEnding_ && RoomAt(kEndingRoom).Owner().Find("Ending") && std::ranges::none_of(kGuards, GuardStanding) &&
           SeeEnding();
}

bool Playtester::SeeEnding() {
    if (sawEnding_) return false;
    const Ref<Object> ending = RoomAt(kEndingRoom).Owner().Find("Ending");
    if (!ending) return false;
    if (std::ranges::any_of(kGuards, GuardStanding)) {
        // Her guards, once he can reach them and has not fallen to them lately.
        const bool reached = std::ranges::find(road_, kEndingRoom) - road_.begin() <= OpenRooms();
        if (!reached || Shy(kEndingRoom)) return false;
        for (int guard : kGuards)
            if (GuardStanding(guard)) {
                doing_ = fmt::format("fighting the guard {}", guard);
                Fight(kEndingRoom, guard);
                return true;
            }
    }
    doing_ = "walking up to the princess";
    if (RoomOfHero() != kEndingRoom)
        Travel(kEndingRoom);
    else
        Steer(ending->Position());
    return true;
}

bool Playtester::PayBridge() {
    const int open = OpenRooms();
    if (open + 1 >= int(road_.size())) return false;
    const RoomData* next = Bridge(road_[open + 1]);
    if (!next || SetInfo::Coin_Count() < next->need - next->curry) return false;
    if (Tasked(TaskType::开启转盘) && SetInfo::Coin_Count() >= wheelPrice_) return false;  // The wheel first.
    const int from = road_.at(open), to = road_.at(open + 1);
    doing_ = fmt::format("paying the bridge to room {}", to);
    if (RoomOfHero() != from || Flat(RoomAt(from).Position(), Hero().Position()) > kInRoom) {
        Travel(from);
        return true;
    }
    Cross(*RoomAt(to).doors.front(), true);
    return true;
}

bool Playtester::GoToTask() {
    const TaskMsg* task = TasksManager::GetTask();
    if (!task || SetInfo::PlayerLevel() < task->taskLevel) return false;
    const auto reachable = [&](int room) { return std::ranges::find(road_, room) - road_.begin() <= OpenRooms(); };
    // Where he has fallen or been beaten lately, he grows stronger elsewhere first.
    if (task->taskType == TaskType::击杀指定怪物 && reachable(task->targetID / 100000) &&
        !Shy(task->targetID / 100000)) {
        doing_ = fmt::format("hunting {} for task {}", task->targetID, task->taskID);
        Fight(task->targetID / 100000, task->targetID);
        return true;
    }
    const Ref<Object> target = TaskTool::getArrarPos(task->arrawTarget);
    if (!target) return false;
    for (int id : road_)
        if (target == Ref<Object>(RoomAt(id).Owner())) {
            if (task->taskType != TaskType::击杀怪物 || !reachable(id) || Shy(id)) return false;
            doing_ = fmt::format("killing in room {} for task {}", id, task->taskID);
            Fight(id, 0);
            return true;
        }
    if (target == Ref<Object>(Hero().Owner())) return false;
    if (task->taskType == TaskType::开启转盘 && SetInfo::Coin_Count() < wheelPrice_) return false;
    // The boxes' keeper opens a box only for a key or the gems a small one asks.
    if (task->taskType == TaskType::开启宝箱 && EquipmentManager::GetMatSize(item_id::kSmallKey) < 1 &&
        EquipmentManager::GetMatSize(item_id::kBigKey) < 1 && SetInfo::Gem_Count() < boxPrice_)
        return false;
    // A visit that has not done it gives way to play for a while, and is tried again.
    if (task->taskID != visited_.first) visited_ = {task->taskID, Seconds()};
    if (std::fmod(Seconds() - visited_.second, kRevisitSeconds) > kVisitSeconds) return false;
    doing_ = fmt::format("visiting {} for task {}", target->Name(), task->taskID);
    Visit(*target);
    return true;
}

void Playtester::Visit(Object& keeper) {
    if (RoomOfHero() != 0) {
        Travel(0);
        return;
    }
    // He talks when the hero walks up to him: from a few steps off, once more each time.
    const Vec3 before = keeper.Position() + Normalized(WithY(RoomAt(0).Position() - keeper.Position(), 0)) * 4.0f;
    if (Flat(keeper.Position(), Hero().Position()) < 1.2f || visitStep_) {
        visitStep_ = Flat(before, Hero().Position()) > 1;
        Steer(before, 0.3f);
    } else {
        Steer(keeper.Position(), 0.3f);
    }
}

void Playtester::Fight(int room, int enemy) {
    if (RoomOfHero() != room || Flat(RoomAt(room).Position(), Hero().Position()) > kInRoom) {
        Travel(room);
        return;
    }
    const float reach = PlayerMessage::Attack_Distance() * 0.8f;
    // The leaders sought are the room's bosses where it has any, else its elites; the rest are in the way.
    const bool bosses = enemy == kLeaders && Has(room, EnemyType::boss);
    const auto leader = [bosses](Enemy& foe) { return bosses ? foe.GetEnemyType() == EnemyType::boss : foe.isBoss; };
    Ref<Object> nearest, nearestOfPack;
    int crowd = 0;
    for (Object* body : AllWithTag("Enemy")) {
        const Ref<Enemy> foe = body->Get<Enemy>();
        if (!foe || foe->isDie || Flat(body->Position(), RoomAt(room).Position()) > kInRoom) continue;
        const float apart = Flat(body->Position(), Hero().Position());
        if (enemy == kLeaders && !leader(*foe) && apart <= reach) {
            ++crowd;
            if (!nearestOfPack || apart < Flat(nearestOfPack->Position(), Hero().Position())) nearestOfPack = body;
        }
        if (enemy == kLeaders ? !leader(*foe) : enemy && (!foe->Spwaner || foe->Spwaner->dropID != enemy)) continue;
        if (!nearest || apart < Flat(nearest->Position(), Hero().Position())) nearest = body;
    }
    if (crowd >= kCrowd) nearest = nearestOfPack;
    if (!nearest) {
        Steer(RoomAt(room).Position());
        return;
    }
    const float apart = Flat(nearest->Position(), Hero().Position());
    if (apart > reach) {
        Steer(nearest->Position());
    } else if (nearest->Get<Enemy>()->GetEnemyType() == EnemyType::boss) {
        // A boss's blows are aimed where he stands: he circles it, throwing as he goes, and turns about now and then.
        const Vec3 out = Normalized(WithY(Hero().Position() - nearest->Position(), 0));
        const float turn = std::fmod(Seconds(), 2 * kCircleSeconds) < kCircleSeconds ? 1 : -1;
        const Vec3 round = Vec3(-out.z, 0, out.x) * turn + out * (reach * kCircleShare - apart) * 0.3f;
        Steer(Hero().Position() + round * 4.0f);
    } else {
        drive_.Wait(kTurnSeconds);
    }
}

double Playtester::FightBefore(int room, double seconds) {
    // As in the trial of standing still, he starts on the bridge into the room; then he goes for its bosses and elites,
    // the nearest first, and fights as he fights in play, resting and dodging, until one falls. Going for the nearest
    // enemy, he would fight a pack that comes back every 15 s and might never reach its leader.
    bool placed = false;
    for (const double end = Seconds() + kClearingSeconds + kWalkSeconds; Seconds() < end;) {
        if (!PlayerController::_instance || !MapManager::instance) {
            drive_.Wait(kTurnSeconds);
            continue;
        }
        road_ = Road();
        Watch();
        Note();
        if (const auto fell = bossFell_.find(room); fell != bossFell_.end()) return fell->second;
        const auto fight = std::ranges::find_if(fights_, [&](const BossFight& each) {
            return each.foe && RoomOfPoint(each.foe->Get<Enemy>()->startpos) == room && each.seconds > seconds;
        });
        if (TopPanel(drive_) == "RevivePanel" || fight != fights_.end()) {
            // How far he had brought the leaders he fought.
            std::string left;
            for (const BossFight& each : fights_)
                if (const Ref<Enemy> foe = each.foe ? each.foe->Get<Enemy>() : nullptr;
                    foe && RoomOfPoint(foe->startpos) == room)
                    left +=
                        fmt::format(", {} {} at {:.0f}% after {:.0f} s",
                                    foe->GetEnemyType() == EnemyType::boss ? "a boss" : "an elite",
                                    foe->Spwaner ? foe->Spwaner->enemyMessage.enemyID : 0,
                                    100.0 * double(foe->curryHP) / double(std::max<int64_t>(foe->hp, 1)), each.seconds);
            doing_ = fmt::format("fighting in room {}: {}{}", room,
                                 fight == fights_.end() ? "fallen" : "a leader still standing after that long", left);
            return -1;
        }
        if (Dismiss()) continue;
        if (!std::exchange(placed, true)) {
            PlayerController::_instance->Position(
                RestingSpot(*RoomAt(room).doors.front()).value_or(RoomAt(room).doors.front()->Position()));
            drive_.Wait(kTurnSeconds);
            continue;
        }
        if (Dodge() || Rest()) continue;
        doing_ = fmt::format("fighting in room {}", room);
        Fight(room, kLeaders);
    }
    doing_ = fmt::format("no leader of room {} fell within {:.0f} minutes", room, kClearingSeconds / 60);
    return -1;
}

bool Playtester::StandBefore(int room, double seconds) {
    // He starts on the bridge into the room, for the walk from home is no part of the trial (on it he would meet the
    // bosses of every room before), and the time runs from when he first stands in a boss's reach.
    double since = -1;
    int attack = 0;
    bool placed = false;
    for (const double end = Seconds() + seconds + kWalkSeconds;
         Seconds() < end && (since < 0 || Seconds() < since + seconds);) {
        if (!PlayerController::_instance || !MapManager::instance) {
            drive_.Wait(kTurnSeconds);
            continue;
        }
        road_ = Road();
        if (TopPanel(drive_) == "RevivePanel") {
            if (std::getenv("TALVOR_PLAYER_TRACE") && since >= 0)
                std::fprintf(stderr, "standing before room %d's boss, fallen after %.0f s\n", room, Seconds() - since);
            if (since < 0)
                doing_ =
                    fmt::format("fallen in room {} at ({:.0f} {:.0f}) before he came into a boss's reach of room {}",
                                RoomOfHero(), Hero().Position().x, Hero().Position().z, room);
            return since >= 0;
        }
        if (Dismiss()) continue;
        if (!std::exchange(placed, true)) {
            PlayerController::_instance->Position(
                RestingSpot(*RoomAt(room).doors.front()).value_or(RoomAt(room).doors.front()->Position()));
            drive_.Wait(kTurnSeconds);
            continue;
        }
        // The strongest of the room's bosses and elites, wherever it has followed him.
        Ref<Object> boss;
        for (Object* body : AllWithTag("Enemy"))
            if (const Ref<Enemy> foe = body->Get<Enemy>(); foe && !foe->isDie && foe->isBoss &&
                                                           Flat(foe->startpos, RoomAt(room).Position()) < kInRoom &&
                                                           (!boss || foe->Attack > boss->Get<Enemy>()->Attack))
                boss = body;
        // Within its reach the time runs; he goes on to half of it, where every blow of it lands.
        const float apart = boss ? Flat(boss->Position(), Hero().Position()) : 0;
        if (boss) attack = boss->Get<Enemy>()->Attack;
        if (boss && since < 0 && apart <= boss->Get<Enemy>()->attack_Distance) since = Seconds();
        const bool there =
            since >= 0 || (RoomOfHero() == room && Flat(RoomAt(room).Position(), Hero().Position()) < kInRoom);
        // There he only takes the blows: with his blades and pets the boss would fall first.
        GMLevelPanel::autoAttck = !there;
        if (there && PetManager::_instance())
            for (const Ref<Pet>& pet : PetManager::_instance()->petes)
                if (pet) pet->Owner().Active(false);
        if (!there) {
            if (Rest()) continue;
            doing_ = "on the way";
            Travel(room);
        } else if (boss && apart > boss->Get<Enemy>()->attack_Distance * 0.5f) {
            Steer(boss->Position());
        } else {
            drive_.Wait(kTurnSeconds);
        }
    }
    doing_ = fmt::format(
        "standing before room {}'s boss (attack {}) for {:.0f} s: health {:.2f} of {}, {} off a blow, "
        "{} back a second",
        room, attack, since < 0 ? 0 : Seconds() - since, Health(), PlayerMessage::HP_Max(), PlayerMessage::Miss_Hurt(),
        PlayerMessage::HP_Recover());
    return false;
}

void Playtester::Travel(int room) {
    const auto index = [&](int id) { return int(std::ranges::find(road_, id) - road_.begin()); };
    const int here = RoomOfHero(), from = index(here), to = index(room);
    if (from == to) {
        Steer(RoomAt(room).Position());
        return;
    }
    doing_ += fmt::format(" (on the way from room {} to room {})", here, room);
    // A town portal saves the walk: home from its room, and back to it from home while it stands open.
    if (here == 0 && SetInfo::PortalOpend() && MapManager::instance->door &&
        index(RoomOfPoint(SetInfo::Transmit())) <= to) {
        doing_ += " by the portal";
        Steer(MapManager::instance->door->Position());
        return;
    }
    if (to == 0) {
        Ref<Object> portal;
        int portalAt = 0;
        for (const Ref<NPCDoor>& door : MapManager::instance->Owner().GetAllInChildren<NPCDoor>())
            if (door->mtype == NPCType::back2City && door->Owner().ActiveInScene()) {
                const int at = index(RoomOfPoint(door->Position()));
                if (at <= from && at > portalAt) portal = door->Owner(), portalAt = at;
            }
        if (portal && portalAt > 1) {
            doing_ += " by the portal";
            if (portalAt == from)
                Steer(portal->Position());
            else
                Travel(road_.at(portalAt));
            return;
        }
    }
    // Over the bridge between this room and the next one that way; the bridge into a room is its first door.
    const bool ahead = to > from;
    Cross(*RoomAt(road_.at(ahead ? from + 1 : from)).doors.front(), ahead);
}

void Playtester::Cross(const Door& door, bool ahead) {
    // Along its middle: aiming a little ahead on it brings him onto it from wherever he stands.
    const float side = ahead ? 1 : -1;
    const float along = door.Owner().ToLocal(Hero().Position()).z * side;
    // That line runs through the middle of the room, where its bosses and elites stand. In a room that has beaten him
    // lately, or on his way to heal, he goes round them.
    const Vec3 target = door.Owner().ToWorld({0, 0, side * (along < -2 ? along + 4 : 10)});
    if (along < -2 && (resting_ || Shy(RoomOfHero())) && SteerRound(door.Position())) return;
    Steer(target, 0.3f);
}

bool Playtester::SteerRound(Vec3 point) {
    // While a boss or elite of his room is alive near his way, he goes by the rim of the floor, out of their reach and
    // his pets', till he stands across from the point.
    const int here = RoomOfHero();
    const Vec3 hero = Hero().Position(), centre = RoomAt(here).Position();
    const bool blocked = here != 0 && std::ranges::any_of(AllWithTag("Enemy"), [&](Object* body) {
                             const Ref<Enemy> foe = body->Get<Enemy>();
                             return foe && !foe->isDie && foe->GetEnemyType() != EnemyType::def &&
                                    RoomOfPoint(foe->startpos) == here &&
                                    FlatFromPath(hero, point, body->Position()) < kShunBoss;
                         });
    if (!blocked) return false;
    const float at = std::atan2(hero.x - centre.x, hero.z - centre.z);
    const float turn = std::remainder(std::atan2(point.x - centre.x, point.z - centre.z) - at, 2 * kPi);
    if (std::abs(turn) <= kRimStep) return false;
    // Come out of a town portal, he first steps back from it, for the way round would take him through it again.
    for (const Ref<NPCDoor>& portal : MapManager::instance->Owner().GetAllInChildren<NPCDoor>())
        if (portal->mtype == NPCType::back2City && portal->Owner().ActiveInScene() &&
            Flat(hero, portal->Position()) < kBesidePortal) {
            doing_ += " away from the portal";
            Steer(hero + Normalized(WithY(hero - portal->Position(), 0)) * kBesidePortal, 0.3f);
            return true;
        }
    const float next = at + std::copysign(kRimStep, turn);
    const Vec3 out(std::sin(next), 0, std::cos(next));
    Vec3 spot = centre + out * kRim;
    // Not through a town portal, which would take him home: he passes inside it, keeping clear of its doorway.
    for (const Ref<NPCDoor>& portal : MapManager::instance->Owner().GetAllInChildren<NPCDoor>())
        if (portal->mtype == NPCType::back2City && portal->Owner().ActiveInScene() &&
            FlatFromPath(hero, spot, portal->Position()) < kClearOfPortal)
            spot = centre + out * std::min(Flat(hero, centre), Flat(portal->Position(), centre) - 2 * kClearOfPortal);
    doing_ += " round the bosses";
    Steer(spot, 0.3f);
    return true;
}

void Playtester::Steer(Vec3 point, float seconds) {
    if (!GameManager::instance->IsPlaying()) return drive_.Wait(seconds);
    StickTowards(drive_, point, seconds);
}

bool Playtester::Press(std::string_view names) {
    try {
        drive_.Tap(GameTest::Path(names));
    } catch (const UsageError&) {
        return false;
    }
    drive_.Wait(0.1f);
    return true;
}

}  // namespace talvor
