#pragma once

#include "core/prelude.h"
#include "items/store/item_types.h"
#include "shop/ads/video_ad_enum.h"

namespace talvor {

class NPCPet;
class Pet;

/// Keeps a pet beside the hero for each of the two worn pet items. It also knows the hatchery, and shortens the wait of
/// an egg once its video has been watched.
class PetManager : public Behaviour {
public:
    static Ref<PetManager> _instance() { return Instanace; }

    std::vector<Color> outLineColors;  ///< The glow of a pet's body, by quality.
    std::vector<float> lightPower;
    FIELDS(outLineColors, lightPower);

    std::array<Ref<Pet>, 2> petes;  ///< The left one and the right one.
    bool showModel = true;

    /// Builds the pets, and from now on follows the worn slots.
    void Init();
    void UpdatePet();
    /// Shows or hides the pets, those built later too.
    void ActivatePet(bool show);
    float GetLightPower(EquipmentQuality quality) const { return lightPower.at(int(quality)); }
    Color GetOutLineColor(EquipmentQuality quality) const { return outLineColors.at(int(quality)); }

    void SetAdIndex(int id) { adIndex = id; }

    Ref<NPCPet> petnpc;  ///< It registers itself.
    int adIndex = 0;     ///< The nest that waits for a video.

private:
    void OnCreate() override { Instanace = this; }
    void OnFirstFrame() override;
    void RewardVideoComplete(VideoAdEnum placement);

    static inline Ref<PetManager> Instanace;
};

}  // namespace talvor
