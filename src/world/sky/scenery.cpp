/*
 * Takes islands and stones from the shared object pool with random turns, sizes and places, and
 * switches a detail object by its distance from the main camera.
 */
#include "world/sky/scenery.h"

#include "core/pool/game_object_pool.h"
#include "engine/render/camera.h"

namespace talvor {

ENGINE_COMPONENT(NearDetail);

float RandomAngle() {
    return float(Random::Range(-180, 180));
}

Vec3 RandomSideways() {
    return AngleAxis(RandomAngle(), kForward) * kUp;
}

Vec3 RandomPointAround(const Object& centre) {
    const Vec3 direction = centre.Rotation() * RandomSideways();
    return centre.Position() + direction * float(Random::Range(60, 100));
}

Ref<Object> TakeIsland(Asset<Template> island) {
    return GameObjectPool::instance->CreateObject(island->Name(), island, kZero, Euler(0, RandomAngle(), 0));
}

Ref<Object> TakeStone(const std::vector<Asset<Template>>& stones, const Object& centre) {
    const Vec3 angles{RandomAngle(), RandomAngle(), RandomAngle()};
    const Asset<Template> kind = Random::Pick(stones);
    const Vec3 shape(1, Random::Range(1, 3), 1);
    const float size = float(Random::Range(3, 8));
    const Ref<Object> stone =
        GameObjectPool::instance->CreateObject(kind->Name(), kind, RandomPointAround(centre), Euler(angles));
    // Range() leaves out its upper whole number, so the stretch along y is 1 or 2 and the size 3
    // to 7: 2 and 5 give a scale of (5, 10, 5).
    stone->Scale(shape * size);
    return stone;
}

void NearDetail::OnLateFrame() {
    const bool near = Distance(Camera::Main()->Position(), Position()) < distance;
    // Touched only when the answer changes, not on each frame.
    if (detail->Active() != near) detail->Active(near);
}

}  // namespace talvor
