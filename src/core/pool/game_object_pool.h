#pragma once

#include <map>

#include "core/prelude.h"

namespace talvor::Common {

/// Told each time the pool hands its object out.
struct IResetable {
    virtual ~IResetable() = default;
    virtual void OnReset() = 0;
};

/// Told each time its object is handed back or cleared.
struct IOnDestory {
    virtual ~IOnDestory() = default;
    virtual void OnDestorys() = 0;
};

/// A reaction to being knocked back.
struct IHitBack {
    virtual ~IHitBack() = default;
    virtual void OnHit(Object& from) = 0;
};

/// Recycles blades, shots, enemies, loot and effects under keys that its callers choose. An object is free while it is
/// inactive in the scene. The first object made for a key decides what the key holds.
class GameObjectPool : public Behaviour {
public:
    static inline Ref<GameObjectPool> instance;

    /// The key's first free object, or a new one, placed and active.
    Ref<Object> CreateObject(std::string_view key, Asset<Template> from, Vec3 position, Quat rotation = {});
    /// Frees the object after `delay` seconds of real time, in the next frame at the earliest.
    void CollectObject(Ref<Object> object, float delay = 0);
    /// An effect under its template's name, which is collected after `seconds`.
    Ref<Object> ShowFor(float seconds, Asset<Template> from, Vec3 position, Quat rotation = {});
    /// Whether the key has a free object.
    bool Find(std::string_view key) const;

    /// Destroys the key's objects, free or not.
    void Clear(std::string_view key);
    void CleanEnemy();
    /// Forgets every key and destroys the pool's children without telling them.
    void ClearAll();

private:
    void OnCreate() override { instance = this; }
    Ref<Object> FirstFree(std::string_view key) const;
    Routine Collect(Ref<Object> object, float delay, int use);

    std::map<std::string, std::vector<Ref<Object>>, std::less<>> cache;
    /// How often each object has been handed out, so that a late collection cannot take it from its next user.
    std::map<const Object*, int> uses_;
};

}  // namespace talvor::Common

namespace talvor {
using Common::GameObjectPool;
}
