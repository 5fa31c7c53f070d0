/*
 * Hands out objects by key and takes them back by deactivating them instead of destroying them.
 * `CreateObject` reuses the first free object of the key or spawns one, and raises that object's
 * use count. A collection remembers the count it was asked under and acts after its delay only if
 * the count is unchanged.
 */
#include "core/pool/game_object_pool.h"

namespace talvor::Common {
namespace {

void TellCollected(const Object& object) {
    for (Ref<IOnDestory> part : object.GetAll<IOnDestory>()) part->OnDestorys();
}

}  // namespace

ENGINE_COMPONENT(GameObjectPool);

Ref<Object> GameObjectPool::FirstFree(std::string_view key) const {
    if (auto found = cache.find(key); found != cache.end())
        for (Ref<Object> object : found->second)
            if (object && !object->ActiveInScene() && !object->Doomed()) return object;
    return {};
}

bool GameObjectPool::Find(std::string_view key) const {
    return bool(FirstFree(key));
}

Ref<Object> GameObjectPool::CreateObject(std::string_view key, Asset<Template> from, Vec3 position, Quat rotation) {
    Ref<Object> object = FirstFree(key);
    if (!object) {
        object = Spawn(from, position, rotation, Owner());
        auto& made = cache[std::string(key)];
        // References to destroyed objects have turned null, and dropping them here keeps the list
        // from growing with dead entries.
        std::erase(made, nullptr);
        made.push_back(object);
    }
    ++uses_[object.Get()];
    object->Position(position);
    object->Rotation(rotation);
    object->Active(true);
    for (Ref<IResetable> part : object->GetAll<IResetable>()) part->OnReset();
    return object;
}

Ref<Object> GameObjectPool::ShowFor(float seconds, Asset<Template> from, Vec3 position, Quat rotation) {
    Ref<Object> effect = CreateObject(from->Name(), from, position, rotation);
    CollectObject(effect, seconds);
    return effect;
}

void GameObjectPool::CollectObject(Ref<Object> object, float delay) {
    if (object) StartRoutine(&GameObjectPool::Collect, object, delay, uses_[object.Get()]);
}

Routine GameObjectPool::Collect(Ref<Object> object, float delay, int use) {
    co_await RealSeconds(delay);
    // Suppose an object in its first use is due in 3 seconds, but is freed sooner and handed out
    // again. The count is then 2, the late collection still holds 1, and the new user keeps the
    // object.
    if (!object || uses_[object.Get()] != use) co_return;
    TellCollected(*object);
    object->Active(false);
}

void GameObjectPool::Clear(std::string_view key) {
    auto found = cache.find(key);
    if (found == cache.end()) return;
    // The entry leaves the map before any part is told, so a part that calls the pool in answer
    // cannot disturb this loop.
    for (auto entry = cache.extract(found); Ref<Object> object : entry.mapped()) {
        if (!object) continue;
        TellCollected(*object);
        // Counts are keyed by address, and a later object could be given the same one.
        uses_.erase(object.Get());
        Destroy(object);
    }
}

void GameObjectPool::CleanEnemy() {
    // Covers the keys 10000 to 10010 and 20000 to 20010, both ends included.
    for (int family : {10000, 20000})
        for (int id = family; id <= family + 10; ++id) Clear(std::to_string(id));
}

void GameObjectPool::ClearAll() {
    cache.clear();
    uses_.clear();
    DestroyChildren(Owner());
}

}  // namespace talvor::Common
