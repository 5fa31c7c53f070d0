#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A tree of objects described in assets/templates/, from which `Spawn` makes instances. The format is in
/// docs/architecture.md.
class Template {
public:
    explicit Template(std::unique_ptr<Object> root) : root_(std::move(root)) {}

    /// The tree itself, to read authored values from. It is in no scene and never runs.
    const Object& Root() const { return *root_; }
    const std::string& Name() const { return root_->Name(); }

    /// The path of every template, variants included.
    static std::vector<std::string> All();
    static bool Exists(const std::string& path);
    static std::unique_ptr<Template> LoadFrom(const std::string& path);

private:
    std::unique_ptr<Object> root_;
};

/// A scene described in assets/scenes/: the children of its root are its objects.
struct Scene {
    std::unique_ptr<Object> root;
    std::vector<const ComponentType*> first;  ///< Behaviours that are created before all others, in this order.

    static bool Exists(const std::string& path);
    static std::unique_ptr<Scene> LoadFrom(const std::string& path);
};

}  // namespace engine
