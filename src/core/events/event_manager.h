#pragma once

#include <map>
#include <memory>

#include "core/util/singleton.h"

namespace talvor {

/// `Player_TakeDamage` carries the hero's hit points before the blow and the blow's damage, both `int64_t`.
ENGINE_ENUM(GameEventType, GamePause, GamePlay, GameEnd, Player_TakeDamage);

struct ImEventInfo {
    virtual ~ImEventInfo() = default;
};

template <class... Args>
struct mEventInfo : ImEventInfo {
    Event<Args...> actions;
};

/// The bus for events whose sender and listeners do not know each other. The first listener of a type fixes its
/// arguments; using the type with any others is a fault.
///     EventManager::Instance().AddEventListener(GameEventType::Player_TakeDamage, this, &Ward::OnBlow);
class EventManager : public SingletonBase<EventManager> {
public:
    template <class Owner, class Base, class... Args>
    void AddEventListener(GameEventType type, Owner* owner, void (Base::*listener)(Args...)) {
        if (!eventDic.contains(type)) eventDic[type] = std::make_unique<mEventInfo<Args...>>();
        Find<Args...>(type)->Add(owner, listener);
    }

    template <class Owner, class Base, class... Args>
    void RemoveEventListener(GameEventType type, Owner* owner, void (Base::*listener)(Args...)) {
        if (auto* actions = Find<Args...>(type)) actions->Remove(owner, listener);
    }

    template <class... Args>
    void Emit(GameEventType type, Args... args) {
        if (auto* actions = Find<Args...>(type)) (*actions)(args...);
    }

    void Clear() { eventDic.clear(); }

private:
    template <class... Args>
    Event<Args...>* Find(GameEventType type) {
        const auto found = eventDic.find(type);
        if (found == eventDic.end()) return nullptr;
        auto* holder = dynamic_cast<mEventInfo<Args...>*>(found->second.get());
        if (!holder) throw Fault("the event " + NameOf(type) + " carries other arguments");
        return &holder->actions;
    }

    std::map<GameEventType, std::unique_ptr<ImEventInfo>> eventDic;
};

}  // namespace talvor
