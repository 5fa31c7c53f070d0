#pragma once

#include "core/prelude.h"
#include "engine/assets/text_asset.h"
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
    Ref<Object> door;        ///< The home end of the town portal.
    Asset<TextAsset> asset;  ///< For `SaveMapData` only.
    FIELDS(rooms, Bridges, door, asset);

    /// Brings the hero home through the town portal, which stays open for his way back.
    void OpenDoor();
    /// Sends him back to where he came from, and closes the portal.
    void CloseDoor();

    /// Reads one more bridge's keeper, his template and model, ahead of his first showing: a new player meets the
    /// keepers of five regions in one frame. False once all have been read.
    bool ReadKeeper();

    /// A developer's command: writes the record in `asset` with the rooms' present places to "/MapPos2.txt".
    void SaveMapData() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override { ShowKeepers(true); }
    void OnDisable() override { ShowKeepers(false); }
    void OnStep() override;

    void ShowKeepers(bool show);
    void ShowPortal(bool show);
    void BeginJourney();
    void EndJourney();
    Routine StartAnim();
    Routine BackPointAnim();

    bool inited = false;
    bool travelling_ = false;  ///< Culling then runs in every step.
    size_t keepersRead_ = 0;   ///< Of `Bridges`.
};

}  // namespace talvor
