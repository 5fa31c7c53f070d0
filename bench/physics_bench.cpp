/*
 * Measures what physics costs: moving triggers against bare Bullet and against a larger crowd,
 * switched-off triggers, still rooms and a crowded fight. Orbit gives engine objects and raw
 * Bullet objects the same motion, so the compared runs move alike. StepCost times those
 * comparisons in processor time, and they fail when a ratio passes its limit; the last two
 * benchmarks only report. Each measurement builds its own world, so nothing carries over from one
 * to the next.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <ctime>

#include "engine/core/random.h"
#include "engine/physics/bullet.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kSteps = 250, kIdleFrames = 20000;

/// A circle that a sphere runs along. The field grows with the crowd, so each has as many neighbours at any count.
struct Orbit {
    Vec3 centre;
    float angle = 0;

    static std::vector<Orbit> Scatter(int count) {
        // The fixed seed gives the same layout for the same count, so the engine and bare Bullet
        // get identical orbits.
        RandomStream random(7);
        // Growing with the root of the count keeps 6.25 units of area for each sphere: 1,000 get a
        // side of about 79, and 4,000 one of about 158.
        const float side = 2.5f * std::sqrt(float(count));
        std::vector<Orbit> orbits(count);
        for (Orbit& orbit : orbits)
            orbit = {{random.Value() * side, 0, random.Value() * side}, random.Value() * 2 * kPi};
        return orbits;
    }
    Vec3 Advance() {
        // Two radians a second at radius 2 move the sphere 4 units a second.
        angle += 2 * Clock::kStepSeconds;
        return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * 2.0f;
    }
};

class Orbiter : public Behaviour {
public:
    void OnStep() override { Position(orbit.Advance()); }
    void OnContactEnter(Collider&) override { ++contacts; }

    Orbit orbit;
    int contacts = 0;
};
ENGINE_COMPONENT(Orbiter);

Ref<Object> NewOrbiter(Orbit orbit, std::string_view layer = "Default") {
    Ref<Object> object = NewObject("orbiter");
    object->Layer(layer);
    object->Position(orbit.Advance());
    // Copied after the call above has advanced it, so the first step goes on from the starting
    // place instead of repeating it.
    object->Add<Orbiter>()->orbit = orbit;
    object->Add<SphereCollider>()->Trigger(true);
    return object;
}

/// Processor seconds a step, once `run(steps)` has warmed up.
template <class F>
double StepCost(F run, int steps = kSteps) {
    // A tenth is run untimed first: 25 of 250 steps, or 2,000 of 20,000 frames.
    run(steps / 10);
    const std::clock_t start = std::clock();
    run(steps);
    return double(std::clock() - start) / CLOCKS_PER_SEC / steps;
}

double EngineCost(int count) {
    World world;
    for (Orbit orbit : Orbit::Scatter(count)) NewOrbiter(orbit);
    return StepCost([&](int steps) { world.RunFor(steps * Clock::kStepSeconds); });
}

double BareBulletCost(int count) {
    std::vector<Orbit> orbits = Orbit::Scatter(count);
    btSphereShape sphere(0.5f);
    // Bullet keeps plain pointers, so the order of these declarations matters: the world comes
    // last and is destroyed first, while all it refers to still exists. The vector must not grow
    // after objects are added, since that would move them.
    std::vector<btCollisionObject> objects(count);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    auto advance = [&](int i) { objects[i].getWorldTransform().setOrigin(ToBullet(orbits[i].Advance())); };
    for (int i = 0; i < count; ++i) {
        objects[i].setCollisionShape(&sphere);
        objects[i].setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Placed before it is added, because Bullet works out the object's bounds from its
        // transform at that moment.
        advance(i);
        world.addCollisionObject(&objects[i]);
    }
    return StepCost([&](int steps) {
        while (steps-- > 0) {
            for (int i = 0; i < count; ++i) advance(i);
            world.performDiscreteCollisionDetection();
        }
    });
}

// The engine against bare Bullet, and against itself with four times as many. Each cost is the best of its rounds.
void MovingTriggers(benchmark::State& state) {
    double bare = INFINITY, thousand = INFINITY, fourThousand = INFINITY;
    for (auto _ : state) {
        bare = std::min(bare, BareBulletCost(1000));
        thousand = std::min(thousand, EngineCost(1000));
        fourThousand = std::min(fourThousand, EngineCost(4000));
    }
    state.counters["us_per_step_of_1000"] = thousand * 1e6;
    state.counters["times_bare_bullet"] = thousand / bare;
    state.counters["4000_over_1000"] = fourThousand / thousand;
    if (thousand > 1.5 * bare) state.SkipWithError("1,000 triggers cost more than 1.5 times bare Bullet");
    // Four times the spheres at the same density would ideally cost 4 times as much. The limit of
    // 6 leaves some room, yet catches quadratic growth, which would come to 16.
    if (fourThousand > 6 * thousand) state.SkipWithError("4,000 triggers cost more than 6 times 1,000");
}
BENCHMARK(MovingTriggers)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Processor seconds a frame of one moving trigger among so many that are switched off.
double IdleCost(int inactive) {
    World world;
    for (Orbit orbit : Orbit::Scatter(inactive)) NewOrbiter(orbit)->Active(false);
    NewOrbiter({});
    // Far more rounds than the default, so that the total is long compared with the resolution of
    // the processor clock.
    return StepCost([&](int frames) { world.RunFor(frames * Clock::kFrameSeconds); }, kIdleFrames);
}

// A frame costs the same whatever their number. Each cost is the best of its rounds.
void InactiveTriggers(benchmark::State& state) {
    double none = INFINITY, many = INFINITY;
    for (auto _ : state) {
        none = std::min(none, IdleCost(0));
        many = std::min(many, IdleCost(10000));
    }
    state.counters["ns_per_frame"] = none * 1e9;
    state.counters["10000_over_none"] = many / none;
    if (many > 1.25 * none) state.SkipWithError("10,000 inactive triggers make a frame dearer");
}
BENCHMARK(InactiveTriggers)->Iterations(5)->Unit(benchmark::kMillisecond);

void AddBox(Vec3 centre, Vec3 size, std::string_view layer) {
    Ref<Object> box = NewObject("box");
    box->Layer(layer);
    box->Position(centre);
    box->Add<BoxCollider>()->Size(size);
}

void BuildRooms(int count) {
    Spawn("Core/LayerMatrix");
    for (int room = 0; room < count; ++room) {
        // Integer division puts the rooms in rows of six, 50 apart: room 8 stands at x 100, z 50.
        const Vec3 centre(room % 6 * 50, 0, room / 6 * 50);
        // Lowered by half its height of 2, so that the top of the floor lies at height 0.
        AddBox(centre - kUp, {44, 2, 44}, "Ground");
        // The blocks stand about 4.5 apart on a circle of radius 21. With the floor that makes 30
        // colliders a room, or 1,020 for 34 rooms.
        for (int i = 0; i < 29; ++i)
            AddBox(centre + Euler(0, i * 360.0f / 29, 0) * kForward * 21.0f, {4, 4, 4}, "Wall");
    }
}

// A frame costs the same whatever their number.
void StillRooms(benchmark::State& state) {
    World world;
    BuildRooms(int(state.range()));
    for (auto _ : state) world.RunFrame();
}
BENCHMARK(StillRooms)->Arg(0)->Arg(34);

// The physics of a frame of the largest fight: 26 walkers crowd a running hero, and 8 blades pass through them.
void CrowdedFight(benchmark::State& state) {
    World world;
    BuildRooms(34);
    Ref<Object> hero = NewObject("hero");
    hero->Layer("Player");
    Ref<CharacterController> controller = hero->Add<CharacterController>();
    controller->Centre(kUp);
    for (int i = 0; i < 8; ++i) NewOrbiter({kUp * 0.8f, float(i)}, "Blade");
    std::vector<Ref<Object>> walkers;
    for (Orbit orbit : Orbit::Scatter(26)) {
        Ref<Object> walker = walkers.emplace_back(NewObject("walker"));
        walker->Layer("Enemy");
        walker->Position(orbit.centre);
        walker->Add<CapsuleCollider>()->Trigger(true);
        walker->Add<NavAgent>();
    }
    for (auto _ : state) {
        // The heading turns 60 degrees a second, so he comes full circle every 6 seconds and the
        // walkers keep having to follow.
        controller->SimpleMove(Euler(0, Clock::Time() * 60, 0) * kForward * 6.0f);
        for (Ref<Object> walker : walkers) walker->Position(MoveTowards(walker->Position(), hero->Position(), 0.04f));
        world.RunFrame();
    }
}
BENCHMARK(CrowdedFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
