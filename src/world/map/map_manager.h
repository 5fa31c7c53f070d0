#pragma once

#include "core/prelude.h"
#include "world/map/room_model.h"

namespace talvor {

/// The overworld: its rooms and bridges, which it switches off when they are far from the hero, and the town portal.
/// It exists only in the home world, so `instance` also tells that from the sky islands.
class MapManager : public Behaviour {
public:
    static inline Ref<MapManager> instance;

    /// Builds the overworld anew when there is none, and removes the figures of the opening shot.
    static void InitMap();

    std::vector<Ref<RoomModel>> rooms;  ///< By room id; home is 0.
    std::vector<Ref<Object>> Bridges;
    Ref<Object> door;  ///< The home end of the town portal.
    FIELDS(rooms, Bridges, door);

private:
    void OnCreate() override;
    void OnStep() override;

    int updateFarm_ = 30;  ///< Culling runs in every so many frames.
};

}  // namespace talvor
