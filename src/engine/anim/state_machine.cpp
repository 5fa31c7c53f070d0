/*
 * Reads a state machine from YAML and resolves the names in it to indices, reporting mistakes at
 * the node that holds them. LoadFrom reads the parameters first, then each layer; a layer reads
 * its states before its transitions. That order matters, since states and conditions look
 * parameters up by name and transitions look up states. An optional parameter that is absent
 * becomes -1, which LayerPlayer tests for.
 */
#include "engine/anim/state_machine.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/fields.h"

namespace engine {
namespace {

using Kind = StateMachine::Parameter::Kind;

// In seconds, for transitions that give no fade.
constexpr float kDefaultFade = 0.12f;

std::string FileOf(const std::string& path) {
    return "animators/" + path + ".yaml";
}

void AllowKeys(const Node& node, std::initializer_list<std::string_view> keys) {
    // Catches misspelled keys, which would otherwise pass as absent optional ones and quietly take
    // their defaults.
    for (const Node& entry : node.AsMap()) {
        if (std::ranges::count(keys, entry.key) == 0) entry.Fail(fmt::format("unknown key \"{}\"", entry.key));
    }
}

template <typename T>
T ValueOr(const Node* node, T value) {
    // The default is passed in as the starting value and stays when the key is absent.
    if (node) Read(value, *node);
    return value;
}

// The items of a list; a single value counts as a list of one.
std::span<const Node> Items(const Node* node) {
    // The span points into the node tree, so it is good only while that tree lives.
    if (!node) return {};
    return node->IsList() ? std::span(node->items) : std::span(node, 1);
}

std::vector<std::string> Names(const Node* node) {
    std::vector<std::string> names;
    for (const Node& item : Items(node)) names.push_back(item.AsText());
    return names;
}

int ParameterNamed(const StateMachine& machine, const std::string& name, const Node& place) {
    const int index = machine.FindParameter(name);
    // `place` serves only to say where in the file the bad name stands.
    if (index < 0) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return index;
}

int OptionalParameter(const StateMachine& machine, const Node* node) {
    return node ? ParameterNamed(machine, node->AsText(), *node) : -1;
}

int StateNamed(const StateMachine::Layer& layer, const Node& node) {
    const int index = layer.FindState(node.AsText());
    if (index < 0) node.Fail(fmt::format("unknown state \"{}\"", node.text));
    return index;
}

StateMachine::Parameter ReadParameter(const Node& value) {
    if (value.text == "trigger") return {value.key, Kind::Trigger, 0};
    // The kind follows from how the initial value is written: true or false makes a Bool, while 1
    // makes a Float. Bools become 1 or 0 so that conditions can compare them like numbers.
    if (value.text == "true" || value.text == "false") return {value.key, Kind::Bool, value.AsBool() ? 1.0f : 0.0f};
    return {value.key, Kind::Float, value.AsFloat()};
}

// "Run", "not Run", "Speed > 0.5" or "Speed < 0.5".
StateMachine::Condition ReadCondition(const StateMachine& machine, const Node& node) {
    // Words are split at spaces, so "Speed>0.5" would be looked up whole as a parameter's name.
    std::istringstream words(node.AsText());
    std::string name, comparison;
    StateMachine::Condition condition;
    words >> name;
    if (name == "not") {
        // The threshold stays at its default of 0.5, so "Run" holds for 1 and "not Run" for 0.
        condition.above = false;
        words >> name;
    } else if (words >> comparison) {
        condition.above = comparison == ">";
        // Reached with neither sign, or with a sign that no number follows, as in "Speed > fast".
        if ((!condition.above && comparison != "<") || !(words >> condition.threshold)) {
            node.Fail("a condition reads like \"Run\", \"not Run\" or \"Speed > 0.5\"");
        }
    }
    condition.parameter = ParameterNamed(machine, name, node);
    return condition;
}

void ReadEvents(const Node* list, int motion, StateMachine::State& state) {
    for (const Node& node : Items(list)) {
        AllowKeys(node, {"at", "send", "with"});
        const auto at = node.At("at").AsFloat();
        // Times are shares of one run through the clip, and both ends are allowed.
        if (at < 0 || at > 1) node.Fail("an event's time lies between 0 and 1");
        state.events.push_back(
            {at, node.At("send").AsText(), ValueOr(node.Find("with"), std::optional<int>()), motion});
    }
}

StateMachine::State ReadState(const StateMachine& machine, const Node& node) {
    AllowKeys(node, {"clip", "blend", "motions", "loop", "speed", "speedParameter", "events"});
    StateMachine::State state;
    state.name = node.key;
    state.loop = ValueOr(node.Find("loop"), false);
    state.speed = ValueOr(node.Find("speed"), 1.0f);
    state.speedParameter = OptionalParameter(machine, node.Find("speedParameter"));
    state.blendParameter = OptionalParameter(machine, node.Find("blend"));
    // Blend and motions come together or not at all, and a blend excludes a clip. A state with
    // none of the three is accepted and ends up without motions.
    if (!node.Find("blend") != !node.Find("motions") || (node.Find("blend") && node.Find("clip"))) {
        node.Fail("a state has either a clip, or a blend with its motions");
    }
    if (node.Find("clip")) state.motions.push_back({Names(node.Find("clip"))});
    for (const Node& motion : Items(node.Find("motions"))) {
        AllowKeys(motion, {"at", "clip", "events"});
        const auto at = motion.At("at").AsFloat();
        // LayerPlayer::Tune searches the thresholds in order and divides the value's place between
        // two neighbours, so they must rise and may not be equal.
        if (!state.motions.empty() && at <= state.motions.back().threshold)
            motion.Fail("list motions by rising \"at\"");
        // Done before the motion is added, while the list's size is still the index the motion
        // will get.
        ReadEvents(motion.Find("events"), static_cast<int>(state.motions.size()), state);
        state.motions.push_back({Names(&motion.At("clip")), at});
    }
    ReadEvents(node.Find("events"), -1, state);
    // Stable, so at equal times the events of motions, read first, stay ahead of the state's own.
    std::ranges::stable_sort(state.events, {}, &StateMachine::Event::at);
    return state;
}

void ReadTransition(const StateMachine& machine, const Node& node, StateMachine::Layer& layer) {
    AllowKeys(node, {"from", "to", "when", "exit", "fade"});
    if (!node.Find("when") && !node.Find("exit")) node.Fail("a transition needs \"when\" or \"exit\"");
    StateMachine::Transition transition{StateNamed(layer, node.At("to")),
                                        {},
                                        ValueOr(node.Find("exit"), -1.0f),
                                        ValueOr(node.Find("fade"), kDefaultFade)};
    // With several conditions all must hold. With none, `exit` alone decides, which is why one of
    // the two keys is required above.
    for (const Node& when : Items(node.Find("when"))) transition.conditions.push_back(ReadCondition(machine, when));

    if (node.At("from").text == "any") {
        for (StateMachine::State& state : layer.states) {
            // The target is left out, or it would keep entering itself for as long as the
            // conditions hold. A state can still lead to itself if "from" names it.
            if (&state != &layer.states[transition.to]) state.transitions.push_back(transition);
        }
        return;
    }
    for (const Node& from : Items(node.Find("from"))) {
        // Each source state gets its own copy, added in file order. Advance takes the first that
        // applies, so earlier transitions win.
        layer.states[StateNamed(layer, from)].transitions.push_back(transition);
    }
}

StateMachine::Layer ReadLayer(const StateMachine& machine, const Node& node) {
    AllowKeys(node, {"states", "weight", "mask", "transitions"});
    StateMachine::Layer layer{ValueOr(node.Find("weight"), 1.0f), Names(node.Find("mask")), {}};
    for (const Node& state : node.At("states").AsMap()) layer.states.push_back(ReadState(machine, state));
    // A player starts in the first state, so there must be one.
    if (layer.states.empty()) node.Fail("a layer needs a state");
    for (const Node& transition : Items(node.Find("transitions"))) ReadTransition(machine, transition, layer);
    return layer;
}

template <typename Named>
int IndexByName(const std::vector<Named>& list, std::string_view name) {
    // Of two entries with the same name, the first is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

int StateMachine::Layer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

int StateMachine::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
}

bool StateMachine::Exists(const std::string& path) {
    return Resources::Exists(FileOf(path));
}

std::unique_ptr<StateMachine> StateMachine::LoadFrom(const std::string& path) {
    const Node root = Resources::ReadYaml(FileOf(path));
    AllowKeys(root, {"parameters", "layers"});
    auto machine = std::make_unique<StateMachine>();
    if (const Node* parameters = root.Find("parameters")) {
        // Indices follow the order in the file, and the values given to a LayerPlayer must be laid
        // out the same way.
        for (const Node& parameter : parameters->AsMap()) machine->parameters.push_back(ReadParameter(parameter));
    }
    for (const Node& layer : root.At("layers").AsList()) machine->layers.push_back(ReadLayer(*machine, layer));
    return machine;
}

}  // namespace engine
