#pragma once

#include "core/prelude.h"
#include "shop/ads/video_ad_enum.h"

namespace talvor {

class NPCPet;

/// Knows the hatchery, and shortens the wait of an egg once its video has been watched.
class PetManager : public Behaviour {
public:
    static Ref<PetManager> _instance() { return Instanace; }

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
