/*
 * Turns a command line into one job on the game's data. Parse makes a Request, Run starts a game
 * and gets a subject, and the command's function works on that subject once. The subject is either
 * the overworld, reached by running real frames, or a template spawned where its behaviours stay
 * off. Commands look up the component they need inside the subject, and several add a tool beside
 * it. Errors travel as exceptions to RunEditCommand, while faults and failed writes are counted
 * and come back as false from Run.
 */
#include "app/edit.h"

#include "app/game.h"
#include "combat/spawning/enemy_manager.h"
#include "core/save/set_info.h"
#include "engine/assets/resources.h"
#include "engine/core/numbers.h"
#include "items/skills/skill_message.h"
#include "platform/window_events.h"
#include "shop/tasks/tasks_manager.h"
#include "tools/design/balance_tools.h"
#include "tools/design/template_writer.h"
#include "tools/prototypes/stand_ins.h"
#include "tools/table_file.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_maker.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

// The longest wait for the overworld, counted in frames rather than by a clock, so a slow machine
// gets as many as a fast one.
constexpr int kLoadingFrames = 20 * Clock::kFramesPerSecond;

constexpr const char* kHelp = R"(usage: talvor-edit COMMAND [options]
  --data-dir DIR    the data folder, with streaming-assets/ inside it (that of `talvor --gm`)
  --template NAME   works on this template instead of the command's own, or of the overworld
  --seed N          the random seed (1)
  --help, --version

Commands:
)";

/// The component that a command works on, anywhere in its subject.
template <class T>
T& Needed(Object& subject) {
    const Ref<T> found = subject.GetInChildren<T>(true);
    // A missing component ends the command here, with both names in the message, so callers can
    // use the reference without a check.
    if (!found) throw ToolError(fmt::format("{} has no {}", subject.Name(), ComponentType::Of(typeid(T)).name));
    return *found;
}

/// A tool, added beside the component that it works on.
template <class Tool, class Beside>
Tool& ToolOn(Object& subject) {
    // A tool that is already there is used again, so asking twice on one subject does not add a
    // second.
    return *Needed<Beside>(subject).Owner().template GetOrAdd<Tool>();
}

// The member function is a template argument, which makes each instance a plain function that fits
// Command::run.
template <void (BalanceTools::*Command)()>
void Balance(Object& subject) {
    (ToolOn<BalanceTools, EnemyManager>(subject).*Command)();
}

void ApplyModels(Object& subject) {
    // The tool has to run before the write, which reads the map as the tool has left it.
    ToolOn<TakeScreenMsg, MapManager>(subject).SetMsg();
    WriteSpawnPoints("/SpawnPoints.yaml", Needed<MapManager>(subject));
}

void LayOutSpawns(Object& subject) {
    ToolOn<RandoScreenPrefabs, MapManager>(subject).BuildMap();
    WriteSpawnPoints("/SpawnPoints.yaml", Needed<MapManager>(subject));
}

void GrowGrass(Object& subject) {
    std::vector<Placed> tufts;
    for (Object* tuft : Needed<TestGrass>(subject).Grow().Children()) {
        // A copy has the name of its original, and that the name of its template.
        const std::string name = tuft->Name().substr(0, tuft->Name().find('('));
        // A tuft named "Reed(Clone)" is loaded from "Developer/Reed". A name without a parenthesis
        // is used whole, because find then gives npos.
        tufts.push_back({tuft, Load<Template>("Developer/" + name)});
    }
    WritePlaced("/Grass.yaml", tufts);
}

void SketchMap(Object& subject) {
    MapMaker& maker = Needed<MapMaker>(subject);
    // The two lists run in parallel, one entry a ring, so unequal lengths are refused before
    // anything is built.
    if (maker.roundSize.size() != maker.startAngle.size()) throw ToolError("each ring needs one start angle");
    maker.BuildMap();
    std::vector<Placed> rooms;
    for (const Ref<RoomModel>& room : maker.map) rooms.push_back({room->Owner(), maker.prefab});
    WritePlaced("/MapSketch.yaml", rooms);
}

void SaveMap(Object& subject) {
    MapManager& map = Needed<MapManager>(subject);
    const rooms sketch = TableFile{platform::Folder::Data, "/MapPos.txt"}.Read(&rooms::room);
    // Only a shortage is refused: for a map of 17 rooms, a sketch of 16 fails, while 17 or 20
    // pass.
    if (sketch.room.size() < map.rooms.size())
        throw ToolError(fmt::format("/MapPos.txt has {} rooms, the map {}", sketch.room.size(), map.rooms.size()));
    // The map takes its sketch as a text asset, not as a file of the data folder. The JSON is
    // therefore registered as a resource first, and the load after it has to come second to find
    // it.
    Resources::Provide("data/MapPos.json", ToJson(sketch));
    map.asset = Load<TextAsset>("MapPos");
    map.SaveMapData();
}

struct Command {
    std::string_view name, about;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*run)(Object& subject);
    std::string_view subject;  ///< A template; without one, the overworld.
};

// The help prints these rows in this order. The three sample commands ignore their subject, but as
// they name no template the overworld is still built for them first.
const Command kCommands[]{
    {"export-growth", "数值.csv: hero and monsters by level", Balance<&BalanceTools::SaveNumber2CSV>},
    {"export-rooms", "关卡数据.csv: who stands in each room", Balance<&BalanceTools::SaveLevel2CSV>},
    {"export-income", "产出.csv: what a kill pays by level", Balance<&BalanceTools::SaveCoin2CSV>},
    {"export-equipment", "装备数据.csv: all equipment", Balance<&BalanceTools::SaveEqui2CSV>},
    {"fix-enemies", "sets standard attack rates in Enemies.txt", Balance<&BalanceTools::FixEnemyConfig>},
    {"fix-rooms", "takes the points of rooms 1 and 2 in 'RoomMessage 1.txt' from the map",
     Balance<&BalanceTools::FixRoomConfig>},
    {"add-rooms", "'RoomMessage 1.txt': the room table, then a harder copy from room 17 on",
     Balance<&BalanceTools::AddRoomConfig>},
    {"record-models", "msg.txt: the model at each spawn point",
     [](Object& subject) { ToolOn<TakeScreenMsg, MapManager>(subject).TakeMessage(); }},
    {"apply-models", "SpawnPoints.yaml: the points with the models of msg.txt", ApplyModels},
    {"lay-out-spawns", "SpawnPoints.yaml: random points for a map of up to 17 rooms", LayOutSpawns},
    {"scatter", "Scatter.yaml: trees, grass and rocks over a ground",
     [](Object& subject) {
         WritePlaced("/Scatter.yaml", ToolOn<RandoScreenPrefabs, ScreenPrefabs>(subject).BuildTree());
     },
     "Developer/Meadow"},
    {"grow-grass", "Grass.yaml: a round field of 8000 tufts", GrowGrass, "Prototypes/GrassField"},
    {"sketch-map", "MapPos.txt and MapSketch.yaml: rooms in rings", SketchMap, "Prototypes/MapMaker_Full"},
    {"save-map", "MapPos2.txt: MapPos.txt with the places of the map's rooms", SaveMap},
    {"sample-skills", "SkillData.txt", [](Object&) { SkillMessage::CreatSkill(); }},
    {"sample-tasks", "Tasks.txt", [](Object&) { TasksManager::CreatTasks(); }},
    {"sample-dialogs", "Dialogs.txt", [](Object&) { TasksManager::CreatDailog(); }},
};

// What Parse promises to Run: the command is set and points into the static table, dataDir is not
// empty, and an empty subject stands for the overworld.
struct Request {
    const Command* command = nullptr;
    std::string dataDir, subject;
    Options options;
};

/// Gives nothing after it has answered `--help` or `--version`.
std::optional<Request> Parse(std::span<const std::string> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Moves i onto the value, so the loop's own step then passes it. The next word is taken
        // whatever it looks like: "--template --seed" asks for a template called "--seed".
        const auto value = [&] {
            if (++i == arguments.size()) throw UsageError(word + " needs a value");
            return arguments[i];
        };
        const auto command = std::ranges::find(kCommands, std::string_view(word), &Command::name);
        if (word == "--help") {
            fmt::print("{}", kHelp);
            for (const Command& each : kCommands) fmt::print("  {:<18}{}\n", each.name, each.about);
            return {};
        } else if (word == "--version") {
            fmt::print("Talvor {}\n", TALVOR_VERSION);
            return {};
        } else if (word == "--data-dir") {
            request.dataDir = value();
        } else if (word == "--template") {
            request.subject = value();
            // Checked while parsing, so a mistyped name counts as a usage error and no game is
            // started for it.
            if (!Template::Exists(request.subject)) throw UsageError("there is no template " + request.subject);
        } else if (word == "--seed") {
            const std::optional<int64_t> seed = ParseInt64(value());
            if (!seed) throw UsageError("--seed needs a whole number");
            request.options.seed = *seed;
        } else if (command != std::end(kCommands) && !request.command) {
            // Only the first command word arrives here. A second one, even the same again, ends as
            // unexpected.
            request.command = command;
        } else {
            throw UsageError("unexpected " + word + " (see --help)");
        }
    }
    if (!request.command) throw UsageError("which command? (see --help)");
    // The option wins over the command's own template. It also moves an overworld command onto a
    // template, which must then contain the components that the command looks for.
    if (request.subject.empty()) request.subject = request.command->subject;
    if (request.dataDir.empty()) request.dataDir = platform::UserDataFolder("talvor-gm") + "/data";
    return request;
}

/// Starts the game as for a returning player, and runs it until every room has its spawn points.
Object& BuiltOverworld(Game& game) {
    SetInfo::GDRP(true);
    NPCManager::UnlockNpc(NPCType::Skill_All, true);
    for (int frame = 0; frame < kLoadingFrames; ++frame) {
        game.RunFrame();
        const size_t built = EnemyManager::_instance->rooms.roomMessages.size();
        // The room whose number equals the count of messages stands for all: with 17 messages, the
        // wait ends once room 17 has points. A count of 0 means that the messages are not there
        // yet, and is not looked up.
        if (built > 0 && !MapManager::instance->rooms.at(built)->enemyPos.empty()) return MapManager::instance->Owner();
    }
    // Running out of frames is no error here: the command gets the map in whatever state it has
    // reached.
    return MapManager::instance->Owner();
}

/// An instance whose behaviours never run.
Object& Dormant(const std::string& path) {
    const Ref<Object> bench = NewObject("Bench");
    // Switched off before the spawn, so that the new instance is never under an active parent, not
    // even for a moment.
    bench->Active(false);
    return *Spawn(path, bench);
}

// Template commands also get a running game, because its constructor loads the start scene before
// the subject is spawned.
bool Run(const Request& request) {
    Game game(request.options);
    platform::Files::UseDataFolder(request.dataDir);
    request.command->run(request.subject.empty() ? BuiltOverworld(game) : Dormant(request.subject));
    const bool written = platform::Files::FailedWrites() == 0;
    // Quit stands first because && would skip it after a failed write, and the run has to be ended
    // either way.
    return game.Quit() && written;
}

}  // namespace

int RunEditCommand(std::span<const std::string> arguments) {
    try {
        const std::optional<Request> request = Parse(arguments);
        // No request means that help or the version was printed, which counts as success. False
        // from Run gives 1.
        return !request || Run(*request) ? 0 : 1;
    } catch (const std::exception& error) {
        LogError("talvor-edit: {}", error.what());
        // Exit code 2 tells a caller that the command line was wrong, 1 that the work itself
        // failed.
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

}  // namespace talvor
