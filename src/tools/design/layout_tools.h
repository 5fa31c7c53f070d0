#pragma once

#include "combat/enemy/take_damage.h"
#include "core/prelude.h"

// Tools that lay out a map while it is being built. One that cannot do its work throws a `ToolError` and changes
// nothing.
namespace talvor {

/// An object that a tool has made, and what of.
struct Placed {
    Ref<Object> object;
    Asset<Template> from;
};

/// Beside a `MapManager`: records in "/msg.txt" which model stands at each spawn point, and applies such a record.
class TakeScreenMsg : public Behaviour {
public:
    struct prefabData {
        std::vector<std::string> prefabs;  ///< By spawn point.
        FIELDS(prefabs);
    };
    struct prefabDatas {
        std::vector<prefabData> datas;  ///< By room.
        FIELDS(datas);
    };

    /// A point's model is the animated object below it, or else the one that it already names.
    void TakeMessage();
    /// Each point also gets its model's usual weapon.
    void SetMsg();
    /// An unknown model's weapon has the model's name.
    static std::string GetWeaponName(std::string model, EnemyType rank);
};

/// What to scatter over the ground that carries it, which is ten units square at scale 1.
class ScreenPrefabs : public Behaviour {
public:
    std::vector<Asset<Template>> Trees, Grass, Rokers;
    int Tree_Count = 0, Grass_Count = 0, Roker_Count = 0;
    Ref<Object> Grass_Point, Roker_Point;  ///< The parents of the copies; trees get a new one.
    float treeScal_min = 1, treeScal_max = 2.5f, grassScal_min = 2.5f, grassScal_max = 4.2f;
    float rockerScal_x_min = 2, rockerScal_x_max = 5, rockerScal_y_min = 5, rockerScal_y_max = 10;
    float rockerScal_z_min = 2, rockerScal_z_max = 5;
    bool BuildTrees = false, BuildGrass = false, BuildRoker = false;
    FIELDS(Trees, Grass, Rokers, Tree_Count, Grass_Count, Roker_Count, Grass_Point, Roker_Point, treeScal_min,
           treeScal_max, grassScal_min, grassScal_max, rockerScal_x_min, rockerScal_x_max, rockerScal_y_min,
           rockerScal_y_max, rockerScal_z_min, rockerScal_z_max, BuildTrees, BuildGrass, BuildRoker);
};

class RandoScreenPrefabs : public Behaviour {
public:
    /// A spawn point that shows as a ball.
    static constexpr const char* kSpawnMarker = "Developer/SpawnMarker";

    /// Beside a `ScreenPrefabs`: scatters its trees, grass and rocks.
    std::vector<Placed> BuildTree();
    /// Beside a `MapManager` of up to 17 rooms: replaces every room's spawn points with new ones at random places.
    void BuildMap();
};

}  // namespace talvor
