/*
 * Lays rooms out in rings round the centre, one ring farther out each time, and writes their
 * places as JSON unless testing. AddRoom numbers each room by the present size of `map`, so
 * BuildMap must empty that first.
 */
#include "world/map/map_maker.h"

#include "platform/services/files.h"
#include "world/map/room_model.h"

namespace talvor {
namespace {

constexpr int kRoomsInASet = 6;

}  // namespace

ENGINE_COMPONENT(MapCube);
ENGINE_COMPONENT(MapMaker);

void MapMaker::BuildMap() {
    for (const auto& old : std::exchange(map, {}))
        if (old) Destroy(old->Owner());
    if (roundSize.size() != startAngle.size()) LogError("参数设置错误");

    // Home goes first, so a record's index equals its id.
    rooms records{{{.id = 0, .rootid = -1, .mapname = "Ground/Ground_0"}}};
    for (size_t ring = 0; ring < roundSize.size(); ++ring) {
        for (int slot = 0; slot < roundSize[ring]; ++slot) {
            // With 6 rooms and a start angle of 30, slot 2 lies at 150 degrees. A missing start
            // angle counts as 0.
            const float yaw = 360.0f / roundSize[ring] * slot + (ring < startAngle.size() ? startAngle[ring] : 0);
            const Vec3 direction = center->Rotation() * Euler({0, yaw, 0}) * kForward;
            records.room.push_back(AddRoom(center->Position() + direction * (distance * float(ring + 1))));
        }
    }
    if (!test) platform::Files::WriteAll(platform::Folder::Data, "/MapPos.txt", ToJson(records));
}

room MapMaker::AddRoom(Vec3 position) {
    const int index = int(map.size());
    // Index 7 gives "Ground_1/Ground_1".
    const std::string path = fmt::format("Ground_{}/Ground_{}", index / kRoomsInASet, index % kRoomsInASet);
    const Ref<RoomModel> model =
        Spawn(!test && Template::Exists(path) ? Load<Template>(path) : prefab, position)->Get<RoomModel>();
    model->id = index + 1;
    model->rootID = index;
    map.push_back(model);
    return {.id = index + 1, .rootid = index, .position = position, .mapname = path};
}

Vec3 MapMaker::GetPos(int index) const {
    // Index 0 is the room with id 1.
    return index >= 0 && index < int(map.size()) ? map[index]->Position() : Vec3(0);
}

}  // namespace talvor
