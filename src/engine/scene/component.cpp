/*
 * Keeps the registry of component classes, reports faults and drives each component's life.
 * ENGINE_COMPONENT lines fill the registry during static initialisation; later it is searched by
 * name or by C++ type. Create and Refresh decide when the hooks run, each inside Guarded, so a
 * throwing hook is reported and does not stop its caller.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

Registry& Types() {
    // Built on first use, since registrations run from the static initialisers of many .cpp files,
    // in no fixed order between them.
    static Registry registry;
    return registry;
}

int faults = 0;
RUN_STATICS(faults);

}  // namespace

void ReportFault(std::string_view what, const Component* who) {
    ++faults;
    const std::string line = who ? fmt::format("fault in {} of {}: {}", who->Kind().name, who->Owner().Path(), what)
                                 : fmt::format("fault: {}", what);
    LogError("{}", line);
    if (World::Exists()) World::Current().OnFault(line);
}

int FaultCount() {
    return faults;
}

bool ComponentType::Register(ComponentType type) {
    auto [entry, added] = Types().byName.try_emplace(type.name, type);
    if (!added) throw Fault("two components are named " + type.name);
    // The pointer stays valid because a std::map never moves its entries.
    Types().byId[*type.id] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& id) {
    auto found = Types().byId.find(id);
    if (found == Types().byId.end()) throw Fault(fmt::format("{} lacks its ENGINE_COMPONENT line", id.name()));
    return *found->second;
}

const std::vector<Field>& ComponentType::Fields() const {
    // Put off until first asked for, when the base classes have been registered too. `matches`
    // accepts the class itself and its bases, so fields come in order of class name, not of
    // inheritance. The list is then kept, and a base registered later would not be added.
    if (!allFields) {
        std::unique_ptr<Component> sample = make();
        allFields.emplace();
        for (const auto& [name, type] : Types().byName)
            if (type.matches(*sample))
                for (Field& field : type.ownFields(*sample)) allFields->push_back(std::move(field));
    }
    return *allFields;
}

Vec3 Component::Position() const {
    return owner_->Position();
}

void Component::Position(Vec3 position) {
    owner_->Position(position);
}

void Component::Enabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Create() {
    if (created_ || !owner_->ActiveInScene()) return;
    // Set before the hook, so that OnCreate runs at most once even if it throws or leads back
    // here.
    created_ = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::Refresh() {
    // Requiring created_ keeps OnEnable from running ahead of OnCreate.
    bool live = created_ && enabled_ && owner_->ActiveInScene();
    if (live == live_) return;
    // Set before the hooks, so that an OnEnable which disables its own component gets a matching
    // OnDisable from the nested call.
    live_ = live;
    if (behaviour_) live ? World::Current().Join(*behaviour_) : World::Current().Leave(*behaviour_);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
