/*
 * Runs an emitter whose particles are stored as little more than a birth, a life and a seed.
 * `Start` sets the clock of a run, and `Advance`, called at the end of each frame, turns the time
 * since the last call into births through `Bear`. Nothing is moved from frame to frame: `FlightOf`
 * works out place and velocity from the age whenever `Draw` or `PositionOf` asks. Both replay the
 * particle's random stream from its seed, so the order of the draws from it must stay the same on
 * every path.
 */
#include "engine/render/particles.h"

#include "engine/core/clock.h"
#include "engine/render/batch.h"
#include "engine/render/graphics.h"
#include "engine/render/keys.h"

namespace engine {
namespace {

// At low quality a spray of more than this many draws every second particle.
constexpr size_t kSparseFrom = 8;
// Each particle sets out this far round from the last, so that even a few of them spread evenly.
constexpr float kGoldenAngle = 2.39996f;

RandomStream seeds;
RUN_STATICS(seeds);

// A direction that leans towards `circle` and whose z is at least `leastZ`.
Vec3 OnCap(Vec2 circle, float leastZ, RandomStream& random) {
    // An even draw of z spreads directions evenly over the cap of a sphere. As `circle` has length
    // 1, so has the result.
    const float z = random.Range(leastZ, 1.0f);
    return {circle * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

ENGINE_COMPONENT(Particles);

void Codec<Spread>::Read(Spread& spread, const Node& node) {
    Vec2 ends;
    // The qualified name is needed because this member hides the free function.
    engine::Read(ends, node);
    spread = {ends.x, ends.y};
}

void Particles::OnEnable() {
    FlatRenderer::OnEnable();
    FollowFrames();
    // Only birth data comes from this stream; the flight and look of a particle come from its own
    // seed.
    random_ = RandomStream(seeds.Next());
    bearing_ = random_.Range(0.0f, 2 * kPi);
    particles_.clear();
    // This must precede `Start`, which does nothing for a loop that still counts as emitting.
    emitting_ = false;
    const Ref<Particles> whole = Owner().Parent() ? Owner().Parent()->Get<Particles>() : nullptr;
    if (playOnEnable && (!whole || whole->playOnEnable)) Start();  // The parts of an effect wait with it.
}

void Particles::Start() {
    if (emitting_ && loop) return;
    emitting_ = true;
    // Prewarming dates the start back by the longest life, and the next `Advance` makes up the
    // missed births. With a delay the start lies ahead, and until then `Advance` bears nothing
    // although `emitting_` is set.
    start_ = emittedUntil_ = Clock::PreciseTime() + delay - (loop && prewarm ? life.most : 0);
    bursts_ = 0;
    owed_ = 0;
}

void Particles::Play() {
    for (Ref<Particles> part : Owner().GetAllInChildren<Particles>()) part->Start();
}

void Particles::Stop() {
    for (Ref<Particles> part : Owner().GetAllInChildren<Particles>()) part->emitting_ = false;
}

void Particles::Clear() {
    for (Ref<Particles> part : Owner().GetAllInChildren<Particles>()) part->particles_.clear();
}

bool Particles::Playing() const {
    return std::ranges::any_of(Owner().GetAllInChildren<Particles>(), [](Ref<Particles> part) {
        // `Count` prunes first, so particles that have just run out do not keep the effect
        // playing.
        return part->Live() && (part->emitting_ || part->Count() > 0);
    });
}

void Particles::Advance() {
    if (!particles_.empty()) Prune();
    const double now = Clock::PreciseTime();
    if (!emitting_ || now < start_) return;

    // A loop with a period of 0 would never leave the burst loop below.
    const double period = std::max(duration, Clock::kFrameSeconds);
    // Bursts are dated to their own moment, not to the frame: with start 10, period 0.5 and now
    // 11.2 they fall at 10, 10.5 and 11. Without `loop` only the first one comes.
    for (; start_ + bursts_ * period <= now && (loop || bursts_ == 0); ++bursts_) {
        for (int i = 0; i < burst; ++i) Bear(start_ + bursts_ * period);
    }
    const double until = loop ? now : std::min(now, start_ + period);
    // The fraction of a birth is carried over to the next frame. At rate 10 with 2.5 owed, births
    // are dated 0.15 and 0.05 seconds before `until`, and 0.5 stays owed.
    for (owed_ += (until - emittedUntil_) * rate; owed_ >= 1 && rate > 0; --owed_) Bear(until - (owed_ - 1) / rate);
    emittedUntil_ = until;
    // For a loop the two are always equal; otherwise this ends the run once its period is over.
    emitting_ = until == now;
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) Bear(Clock::PreciseTime());
}

void Particles::Bear(double birth) {
    // When full, the new particle is dropped and the old ones live on.
    if (particles_.size() >= maxParticles) return;
    bearing_ = Repeat(bearing_ + kGoldenAngle, 2 * kPi);
    particles_.push_back({birth, life.Draw(random_), bearing_, random_.Next(), CurrentFrame()});
}

void Particles::Prune() {
    const double now = Clock::PreciseTime();
    // Erasing shifts the later particles down. `Advance` prunes too, so numbers obtained from
    // `Count` do not outlast the frame.
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
}

int Particles::Count() {
    Prune();
    return int(particles_.size());
}

Vec3 Particles::PositionOf(int index) const {
    const Particle& particle = particles_.at(index);
    // A fresh stream from the seed gives the same flight that `Draw` works out.
    RandomStream random(particle.seed);
    return FlightOf(particle, worldSpace ? particle.origin : CurrentFrame(), random).position;
}

void Particles::Place(int index, Vec3 position) {
    particles_.at(index).placed = position;
}

void Particles::Kill(int index) {
    // It is only marked: it keeps its number until the next `Prune`, and `Draw` skips it at once.
    particles_.at(index).life = 0;
}

Particles::Frame Particles::CurrentFrame() const {
    return {Position(), Owner().Rotation(), Magnification()};
}

Particles::Flight Particles::Launch(float bearing, RandomStream& random) const {
    const Vec2 circle(std::cos(bearing), std::sin(bearing));
    const float share = random.Value();
    switch (shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            // The cube root fills the volume evenly: a share of 0.125 lands at half the radius,
            // within which an eighth of the volume lies.
            const Vec3 cap = OnCap(circle, shape == EmitterShape::Dome ? 0 : -1, random);
            // `OnCap` leans towards z, so y and z are swapped to make the dome point up.
            const Vec3 out(cap.x, cap.z, cap.y);
            return {out * (radius * std::cbrt(share)), out};
        }
        case EmitterShape::Disc:
        case EmitterShape::Ring: {
            const Vec3 out(circle.x, 0, circle.y);
            // On a disc the square root does the same for area: a share of 0.25 lands at half the
            // radius.
            return {out * (radius * (shape == EmitterShape::Ring ? 1 : std::sqrt(share))), out};
        }
        case EmitterShape::Cone:
            return {Vec3(circle * (radius * std::sqrt(share)), 0), OnCap(circle, std::cos(angle * kDegToRad), random)};
        case EmitterShape::Box: return {(Vec3{share, random.Value(), random.Value()} - 0.5f) * box, kForward};
    }
    return {};
}

Particles::Flight Particles::FlightOf(const Particle& particle, const Frame& frame, RandomStream& random) const {
    Flight launch = Launch(particle.bearing, random);
    launch.velocity *= speed.Draw(random);
    launch.velocity.y += rise.Draw(random);
    // This comes after the draws above, not before, so that `Draw` finds the stream at the same
    // point for size, rotation and spin.
    if (particle.placed) return {*particle.placed, kZero};

    // Under drag, speed decays exponentially; these are its first and second integrals over the age.
    const float age = float(Clock::PreciseTime() - particle.birth);
    const float kept = std::exp(-drag * age);
    // With drag 2 at age 1, `kept` is about 0.135 and `travel` 0.432, so a launch speed of 4 has
    // covered 1.73 and can never pass 2. Without drag the plain formulas avoid dividing by 0.
    const float travel = drag > 0 ? (1 - kept) / drag : age;
    const float fall = drag > 0 ? (age - travel) / drag : age * age / 2;

    const Quat turn = frame.rotation * AngleAxis(orbit * age, kUp);
    const Vec3 offset = launch.position + launch.velocity * travel;
    const Vec3 velocity = launch.velocity * kept + Cross(kUp, offset) * (orbit * kDegToRad);
    // Gravity is left out of `turn`, so it pulls down in the world however the object is tilted.
    return {frame.position + (turn * offset - kUp * (gravity * fall)) * frame.scale,
            (turn * velocity - kUp * (gravity * travel)) * frame.scale};
}

std::optional<BoundingSphere> Particles::Bounds() const {
    if (particles_.empty()) return {};
    const Frame frame = CurrentFrame();
    float stray = 0, scale = frame.scale;
    for (const Particle& particle : particles_) {
        if (particle.placed) stray = std::max(stray, Distance(*particle.placed, frame.position));
        if (!worldSpace) continue;
        stray = std::max(stray, Distance(particle.origin.position, frame.position));
        scale = std::max(scale, particle.origin.scale);
    }
    const float longest = life.Largest();
    // An upper estimate that leaves drag out: speed 3, gravity 10 and life 2 give (3 + 10) * 2 =
    // 26, which is 3 * 2 + 10 * 2 * 2 / 2.
    const float flight = (speed.Largest() + rise.Largest() + std::abs(gravity) * longest / 2) * (longest + stretch);
    const float growth = sizes.empty() ? 1 : std::ranges::max(sizes);
    const float start = shape == EmitterShape::Box ? Length(box) / 2 : radius;
    return BoundingSphere{frame.position, stray + (start + flight + size.Largest() * growth * (1 + aspect)) * scale};
}

void Particles::Draw(DrawContext& context) {
    const Sprite* own = Picture();
    const Sprite& picture = own ? *own : context.softDot;
    const Paint paint = PaintWith(&picture);
    const Color tint = Tint();
    const Frame current = CurrentFrame();
    const Quality quality = Graphics::QualityLevel();
    // The estimate is of how many live at once: a burst of 4 and a rate of 5 over a life of 1 make
    // 9, which is sparse. The seed's parity never changes, so a particle is either drawn all its
    // life or not at all.
    const bool sparse = quality == Quality::Low && burst + rate * life.most > kSparseFrom;
    const bool soft = quality == Quality::High && facing == Facing::Camera;

    for (const Particle& particle : particles_) {
        const float age = float(Clock::PreciseTime() - particle.birth);
        if (age >= particle.life || (sparse && particle.seed % 2)) continue;
        const Frame& frame = worldSpace ? particle.origin : current;
        RandomStream random(particle.seed);
        auto [position, velocity] = FlightOf(particle, frame, random);

        const float through = age / particle.life;
        const float width = size.Draw(random) * SampleKeys(sizes, through, 1.0f) * frame.scale;
        Vec2 half = Vec2(width, width * aspect + stretch * Length(velocity)) / 2.0f;
        const float startTurn = rotation.Draw(random);
        const float turn = (startTurn + spin.Draw(random) * age) * kDegToRad;
        const auto [right, up] = FacingAxes(facing, context.view, position, frame.rotation, velocity);
        if (soft) {
            // Drawn nearer and smaller it looks the same, but no longer cuts into the ground or its target.
            const float nearer = std::max(1 - half.y / Distance(position, context.view.position), 0.5f);
            // With a half height of 0.5 at distance 5, `nearer` is 0.9; place and size shrink
            // alike, which keeps the angle it fills.
            position = Lerp(context.view.position, position, nearer);
            half *= nearer;
        }
        const float cos = std::cos(turn), sin = std::sin(turn);
        context.batch.Quad(position, (right * cos - up * sin) * half.x, (up * cos + right * sin) * half.y,
                           picture.uvBottomLeft, picture.uvTopRight, tint * SampleKeys(colors, through, kWhite), paint);
    }
}

}  // namespace engine
