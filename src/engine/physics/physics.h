#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

/// Questions to the scene's colliders, as they stand at this moment. Triggers count; the layer matrix does not.
class Physics {
public:
    /// Every live collider that the sphere touches, in the order they were switched on.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers);
    /// The nearest collider along the ray, other than one that it starts in.
    static std::optional<RayHit> Raycast(Vec3 from, Vec3 direction, float distance, LayerMask layers = kAllLayers);
};

/// Says which layers meet, for contacts and for what stops a character controller. A layer that is listed meets only
/// the layers in its list; one that is not meets every layer that accepts it. A scene holds one.
///     LayerMatrix: {meets: {EnemyShot: [Player, Wall]}}
class LayerMatrix final : public Component {
public:
    std::map<std::string, std::vector<std::string>> meets;

    FIELDS(meets);

private:
    void OnBound() override;
};

}  // namespace engine
