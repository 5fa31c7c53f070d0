#pragma once

#include "core/prelude.h"

namespace talvor {

class RoomModel;

/// Where one room lies, as the developers' layout tools record it. The game does not read these.
struct room {
    int id = 0, rootid = 0;
    Vec3 position, bridgePos, bridgeRota;
    std::string mapname;
    FIELDS(id, rootid, position, bridgePos, bridgeRota, mapname);
};

struct rooms {
    std::vector<talvor::room> room;
    FIELDS(room);
};

/// Marks a block of a sketched map.
class MapCube : public Behaviour {};

/// A developer's tool that sketches a map as rings of rooms round a centre, and records it in "/MapPos.txt".
class MapMaker : public Behaviour {
public:
    Asset<Template> prefab;         ///< For rooms without a template of their own, and for all in a `test`.
    std::vector<int> roundSize;     ///< The rooms in each ring.
    std::vector<float> startAngle;  ///< The yaw of each ring's first room.
    float distance = 50;            ///< From ring to ring.
    Ref<Object> center;
    bool test = false;  ///< Writes no file.
    FIELDS(prefab, roundSize, startAngle, distance, center, test);

    std::vector<Ref<RoomModel>> map;

    /// Replaces the rooms that it made before.
    void BuildMap();
    /// Zero when there is no such room.
    Vec3 GetPos(int index) const;

private:
    room AddRoom(Vec3 position);
};

}  // namespace talvor
