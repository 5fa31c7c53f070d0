#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/assets/model.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace engine {

class LayerPlayer;
class Pose;
struct StateMachine;

/// Sends an animation's event to the behaviours of an object and then of each of its ancestors.
void SendUpwards(Object& from, std::string_view message, const Message::Argument& argument = {});

/// Plays the clips of the model on its object by the rules of a state machine, and sends the machine's events as
/// messages to the behaviours of that object and then of its ancestors. Disabled, it holds its pose. Deactivating the
/// object sends it back to its first states and clears its booleans and triggers. Naming a parameter or a state that
/// the machine lacks is a fault.
class Animator : public Component {
public:
    enum class Foot { Left, Right };

    Animator();
    ~Animator() override;

    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Starts a state from its beginning, in the first layer that has it.
    void Play(std::string_view state, float fadeSeconds = 0.1f);
    /// The state that a layer is in or is fading into.
    const std::string& State(int layer = 0);
    /// A layer without weight moves nothing and sends no events.
    void LayerWeight(int layer, float weight);
    void Speed(float speed) { speed_ = std::max(speed, 0.0f); }
    /// Back to the first states, with every parameter and weight as authored.
    void Rebind();
    /// While an event is being delivered: the share that its clip has in a blend, or else 1.
    float EventWeight() const { return eventWeight_; }

    /// Goals are places in the world and last for one frame. With `goals` set, the message "OnAnimatorGoals" asks the
    /// object's behaviours for them in every frame.
    void LookAt(Vec3 point, float weight = 1);
    /// With `rotation` equal to the object's own, the foot lies as it does at rest.
    void FootGoal(Foot foot, Vec3 position, Quat rotation, float weight = 1);

    /// Where a bone is now, in the object's space. An unknown bone is a fault.
    Mat4 BoneMatrix(std::string_view bone);
    /// For each bone of `mesh`, the matrix that takes its vertices to the present pose, in the object's space. A mesh
    /// other than the animated model, such as an outfit, follows the bones of the same names. Valid until the next
    /// call.
    std::span<const Mat4> SkinMatrices(const Model& mesh);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Goal {
        Vec3 position;
        Quat rotation;
        float weight = 0;
    };

    void Bind();
    void Restart();
    float& Parameter(std::string_view name);
    LayerPlayer& Layer(int index);
    void Update(double lastFrame);
    int BoneNamed(std::string_view name) const;
    void ApplyGoals(Pose& pose) const;
    const std::vector<Mat4>& BoneMatrices();

    /// All that an ordinary frame touches: nothing happens in the machine before the clock passes `wakeAt_`.
    double clock_ = 0;
    double wakeAt_ = -1;
    float speed_ = 1;
    int slot_ = -1;

    Asset<StateMachine> machine_;
    Asset<Model> model_;  ///< Whose bones and clips it plays; by default, what its renderer shows when it starts.
    bool goals_ = false;
    std::string head_ = "Head";
    std::array<std::string, 2> shins_{"ShinL", "ShinR"};
    FIELDS(machine_, model_, speed_, goals_, head_, shins_);

    const Model* animated_ = nullptr;
    std::vector<float> parameters_;
    std::vector<LayerPlayer> layers_;
    float eventWeight_ = 1;
    Goal lookGoal_;
    std::array<Goal, 2> footGoals_;
    double posedAt_ = -1;
    std::vector<Mat4> bones_, skin_;
};

}  // namespace engine
