#pragma once

#include "core/prelude.h"
#include "world/sky/ground_data.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
struct Model;
}  // namespace engine

namespace talvor {

/// A sky island. The hero lands when he flies into its trigger and takes off when he walks out of it, and its boss
/// drops its reward. Until `Init` it is only scenery, in a look drawn at random, as along the ring course.
class GroundModel : public Behaviour {
public:
    struct Look {
        Asset<Model> body, floor;
        Color foliage, light;
        FIELDS(body, floor, foliage, light);
    };

    std::vector<Look> looks;  ///< In the order of the island table.
    Ref<MeshRenderer> body, floor;
    Ref<SpriteRenderer> prize;  ///< Floats above the beacon: the reward, or a lock.
    std::vector<Asset<Template>> trees;
    std::vector<Ref<Object>> point;  ///< Where the trees grow.
    FIELDS(looks, body, floor, prize, trees, point);

    GroundData data;
    bool unlocked = false;
    bool doubleReward = false;  ///< A video can double the reward.

    void Init(const GroundData& row);
    /// The boss has died there.
    void DropItem(Vec3 position);
    /// Without the panel it is the video's second helping, which is strewn wider.
    void DropReward(bool showUI);

    void OnFirstFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;

private:
    void Dress(int index);
    void ShowBeacon(bool shown);
    Routine CreateTree();
    void CreateEnemy();
    void DropPiles(float spread) const;
    void ShowUI();
    void ReportLanding() const;

    Ref<Object> mask;
    Vec3 dropPos;
    Color foliage_;
    bool inhabited_ = false;
};

}  // namespace talvor
