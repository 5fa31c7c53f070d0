#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// A number drawn anew for each particle. In a template it is one number or `[least, most]`.
struct Spread {
    float least = 0, most = 0;

    float Draw(RandomStream& random) const { return least + (most - least) * random.Value(); }
    float Largest() const { return std::max(std::abs(least), std::abs(most)); }
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Node& node);
};

/// Where particles start and which way they set out.
///   Sphere, Dome: within `radius`, outwards; the dome only upwards.
///   Disc, Ring: within or on a level circle of `radius`, outwards.
///   Cone: within `radius` of the forward axis, at most `angle` from it.  Box: within `box`, forwards.
ENGINE_ENUM(EmitterShape, Sphere, Dome, Disc, Ring, Cone, Box);

/// A spray of sprites. Each particle's whole flight follows from its moment of birth and a seed of its own, so a
/// frame only notes births, and the rest is worked out when a picture is drawn. The run's random stream is not used.
/// Distances and sizes grow with the object's scale. Disabling it removes its particles.
class Particles : public FlatRenderer {
public:
    // When they are born.
    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had been running.
    float delay = 0;
    float duration = 1;
    int burst = 0;   ///< At the start of each duration.
    float rate = 0;  ///< A second.
    int maxParticles = 200;

    // How they move.
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1, 1, 1};
    Spread life{1, 1};
    Spread speed;
    Spread rise;              ///< Further speed along the object's up axis.
    float gravity = 0;        ///< Downwards, in units a second each second.
    float drag = 0;           ///< The rate at which speed dies away.
    float orbit = 0;          ///< Degrees a second round the object's up axis.
    bool worldSpace = false;  ///< They stay behind when the object moves.

    // How they look.
    Facing facing = Facing::Camera;
    Spread size{1, 1};
    float aspect = 1;   ///< Height over width.
    float stretch = 0;  ///< Seconds of its speed that are added to a particle's height.
    Spread rotation;
    Spread spin;
    std::vector<float> sizes;   ///< Factors, spread evenly over a life.
    std::vector<Color> colors;  ///< Likewise.

    FIELDS(playOnEnable, loop, prewarm, delay, duration, burst, rate, maxParticles, shape, radius, angle, box, life,
           speed, rise, gravity, drag, orbit, worldSpace, facing, size, aspect, stretch, rotation, spin, sizes, colors);

    // These four take in the particles of active objects below its own.

    /// From the start, unless it is a loop that is running.
    void Play();
    /// No more are born; those alive fly on.
    void Stop();
    void Clear();
    /// Some are still to be born, or alive.
    bool Playing() const;

    /// That many at once, whether or not it plays.
    void Emit(int count);
    /// How many are alive; they are numbered from 0 until the next call.
    int Count();
    Vec3 PositionOf(int index) const;
    /// From now on it stays at this point of the world.
    void Place(int index, Vec3 position);
    void Kill(int index);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    int Order() const override { return Renderer::Order() + (facing == Facing::Ground ? kGroundOrder : 0); }

private:
    struct Frame {
        Vec3 position;
        Quat rotation;
        float scale = 1;
    };
    struct Particle {
        double birth;
        float life;
        float bearing;  // Round the emitter, in radians.
        uint64_t seed;
        Frame origin;
        std::optional<Vec3> placed;
    };
    struct Flight {
        Vec3 position, velocity;
    };

    void OnEnable() override;
    void Advance() override;
    void Start();
    void Bear(double birth);
    void Prune();
    Frame CurrentFrame() const;
    Flight Launch(float bearing, RandomStream& random) const;
    Flight FlightOf(const Particle& particle, const Frame& frame, RandomStream& random) const;

    std::vector<Particle> particles_;
    RandomStream random_;
    float bearing_ = 0;
    bool emitting_ = false;
    double start_ = 0;
    int64_t bursts_ = 0;
    double emittedUntil_ = 0, owed_ = 0;
};

}  // namespace engine
