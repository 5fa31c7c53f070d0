#include "engine/assets/asset.h"

#include <map>
#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/core/ref.h"

namespace engine {

AssetSlot* AssetSlot::Find(std::string_view path, bool (*exists)(const std::string&),
                           void* (*load)(const std::string&)) {
    // One table for each kind of asset, told apart by its loader. Never destroyed: assets may hold graphics and audio
    // objects whose libraries have shut down by then.
    static auto* cache = new std::map<decltype(load), std::unordered_map<std::string, AssetSlot>>;
    auto& slots = (*cache)[load];
    std::string key = FoldCase(path);
    if (auto found = slots.find(key); found != slots.end()) return &found->second;
    if (!exists(std::string(path))) return nullptr;
    return &(slots[key] = {std::string(path), load});
}

void AssetSlot::FaultEmpty(const char* where) {
    throw Fault("an empty " + TypeInSignature(where) + " asset was used");
}

}  // namespace engine
