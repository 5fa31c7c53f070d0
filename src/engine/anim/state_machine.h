#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The rules by which an Animator chooses its clips, as authored in assets/animators (see docs/animation.md). It names
/// clips and bones but belongs to no model. Times within a state are normalised: 1 is one run through its clip.
struct StateMachine {
    struct Parameter {
        enum class Kind { Bool, Float, Trigger };

        std::string name;
        Kind kind = Kind::Bool;
        float initial = 0;
    };

    struct Condition {
        int parameter = 0;
        bool above = true;
        float threshold = 0.5f;

        bool HoldsFor(float value) const { return above ? value > threshold : value < threshold; }
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1;  ///< Negative: at any time.
        float fade = 0;       ///< Seconds.
    };

    struct Event {
        float at = 0;
        std::string message;
        std::optional<int> argument;
        int motion = -1;  ///< In a blend, the motion it belongs to; otherwise the whole state's.
    };

    struct Motion {
        std::vector<std::string> clips;  ///< The first of them that the model has is played.
        float threshold = 0;             ///< The value of the blend parameter at which it plays alone.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< By threshold. With none, the layers below show through.
        int blendParameter = -1;
        int speedParameter = -1;
        float speed = 1;
        bool loop = false;
        std::vector<Event> events;            ///< By time.
        std::vector<Transition> transitions;  ///< The first that applies is taken.
    };

    struct Layer {
        float weight = 1;
        std::vector<std::string> mask;  ///< Bones it moves, with all below them; empty for the whole model.
        std::vector<State> states;      ///< It starts in the first.

        int FindState(std::string_view stateName) const;
    };

    /// The path "Monster" is animators/Monster.yaml.
    static bool Exists(const std::string& path);
    static std::unique_ptr<StateMachine> LoadFrom(const std::string& path);

    int FindParameter(std::string_view parameterName) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace engine
