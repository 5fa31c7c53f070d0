/*
 * Turns live objects into template text, either a list of placed objects or a map's rooms with
 * their spawn points. Both functions build the text by hand, with the nesting fixed by the spaces
 * in the format strings, and write it in one go at the end. Names taken from objects pass through
 * ToJson.
 */
#include "tools/design/template_writer.h"

#include "combat/spawning/enemy_spwaner.h"
#include "engine/core/numbers.h"
#include "tools/table_file.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

std::string Listed(Vec3 v) {
    return fmt::format("[{}, {}, {}]", FormatGeneral(v.x), FormatGeneral(v.y), FormatGeneral(v.z));
}

}  // namespace

void WritePlaced(const char* file, std::span<const Placed> objects) {
    // Sorted by name, so groups come out in alphabetical order, and parents that share a name
    // share a group.
    std::map<std::string, std::string> groups;
    // One counter runs across all groups, so two copies of a template "Rock" become Rock_0 and
    // Rock_1 even under different parents.
    for (int number = 0; const auto& [object, from] : objects) {
        const Ref<Object> parent = object->Parent();
        groups[parent && !parent->Name().empty() ? parent->Name() : "Placed"] +=
            fmt::format("      {}_{}: {{extends: {}, position: {}, rotation: {}, scale: {}}}\n", from.Name(), number++,
                        ToJson(from.Path()), Listed(object->Position()), Listed(object->EulerAngles()),
                        Listed(object->WorldScale()));
    }
    std::string text = "children:\n";
    for (const auto& [name, lines] : groups) text += fmt::format("  {}:\n    children:\n{}", ToJson(name), lines);
    TableFile{platform::Folder::Data, file}.WriteText(text);
}

void WriteSpawnPoints(const char* file, const MapManager& map) {
    std::vector<std::string> roomNames;
    std::string rooms;
    for (const Ref<RoomModel>& room : map.rooms) {
        std::vector<std::string> pointNames;
        std::string points;
        // The same names become the children's keys and the room's enemyPos list, which is how the
        // list refers to the children.
        for (const Ref<Object>& point : room->enemyPos) {
            const EnemySpwaner& spawner = *point->Get<EnemySpwaner>();
            points += fmt::format(
                "      {}: {{extends: {}, position: {}, "
                "EnemySpwaner: {{enemyType: {}, modelName: {}, weaponName: {}, reLifeTimer: {}}}}}\n",
                ToJson(pointNames.emplace_back(point->Name())), RandoScreenPrefabs::kSpawnMarker,
                Listed(point->LocalPosition()), NameOf(spawner.enemyType), ToJson(spawner.modelName),
                ToJson(spawner.weaponName), spawner.reLifeTimer);
        }
        rooms += fmt::format("  {}:\n    position: {}\n    RoomModel: {{id: {}, newID: {}, enemyPos: {}}}\n",
                             ToJson(roomNames.emplace_back(room->Owner().Name())), Listed(room->Position()), room->id,
                             room->newID, ToJson(pointNames));
        // A room without points gets no children key, just an empty enemyPos list.
        if (!points.empty()) rooms += "    children:\n" + points;
    }
    TableFile{platform::Folder::Data, file}.WriteText(
        fmt::format("MapManager: {{rooms: {}}}\nchildren:\n{}", ToJson(roomNames), rooms));
}

}  // namespace talvor
