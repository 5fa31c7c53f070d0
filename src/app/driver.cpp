/*
 * Drives the whole game from text commands or direct calls, with a simulated finger, keys and
 * clock. Execute trims a line and Dispatch checks its arguments and picks the method; methods that
 * act on the game post input or change it, then run frames so that the effect is there when they
 * return. Bad arguments throw UsageError, which Execute turns into an answer, while direct callers
 * get the exception itself. A window is made only once a picture is asked for.
 */
#include "app/driver.h"

#include <sstream>

#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "engine/core/numbers.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "items/store/equipment_manager.h"
#include "platform/window.h"
#include "platform/window_events.h"

namespace talvor {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 4;
constexpr double kLongestWait = 1e9;

struct ShownItem {
    std::string path;
    std::array<float, 4> rect{};
    std::string text;
    bool tappable = false, overflows = false;
    FIELDS(path, rect, text, tappable, overflows);
};

struct HeroState {
    std::array<float, 3> pos{};
    int64_t hp = 0, max_hp = 0;
    FIELDS(pos, hp, max_hp);
};

struct EnemyState {
    std::array<float, 3> pos{};
    int64_t hp = 0;
    FIELDS(pos, hp);
};

struct RunState {
    int64_t frame = 0;
    std::string scene;
    // Stays empty in a scene without a GameManager, where the room stays 0; the hero is likewise
    // empty without a PlayerController.
    std::optional<std::string> status;
    int room = 0;
    std::vector<std::string> panels;
    std::optional<HeroState> hero;
    std::vector<EnemyState> enemies;
    int objects = 0, faults = 0;
    FIELDS(frame, scene, status, room, panels, hero, enemies, objects, faults);
};

std::array<float, 3> Listed(Vec3 v) {
    return {v.x, v.y, v.z};
}

std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r");
    // The last search cannot fail once the first has found something. For " tap " they give 1 and
    // 3, so 3 characters are kept.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

/// Nothing unless every word is a number of a sensible size.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    std::vector<double> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::optional<double> number = ParseDouble(word);
        // The negated comparison also refuses NaN, for which a plain "greater than" would be
        // false. The bound keeps the casts to int in Dispatch within range.
        if (!number || !(std::abs(*number) <= INT32_MAX)) return {};
        numbers.push_back(*number);
    }
    // Text without words gives an empty list, which still counts as a value: a bare "tap"
    // therefore gets the usage message for coordinates.
    return numbers;
}

// Passes a valid time through and throws otherwise. Zero is allowed, and the upper limit keeps the
// number of frames well inside int64_t.
double Duration(double seconds) {
    if (seconds < 0 || seconds > kLongestWait) throw UsageError("the time is out of range");
    return seconds;
}

/// A finger cannot touch what lies beyond the screen.
Vec2 OnScreen(Vec2 point) {
    const Vec2 size = Screen::Size();
    // The edges count as on the screen, so 0 0 and the exact width and height are accepted.
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
        throw UsageError(fmt::format("{} {} is off the screen of {}x{}", point.x, point.y, size.x, size.y));
    return point;
}

}  // namespace

Driver::Driver(const Options& options) : options_(options), game_(options) {}

Driver::~Driver() = default;

bool Driver::Quit() {
    // The game is asked to quit first, since with the operands swapped an earlier failure would
    // skip that call.
    return game_.Quit() && !failed_;
}

Node Driver::Execute(std::string_view line) {
    Node answer = Node::Of(Node::Kind::Map);
    try {
        // Done before anything is added, so that a throw leaves the answer empty for the handler,
        // which then writes its own "ok".
        Node result = Dispatch(Trimmed(line));
        answer.Add("ok", Write(true));
        answer.items.insert(answer.items.end(), result.items.begin(), result.items.end());
    } catch (const std::exception& error) {
        // Commands that succeed later do not reset it, so one failure decides what Quit returns.
        failed_ = true;
        answer.Add("ok", Write(false));
        answer.Add("error", Write(fmt::format("{}: {}", Trimmed(line), error.what())));
    }
    return answer;
}

Node Driver::Dispatch(std::string_view line) {
    // Without a space, find gives npos and the whole line is the command.
    const std::string_view command = line.substr(0, line.find(' '));
    const std::string_view rest = Trimmed(line.substr(command.size()));
    auto numbers = [&](size_t count, std::string_view usage) {
        auto parsed = Numbers(rest);
        if (!parsed || parsed->size() != count) throw UsageError(fmt::format("expected {} {}", command, usage));
        return *parsed;
    };
    auto nothing = [&] {
        if (!rest.empty()) throw UsageError(fmt::format("expected {} alone", command));
    };
    auto text = [&](std::string_view usage) {
        if (rest.empty()) throw UsageError(fmt::format("expected {} {}", command, usage));
        return std::string(rest);
    };

    Node result = Node::Of(Node::Kind::Map);
    if (command == "wait") {
        Wait(float(numbers(1, "SECONDS")[0]));
    } else if (command == "tap" && Numbers(rest)) {
        // Words that are all numbers mean a point: "tap 360 700" touches it and "tap 360" is
        // refused here, while "tap Window/Close" falls to the next branch as a path.
        auto n = numbers(2, "X Y, or tap PATH");
        Tap(Vec2(n[0], n[1]));
    } else if (command == "tap") {
        Tap(rest);
    } else if (command == "drag") {
        auto n = numbers(5, "X1 Y1 X2 Y2 SECONDS");
        Drag({n[0], n[1]}, {n[2], n[3]}, float(n[4]));
    } else if (command == "key") {
        Key(text("NAME"));
    } else if (command == "type") {
        Type(text("TEXT"));
    } else if (command == "away") {
        Away(numbers(1, "SECONDS")[0]);
    } else if (command == "shot") {
        Picture picture = Shot(text("FILE.png"));
        result.Add("draw_calls", Write(picture.drawCalls));
        result.Add("triangles", Write(picture.triangles));
    } else if (command == "ui") {
        nothing();
        result.Add("items", Interface());
    } else if (command == "state") {
        nothing();
        result = State();
    } else if (command == "push") {
        Push(text("PANEL"));
    } else if (command == "place") {
        auto n = numbers(3, "X Y Z");
        Place({n[0], n[1], n[2]});
    } else if (command == "give") {
        auto n = numbers(3, "ID COUNT LEVEL");
        Give(int(n[0]), int(n[1]), int(n[2]));
    } else if (command == "hide") {
        Hide(text("PATH"));
    } else {
        throw UsageError("unknown command (see --help)");
    }
    return result;
}

void Driver::RunFrames(int64_t count) {
    while (count-- > 0) game_.RunFrame();
}

void Driver::Wait(float seconds) {
    // Rounded to the nearest frame, so a wait of less than half a frame runs none.
    RunFrames(std::llround(Duration(seconds) * Clock::kFramesPerSecond));
}

void Driver::Tap(Vec2 point) {
    // The point is checked before the press is posted, so a refused tap leaves no finger down. The
    // frames after each event let the game handle the press before the release arrives.
    Input::PostPointer({PointerEvent::Kind::Press, kFinger, OnScreen(point)});
    RunFrames(2);
    Input::PostPointer({PointerEvent::Kind::Release, kFinger, point});
    RunFrames(2);
}

void Driver::Tap(std::string_view path) {
    Ref<Object> object = FindInInterface(path);
    if (!object) throw UsageError(fmt::format("there is no {}", path));
    // An object may exist and still be out of reach; the obstacle then completes the message after
    // its path.
    TapPoint target = FindTapPoint(*object);
    if (!target.point) throw UsageError(fmt::format("{} {}", path, target.obstacle));
    Tap(*target.point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // All the arguments are checked before the press, for a throw after it would leave the finger
    // down.
    Duration(seconds);
    OnScreen(from);
    OnScreen(to);
    Input::PostPointer({PointerEvent::Kind::Press, kFinger, from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        RunFrames(1);
        // With four frames the finger is at 0.25, 0.5, 0.75 and 1 of the way, so the last move
        // already reaches the end.
        Input::PostPointer({PointerEvent::Kind::Move, kFinger, Lerp(from, to, float(frame) / kDragFrames)});
    }
    // The finger rests at the end for the given time, and for at least one frame, so that the last
    // move is handled before the release. A drag of 0 seconds thus takes 6 frames: 4 moving, 1
    // resting and 1 after the release.
    Wait(std::max(seconds, Clock::kFrameSeconds));
    Input::PostPointer({PointerEvent::Kind::Release, kFinger, to});
    RunFrames(1);
}

void Driver::Key(std::string_view name) {
    if (!platform::IsKeyName(name)) throw UsageError("there is no such key");
    // A frame follows the press and another the release, so the game sees the key held for one
    // frame.
    for (bool down : {true, false}) {
        Input::PostKey(name, down);
        RunFrames(1);
    }
}

void Driver::Type(std::string_view text) {
    Input::PostText(text);
    RunFrames(1);
}

void Driver::Away(double seconds) {
    Duration(seconds);
    game_.Suspend();
    // The clock jumps while the game is suspended, so the absence passes without frames being run
    // for it: a day away costs a single frame.
    Clock::Now(Clock::Now().AddSeconds(seconds));
    game_.Resume();
    RunFrames(1);
}

Driver::Picture Driver::Shot(const std::string& file) {
    // Made at the first picture and kept for later ones.
    if (!window_)
        window_ = std::make_unique<platform::Window>(
            platform::Window::Options{"Talvor", options_.width, options_.height, true});
    DrawCounts counts;
    // Draws as part of the frame. The callback fills the counts by reference, so they are read
    // only after RunFrame has returned.
    game_.RunFrame([&] { counts = window_->Draw(); });
    if (!file.empty()) window_->LastPicture().WritePng(file);
    return {counts.drawCalls, counts.triangles};
}

Node Driver::Interface() const {
    std::vector<ShownItem> items;
    for (const InterfaceItem& item : ListInterface()) {
        Vec2 size = item.area.Size();
        items.push_back(
            {item.path, {item.area.min.x, item.area.min.y, size.x, size.y}, item.text, item.tappable, item.overflows});
    }
    return Write(items);
}

Node Driver::State() const {
    RunState state{Clock::Frame(), World::Current().SceneName()};
    if (Ref<GameManager> manager = GameManager::instance) {
        state.status = NameOf(manager->mStatus);
        state.room = manager->currentRoom();
    }
    // Names are cut at the first bracket, so "Bag(Clone)" is listed as "Bag"; without a bracket,
    // npos keeps the whole name.
    for (Ref<BasePanel> panel : UIManager::Instance().Panels())
        if (panel) state.panels.push_back(panel->Owner().Name().substr(0, panel->Owner().Name().find('(')));
    if (Ref<PlayerController> hero = PlayerController::_instance)
        state.hero = {Listed(hero->Position()), hero->curryHp, hero->maxHP};
    // Tagged objects without an Enemy component are left out.
    for (const Object* target : AllWithTag("Enemy"))
        if (const Ref<Enemy> enemy = target->Get<Enemy>())
            state.enemies.push_back({Listed(enemy->Position()), enemy->curryHP});
    state.objects = World::Current().ObjectCount();
    state.faults = FaultCount();
    return Write(state);
}

const FrameRecord& Driver::SlowestFrames() const {
    return World::Current().SlowestFrames();
}

void Driver::Push(std::string_view panel) {
    std::optional<int> type = EnumTableOf<UIPanelType>().ValueOf(panel);
    // Tests whether a value was found, not the value itself, so a panel type numbered 0 would
    // pass.
    if (!type) throw UsageError("there is no such panel");
    UIManager::Instance().PushPanel(UIPanelType(*type));
    RunFrames(1);
}

void Driver::Place(Vec3 position) {
    if (!PlayerController::_instance) throw UsageError("the scene has no hero");
    PlayerController::_instance->Position(position);
    RunFrames(1);
}

void Driver::Give(int id, int count, int level) {
    // Both checks come before the bag is touched, so a refused command leaves it as it was.
    if (!EquipmentManager::GetEquipmentDataByID(id)) throw UsageError("there is no such item");
    if (count < 1 || level < 1) throw UsageError("the count and the level must be at least 1");
    EquipmentManager::AddItem(id, count, level);
    RunFrames(1);
}

void Driver::Hide(std::string_view path) {
    Ref<Object> object = FindInInterface(path);
    if (!object) throw UsageError(fmt::format("there is no {}", path));
    object->Active(false);
    RunFrames(1);
}

}  // namespace talvor
