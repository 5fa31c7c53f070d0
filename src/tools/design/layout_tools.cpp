/*
 * Carries model names between a map's spawn points and a text record, and scatters scenery and
 * spawn markers at random. TakeMessage and SetMsg match rooms and points by index alone, so the
 * order of both must stay the same between recording and applying. SetMsg also arms each spawner
 * through GetWeaponName. SetMsg, BuildTree and BuildMap compare their input with the scene or the
 * settings before their first change, so a mismatch found there leaves the map untouched.
 */
#include "tools/design/layout_tools.h"

#include "combat/spawning/enemy_spwaner.h"
#include "engine/anim/animator.h"
#include "tools/table_file.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr TableFile kModelRecord{platform::Folder::Data, "/msg.txt"};
// Indexed by room. Room 0 gets no points, and the length of the array is the largest map that
// BuildMap accepts.
constexpr std::array kPointsByRoom{0, 13, 17, 3, 2, 20, 16, 1, 21, 21, 25, 2, 26, 26, 21, 1, 1};
constexpr int kPointReach = 20;
constexpr float kGroundReach = 5;
constexpr int kOldRespawn = 15, kNewRespawn = 30;

// An empty ofBoss or halfTheTime means that the model has no such alternative and falls back on
// the usual weapon.
struct Armament {
    std::string_view model, usual;
    std::string_view ofBoss;
    std::string_view halfTheTime;
};

constexpr Armament kArmaments[]{
    {"WormMonster", "Remote_1", "Boss_1"},
    {"EvilMage", "Remote_3", "Boss_3"},
    {"MonsterPlant", "Remote_4", "", "Remote_10"},
    {"TurtleShell", "Remote_8", "", "Remote_9"},
    {"FlyingDemon", "Remote_2"},
    {"CrabMonster", "Near_1"},
    {"Golem", "Boss_2"},
    {"BlackKnight", "Near_4"},
    {"Spider", "Boss_4"},
    {"RatAssassin", "Near_3"},
    {"Slime", "Remote_7"},
    {"LizardWarrior", "Near_4"},
    {"Skeleton", "Boss_5"},
    {"Specter", "Near_4"},
    {"Werewolf", "Near_1"},
    {"Orc", "Near_5"},
    {"Bat", "Remote_5"},
    {"Dragon", "Remote_6"},
};

Vec3 Draw(Vec3 least, Vec3 most) {
    return {Random::Range(least.x, most.x), Random::Range(least.y, most.y), Random::Range(least.z, most.z)};
}

}  // namespace

ENGINE_COMPONENT(TakeScreenMsg);
ENGINE_COMPONENT(ScreenPrefabs);
ENGINE_COMPONENT(RandoScreenPrefabs);

void TakeScreenMsg::TakeMessage() {
    prefabDatas record;
    for (const Ref<RoomModel>& room : Get<MapManager>()->rooms) {
        // A room without points still gets an entry, which keeps the later rooms at their own
        // index.
        std::vector<std::string>& names = record.datas.emplace_back().prefabs;
        for (const Ref<Object>& point : room->enemyPos) {
            Log("查询位置==>{}===>{}", record.datas.size() - 1, names.size());
            // A reference into the spawner, so a name taken from the animated object is stored
            // there as well as in the record.
            std::string& name = point->Get<EnemySpwaner>()->modelName;
            if (const Ref<Animator> model = point->GetInChildren<Animator>()) name = model->Owner().Name();
            Log("预制体名字==>{}", name);
            names.push_back(name);
        }
    }
    kModelRecord.Write(record);
}

void TakeScreenMsg::SetMsg() {
    const auto& rooms = Get<MapManager>()->rooms;
    const std::vector<prefabData> datas = kModelRecord.Read(&prefabDatas::datas).datas;
    // A record may cover fewer rooms or points than the map has; those beyond it are left
    // unchanged.
    if (datas.size() > rooms.size())
        throw ToolError(fmt::format("the record has {} rooms, the map {}", datas.size(), rooms.size()));
    for (size_t i = 0; i < datas.size(); ++i)
        if (const size_t points = rooms[i]->enemyPos.size(); datas[i].prefabs.size() > points)
            throw ToolError(fmt::format("room {} has {} spawn points, not {}", i, points, datas[i].prefabs.size()));

    for (size_t i = 0; i < datas.size(); ++i) {
        for (size_t j = 0; j < datas[i].prefabs.size(); ++j) {
            EnemySpwaner& spawner = *rooms[i]->enemyPos[j]->Get<EnemySpwaner>();
            spawner.modelName = datas[i].prefabs[j];
            // Replaces the whole list of weapons with one. The choice can be random, so applying
            // the same record again may arm a MonsterPlant differently.
            spawner.weaponName = {GetWeaponName(spawner.modelName, spawner.enemyType)};
            // Other respawn times count as set on purpose for the point and stay.
            if (spawner.reLifeTimer == kOldRespawn) spawner.reLifeTimer = kNewRespawn;
        }
    }
}

std::string TakeScreenMsg::GetWeaponName(std::string model, EnemyType rank) {
    // The search goes on from where a mark was cut out, so repeated marks go too. "SlimeDefault"
    // becomes "Slime", which is armed with "Remote_7"; the table is matched by the full remaining
    // name.
    for (std::string_view mark : {"Default", "MaskTint"})
        for (size_t at = 0; (at = model.find(mark, at)) != model.npos;) model.erase(at, mark.size());
    const auto found = std::ranges::find(kArmaments, std::string_view(model), &Armament::model);
    if (found == std::end(kArmaments)) return model;
    // A boss EvilMage gets "Boss_3". A boss MonsterPlant has no entry of its own and goes on to
    // the draw below, where 0 to 4 gives "Remote_10" and 5 to 9 "Remote_4".
    if (rank == EnemyType::boss && !found->ofBoss.empty()) return std::string(found->ofBoss);
    return std::string(!found->halfTheTime.empty() && Random::Range(0, 10) < 5 ? found->halfTheTime : found->usual);
}

std::vector<Placed> RandoScreenPrefabs::BuildTree() {
    const ScreenPrefabs& set = *Get<ScreenPrefabs>();
    struct Kind {
        bool wanted;
        const char* holder;
        const std::vector<Asset<Template>>& templates;
        int count;
        std::optional<Ref<Object>> parent;  // Without one, the new holder.
        Vec3 least, most;
        bool uniform = true;
    };
    const Kind kinds[]{
        {set.BuildTrees, "Tree_Point", set.Trees, set.Tree_Count, {}, Vec3(set.treeScal_min), Vec3(set.treeScal_max)},
        {set.BuildGrass, "Grass_Point", set.Grass, set.Grass_Count, set.Grass_Point, Vec3(set.grassScal_min),
         Vec3(set.grassScal_max)},
        {set.BuildRoker, "Roker_Point", set.Rokers, set.Roker_Count, set.Roker_Point,
         Vec3(set.rockerScal_x_min, set.rockerScal_y_min, set.rockerScal_z_min),
         Vec3(set.rockerScal_x_max, set.rockerScal_y_max, set.rockerScal_z_max), false},
    };
    // All kinds are checked before anything is made, because the pick below needs at least one
    // template. A kind with a count of zero may have none.
    for (const Kind& kind : kinds)
        if (kind.wanted && kind.count > 0 && kind.templates.empty())
            throw ToolError(fmt::format("there are no templates for {}", kind.holder));

    std::vector<Placed> made;
    // Half the side of the ground on each axis: scale (4, 1, 2) reaches 20 units along x and 10
    // along z. With y at zero the copies stay at the height of the ground object.
    const Vec3 reach = WithY(Owner().Scale(), 0) * kGroundReach;
    for (const Kind& kind : kinds) {
        if (!kind.wanted) continue;
        const Ref<Object> holder = NewObject(kind.holder, Owner().Parent());
        for (int i = 0; i < kind.count; ++i) {
            const Asset<Template> from = Random::Pick(kind.templates);
            const Ref<Object> copy = Spawn(from, kind.parent.value_or(holder));
            copy->Position(Position() + Draw(-reach, reach));
            const Vec3 scale = Draw(kind.least, kind.most);
            // The axes are drawn separately, so a uniform kind uses the x draw for all three and
            // keeps its proportions, while rocks are stretched by their own range on each axis.
            copy->Scale(kind.uniform ? Vec3(scale.x) : scale);
            copy->EulerAngles({0, Random::Range(0, 360), 0});
            made.push_back({copy, from});
        }
    }
    return made;
}

void RandoScreenPrefabs::BuildMap() {
    const auto& rooms = Get<MapManager>()->rooms;
    // Has to come before the loop, which destroys the old points as it goes. A smaller map uses
    // the first entries.
    if (rooms.size() > kPointsByRoom.size())
        throw ToolError(fmt::format("the layout is for up to {} rooms, not {}", kPointsByRoom.size(), rooms.size()));
    for (size_t i = 0; i < rooms.size(); ++i) {
        RoomModel& room = *rooms[i];
        room.Owner().Name(fmt::format("Room_{}", i));
        // The list is emptied as its old points are taken out, so it holds no destroyed objects
        // and the new points start at index 0.
        for (const Ref<Object>& old : std::exchange(room.enemyPos, {})) Destroy(old);
        for (int j = 0; j < kPointsByRoom[i]; ++j) {
            Object& point = *room.enemyPos.emplace_back(Spawn(kSpawnMarker, room.Owner()));
            point.Name(fmt::format("spwan_{}", j));
            // Relative to the room, which is the marker's parent. The bounds are integers, so
            // points fall on whole units from -20 to 19.
            point.LocalPosition(
                {Random::Range(-kPointReach, kPointReach), 0, Random::Range(-kPointReach, kPointReach)});
        }
    }
}

}  // namespace talvor
