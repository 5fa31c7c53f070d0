/*
 * Turns descriptions of templates and scenes, with inheritance and parameters already worked out
 * by TemplateSource, into trees of objects. TemplateBuilder goes over a description twice: it
 * first makes the objects and attaches their components, setting the fields aside, and then reads
 * those fields. While a component's fields are read, `binding` points to its object, and
 * ResolveReference starts its search from there. A scene is built the same way once its list of
 * first behaviours has been taken out.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/scene/template_source.h"

namespace engine {
namespace {

std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".yaml";
}

/// "Wall#2" is a second "Wall".
std::string WithoutSuffix(const std::string& key) {
    // A key without '#' comes back whole, because `find` gives npos and `substr` stops at the end.
    return key.substr(0, key.find('#'));
}

/// The object that holds the field being read.
Object* binding = nullptr;

// Tries the path from `within` and from each object beneath it, parents before children, so that
// the caller can tell one match from several.
void FindBelow(const Object& within, std::string_view path, std::vector<Object*>& found) {
    if (Ref<Object> match = within.Find(path)) found.push_back(match.Get());
    for (const Object* child : within.Children()) FindBelow(*child, path, found);
}

}  // namespace

// Leading "../" steps climb from `binding` first. Then each scope from there outward is tried by
// direct path, by a search beneath it and last by its own name, so the nearest scope with a match
// decides. With `binding` at Room/Lamp, "../Door/Handle" looks for "Door/Handle" from Room.
Object& ResolveReference(const Node& node) {
    std::string_view path = node.AsText();
    Object* scope = binding;
    while (scope && (path == ".." || path.starts_with("../"))) {
        scope = scope->Parent().Get();
        // A final ".." turns into ".", which ends the loop and means the scope itself: "../.."
        // becomes "..", then ".".
        path = path == ".." ? "." : path.substr(3);
    }
    if (scope && path == ".") return *scope;
    for (; scope; scope = scope->Parent().Get()) {
        if (Ref<Object> direct = scope->Find(path)) return *direct;
        std::vector<Object*> found;
        FindBelow(*scope, path, found);
        if (found.size() > 1)
            node.Fail(fmt::format("'{}' could be {} or {}", path, found[0]->Path(), found[1]->Path()));
        if (found.size() == 1) return *found[0];
        if (scope->Name() == path) return *scope;
    }
    // Climbing above the root also ends here, since `scope` is then null.
    node.Fail(fmt::format("no object '{}'", node.text));
}

/// Builds the objects of a description, then reads the fields, which may refer to any of them.
class TemplateBuilder {
public:
    static std::unique_ptr<Object> Build(const Node& description) {
        TemplateBuilder builder;
        std::unique_ptr<Object> root(new Object(description.key));
        builder.Shape(*root, description);
        for (auto& [component, fields] : builder.pending_) {
            binding = component->owner_;
            ReadFields(component, component->kind_->Fields(), fields);
        }
        binding = nullptr;
        return root;
    }

private:
    void Shape(Object& object, const Node& description) {
        for (const Node& item : description.AsMap()) {
            if (item.key == "tag")
                Read(object.tag_, item);
            else if (item.key == "layer")
                object.Layer(item.AsText());
            else if (item.key == "active")
                Read(object.active_, item);
            else if (item.key == "position")
                Read(object.local_.position, item);
            else if (item.key == "rotation")
                Read(object.local_.rotation, item);
            else if (item.key == "scale")
                Read(object.local_.scale, item);
            else if (item.key == "children")
                AddChildren(object, item);
            else
                AddComponent(object, item);
        }
    }

    void AddChildren(Object& object, const Node& children) {
        for (const Node& description : children.AsMap()) {
            Object& child = *object.children_.emplace_back(new Object(WithoutSuffix(description.key)));
            child.parent_ = &object;
            Shape(child, description);
        }
    }

    // `fields` is a copy, so taking "enabled" out leaves the description as it was. That key is
    // read here for whatever type the component has, and is removed so that ReadFields does not
    // meet it.
    void AddComponent(Object& object, Node fields) {
        const ComponentType* type = ComponentType::Named(WithoutSuffix(fields.key));
        if (!type) fields.Fail("unknown component");
        Component& component = object.Attach(*type);
        if (const Node* enabled = fields.Find("enabled")) component.enabled_ = enabled->AsBool();
        std::erase_if(fields.items, [](const Node& field) { return field.key == "enabled"; });
        pending_.emplace_back(&component, std::move(fields));
    }

    std::vector<std::pair<Component*, Node>> pending_;
};

std::vector<std::string> Template::All() {
    return TemplateSource::All();
}

bool Template::Exists(const std::string& path) {
    return TemplateSource::Exists(path);
}

std::unique_ptr<Template> Template::LoadFrom(const std::string& path) {
    return std::make_unique<Template>(TemplateBuilder::Build(TemplateSource::Describe(path)));
}

bool Scene::Exists(const std::string& path) {
    return Resources::Exists(SceneFile(path));
}

std::unique_ptr<Scene> Scene::LoadFrom(const std::string& path) {
    Node description = TemplateSource::DescribeScene(SceneFile(path));
    auto scene = std::make_unique<Scene>();
    for (const Node& item : description.items) {
        if (item.key == "children") continue;
        if (item.key != "first") item.Fail("a scene has only 'first' and 'children'");
        for (const Node& name : item.AsList())
            if (!scene->first.emplace_back(ComponentType::Named(name.AsText())))
                name.Fail("unknown component: " + name.text);
    }
    // Build would take "first" for the name of a component, so it has to go before the tree is
    // built.
    std::erase_if(description.items, [](const Node& item) { return item.key == "first"; });
    scene->root = TemplateBuilder::Build(description);
    return scene;
}

}  // namespace engine
