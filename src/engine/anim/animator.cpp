/*
 * Runs state machines on a clock of their own and turns the result into bone matrices. In the
 * animation phase a system moves each enabled animator's clock and updates those whose clock has
 * passed `wakeAt_`; setting a parameter, playing a state or giving a goal brings that moment
 * forward to the next frame. An update advances the layers, uses up triggers and then sends
 * events. Poses are worked out separately, when somebody asks for matrices, and are kept until the
 * clock moves or `posedAt_` is reset.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

#include "engine/anim/layer_player.h"
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

using Kind = StateMachine::Parameter::Kind;

// A time before any on an animator's clock: as `wakeAt_` it means the next frame, as `posedAt_` a stale pose.
constexpr double kPast = -1;

}  // namespace

// Moves the clocks of the live animators, and updates those that have something due.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) {
        animator.slot_ = int(animators_.size());
        animators_.push_back(&animator);
    }

    // Fills the gap with the last animator, so order is not kept: removing slot 1 of 4 moves slot
    // 3 there. The slot is cleared last because the animator may itself be the last one. A slot of
    // -1 makes a second removal harmless.
    void Remove(Animator& animator) {
        if (animator.slot_ < 0) return;
        animators_.back()->slot_ = animator.slot_;
        animators_[animator.slot_] = animators_.back();
        animators_.pop_back();
        animator.slot_ = -1;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        const float delta = Clock::Delta();
        // Due animators are gathered before one is updated, since listeners may enable or disable
        // animators and so change the list during the second pass.
        due_.clear();
        for (Animator* animator : animators_) {
            const double before = animator->clock_;
            animator->clock_ += delta * animator->speed_;
            if (animator->clock_ > animator->wakeAt_) due_.emplace_back(animator, before);
        }
        for (const auto& [animator, lastFrame] : due_) {
            // An earlier animator's listeners may have switched this one off since it was
            // gathered.
            if (animator->Live()) Guarded(animator, [&] { animator->Update(lastFrame); });
        }
    }

private:
    std::vector<Animator*> animators_;
    std::vector<std::pair<Animator*, double>> due_;
};

void SendUpwards(Object& from, std::string_view message, const Message::Argument& argument) {
    // The parent is read after the object has been told, so a listener that moves the object
    // changes who hears the message next.
    for (Ref<Object> object = from; object; object = object->Parent()) object->Send(message, argument);
}

ENGINE_COMPONENT(Animator);

// Defined here because the header only declares LayerPlayer, and the vector of layers needs the
// whole type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Use<AnimationSystem>().Remove(*this);
    // If just the component was disabled, state and parameters stay for when it is enabled again.
    // Before binding there is nothing to reset.
    if (Owner().ActiveInScene() || layers_.empty()) return;
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (const auto& parameter = machine_->parameters[i]; parameter.kind != Kind::Float)
            parameters_[i] = parameter.initial;
    }
    Restart();
}

void Animator::Bind() {
    // Calls may come before the first update, so the entry points that need the machine's data
    // bind on demand.
    if (layers_.empty()) Rebind();
}

// Parameters and layers must be rebuilt before Restart, which enters the first states with them.
// New layers also drop the weights set at run time.
void Animator::Rebind() {
    animated_ = &*(model_ ? model_ : Owner().GetInChildren<MeshRenderer>(true)->model);
    parameters_.clear();
    for (const StateMachine::Parameter& parameter : machine_->parameters) parameters_.push_back(parameter.initial);
    layers_.clear();
    for (const StateMachine::Layer& layer : machine_->layers) layers_.emplace_back(layer, *animated_);
    Restart();
}

void Animator::Restart() {
    // The clock runs on, so a state's start is given as the present clock and not as 0.
    for (LayerPlayer& layer : layers_) layer.Enter(0, 0, clock_, parameters_);
    wakeAt_ = posedAt_ = kPast;
}

float& Animator::Parameter(std::string_view name) {
    Bind();
    const int index = machine_->FindParameter(name);
    if (index < 0) throw Fault(fmt::format("the state machine {} has no parameter \"{}\"", machine_.Path(), name));
    return parameters_[index];
}

float Animator::GetFloat(std::string_view name) {
    return Parameter(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    // Setting the value it already has wakes nothing, so callers may repeat it every frame at
    // little cost.
    if (std::exchange(Parameter(name), value) != value) wakeAt_ = kPast;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    Bind();
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (const int index = machine_->layers[i].FindState(state); index >= 0) {
            layers_[i].Enter(index, fadeSeconds, clock_, parameters_);
            wakeAt_ = posedAt_ = kPast;
            return;
        }
    }
    throw Fault(fmt::format("the state machine {} has no state \"{}\"", machine_.Path(), state));
}

LayerPlayer& Animator::Layer(int index) {
    Bind();
    return layers_.at(index);
}

const std::string& Animator::State(int layer) {
    return Layer(layer).State().name;
}

void Animator::LayerWeight(int layer, float weight) {
    Layer(layer).weight = Clamp01(weight);
    // The pose goes stale, but the machine is not woken.
    posedAt_ = kPast;
}

void Animator::Update(double lastFrame) {
    Bind();
    // Every layer sees a trigger before it is used up, and listeners see the machine only once it has settled.
    std::vector<LayerPlayer::DueEvent> events;
    // A trigger used by two layers is listed twice, which merely clears it twice.
    std::vector<int> usedTriggers;
    for (LayerPlayer& layer : layers_) {
        const StateMachine::Transition* taken = layer.Advance(lastFrame, clock_, parameters_, events);
        if (!taken) continue;
        for (const StateMachine::Condition& condition : taken->conditions) {
            if (machine_->parameters[condition.parameter].kind == Kind::Trigger)
                usedTriggers.push_back(condition.parameter);
        }
    }
    for (int trigger : usedTriggers) parameters_[trigger] = 0;

    // Must follow the clearing of triggers, which NextDue reads, and precede the events: a
    // listener that sets a parameter resets `wakeAt_`, and that must not be overwritten. With
    // goals the minimum stays at kPast, so the next frame updates again.
    wakeAt_ = goals_ ? kPast : std::numeric_limits<double>::infinity();
    for (const LayerPlayer& layer : layers_) wakeAt_ = std::min(wakeAt_, layer.NextDue(parameters_));
    posedAt_ = kPast;
    // Last frame's goals go before messages are sent, so those that listeners set now last until
    // the next update.
    lookGoal_ = {};
    footGoals_ = {};

    for (const auto& [event, weight] : events) {
        eventWeight_ = weight;
        // Once a listener has switched the animator off, the remaining events are dropped.
        if (Live()) SendUpwards(Owner(), event->message, event->argument ? *event->argument : Message::Argument());
    }
    eventWeight_ = 1;
    if (goals_) Owner().Send("OnAnimatorGoals");
}

void Animator::LookAt(Vec3 point, float weight) {
    Bind();
    // Called for its fault alone: a wrong bone name shows up here, at the caller, and not later
    // while posing.
    BoneNamed(head_);
    lookGoal_ = {point, {}, Clamp01(weight)};
    wakeAt_ = posedAt_ = kPast;
}

void Animator::FootGoal(Foot foot, Vec3 position, Quat rotation, float weight) {
    Bind();
    BoneNamed(shins_[int(foot)]);
    footGoals_[int(foot)] = {position, rotation, Clamp01(weight)};
    wakeAt_ = posedAt_ = kPast;
}

int Animator::BoneNamed(std::string_view name) const {
    const int bone = animated_->FindBone(name);
    if (bone < 0) throw Fault(fmt::format("{} has no bone \"{}\"", animated_->name, name));
    return bone;
}

void Animator::ApplyGoals(Pose& pose) const {
    const Object& owner = Owner();
    for (size_t side = 0; side < shins_.size(); ++side) {
        const Goal& goal = footGoals_[side];
        if (goal.weight <= 0) continue;
        // Takes the object's own turn out of the goal. If both are equal this is the identity, and
        // the foot lies as at rest.
        const Quat fromRest = glm::inverse(owner.Rotation()) * goal.rotation;
        pose.Reach(BoneNamed(shins_[side]), owner.ToLocal(goal.position), fromRest, goal.weight);
    }
    if (lookGoal_.weight > 0) pose.Aim(BoneNamed(head_), owner.ToLocal(lookGoal_.position), lookGoal_.weight);
}

const std::vector<Mat4>& Animator::BoneMatrices() {
    Bind();
    // Several meshes and sockets can ask at the same clock time and share one pose.
    if (posedAt_ == clock_) return bones_;
    Pose pose(*animated_);
    for (const LayerPlayer& layer : layers_) layer.Apply(clock_, pose);
    // Goals come after the layers, since they bend the finished blend.
    ApplyGoals(pose);
    bones_.resize(animated_->bones.size());
    pose.BoneMatrices(bones_.data());
    posedAt_ = clock_;
    return bones_;
}

Mat4 Animator::BoneMatrix(std::string_view bone) {
    // This comes first because it also binds, and BoneNamed needs the animated model.
    const std::vector<Mat4>& bones = BoneMatrices();
    return bones[BoneNamed(bone)];
}

std::span<const Mat4> Animator::SkinMatrices(const Model& mesh) {
    const std::vector<Mat4>& bones = BoneMatrices();
    skin_.resize(mesh.bones.size());
    for (size_t i = 0; i < skin_.size(); ++i) {
        const Bone& bone = mesh.bones[i];
        // The model's own mesh shares its bone order, so the search by name is left to other
        // meshes.
        const int source = &mesh == animated_ ? int(i) : animated_->FindBone(bone.name);
        if (source >= 0) {
            skin_[i] = bones[source] * bone.inverseBind;
        } else {
            // A bone that the animated model lacks moves with its parent, whose matrix must
            // already be filled in: parents have to precede their children in the mesh. Without a
            // parent it stays as bound.
            skin_[i] = bone.parent >= 0 ? skin_[bone.parent] : Mat4(1);
        }
    }
    return skin_;
}

}  // namespace engine
