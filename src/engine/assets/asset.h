#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/core/fields.h"

namespace engine {

/// One entry of the cache of assets, which lasts as long as the process.
struct AssetSlot {
    std::string path;
    void* (*load)(const std::string& path) = nullptr;
    void* data = nullptr;

    /// Null when there is no such asset.
    static AssetSlot* Find(std::string_view path, bool (*exists)(const std::string&),
                           void* (*load)(const std::string&));
    [[noreturn]] static void FaultEmpty(const char* where);
};

/// A shared resource, named by its path without regard to case and loaded when first used. Using an empty one is a
/// fault. A kind of asset `T` has
///     static bool Exists(const std::string& path);
///     static std::unique_ptr<T> LoadFrom(const std::string& path);
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(AssetSlot* slot) : slot_(slot) {}

    explicit operator bool() const { return slot_ != nullptr; }
    T* operator->() const {
        if (!slot_) AssetSlot::FaultEmpty(__PRETTY_FUNCTION__);
        if (!slot_->data) slot_->data = slot_->load(slot_->path);
        return static_cast<T*>(slot_->data);
    }
    T& operator*() const { return *operator->(); }
    /// Loads it now, if it has not been yet.
    void Read() const { operator->(); }
    std::string Path() const { return slot_ ? slot_->path : std::string(); }
    /// The last part of the path.
    std::string Name() const { return Path().substr(Path().rfind('/') + 1); }
    bool operator==(const Asset&) const = default;

private:
    AssetSlot* slot_ = nullptr;
};

/// Empty when there is no such asset.
template <class T>
Asset<T> TryLoad(std::string_view path) {
    return Asset<T>(
        AssetSlot::Find(path, &T::Exists, [](const std::string& p) -> void* { return T::LoadFrom(p).release(); }));
}

/// A missing asset is a fault.
template <class T>
Asset<T> Load(std::string_view path) {
    Asset<T> asset = TryLoad<T>(path);
    if (!asset) throw Fault("no such resource: " + std::string(path));
    return asset;
}

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Node& node) {
        asset = nullptr;
        if (node.IsNull() || node.AsText().empty()) return;
        asset = TryLoad<T>(node.text);
        if (!asset) node.Fail("no such resource: " + node.text);
    }
};

}  // namespace engine
