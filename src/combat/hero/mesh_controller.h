#pragma once

#include "core/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace talvor {

/// Dresses the hero's figure in the worn clothes, and reddens it while he rages.
class MeshController : public Behaviour {
public:
    Ref<MeshRenderer> body;
    std::vector<Asset<Model>> objs;     ///< One outfit for every two qualities; the last is worn without clothes.
    std::vector<Asset<Material>> mats;  ///< One for each kind of clothes; likewise.
    Asset<Material> rageMat;
    FIELDS(body, objs, mats, rageMat);

    void ChangeClothes(int part);
    void RagePlayer(bool isRage);

    void OnFirstFrame() override;

private:
    Asset<Material> curryMat;
    bool rageingl = false;
};

}  // namespace talvor
