/*
 * Expands template and scene files into plain descriptions. Locate turns a path into a file and
 * perhaps a variant; DescribeFile copies the parsed file, settles its parameters and lays the file
 * and then the variant over an empty map. Apply does the laying, and calls DescribeFile again
 * wherever it meets `extends`, so inheritance unwinds from the base outward. Parsed files stay in
 * a cache that the rest reads or copies but does not change.
 */
#include "engine/scene/template_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// Loops of `extends` are found by depth alone: 25 nested ones, at depths 0 to 24, are followed and
// the next one fails.
constexpr int kMaxExtends = 24;

std::string FileOf(const std::string& path) {
    return "templates/" + path + ".yaml";
}

// "templates/props/Wall.yaml" gives "Wall". Without a slash, `rfind` gives npos, and adding 1
// wraps it to 0, the start of the text.
std::string StemOf(const std::string& file) {
    std::string spelt = Resources::Spelling(file);
    size_t start = spelt.rfind('/') + 1;
    return spelt.substr(start, spelt.rfind('.') - start);
}

// Reads a file once and keeps it for the life of the program, under its case-folded path. Entries
// of a std::map do not move, so the returned reference, and a Location's `variant` that points
// into it, stay valid as more files are read.
const Node& Parsed(const std::string& file) {
    static std::map<std::string, Node> files;
    auto found = files.find(FoldCase(file));
    return found != files.end() ? found->second : files[FoldCase(file)] = Resources::ReadYaml(file);
}

struct Location {
    std::string file;
    const Node* variant = nullptr;
};

/// "Blade_3" is the file of that name, or else the variant "3" of the file "Blade".
std::optional<Location> Locate(const std::string& path) {
    if (Resources::Exists(FileOf(path))) return Location{FileOf(path)};
    // Longer file names are tried first: "Big_Blade_3" is variant "3" of "Big_Blade" before it is
    // variant "Blade_3" of "Big". Stopping at `cut` 0 rules out an empty file name and keeps `cut
    // - 1` from wrapping.
    for (size_t cut = path.rfind('_'); cut != path.npos && cut > 0; cut = path.rfind('_', cut - 1)) {
        std::string file = FileOf(path.substr(0, cut));
        const Node* variants = Resources::Exists(file) ? Parsed(file).Find("variants") : nullptr;
        if (!variants) continue;
        for (const Node& variant : variants->AsMap())
            if (FoldCase(variant.key) == FoldCase(path.substr(cut + 1))) return Location{file, &variant};
    }
    return {};
}

std::optional<Node> Take(Node& map, std::string_view key) {
    auto found = std::ranges::find(map.items, key, &Node::key);
    if (found == map.items.end()) return {};
    Node value = std::move(*found);
    map.items.erase(found);
    return value;
}

/// Maps merge by key; anything else is replaced.
void Merge(Node& base, const Node& over) {
    // A null in `over` therefore overwrites with null; removal by null happens in Apply, at the
    // level of an object's own keys.
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    for (const Node& item : over.items) {
        if (Node* known = base.Find(item.key))
            Merge(*known, item);
        else
            base.items.push_back(item);
    }
}

/// A scalar that is just `$name` becomes that parameter's value; inside a longer one, `$name` becomes its text.
void Substitute(Node& node, const Node& params) {
    // Items come first so that a value put in below is not itself searched for `$`.
    for (Node& item : node.items) Substitute(item, params);
    for (size_t at = node.text.find('$'); at != node.text.npos; at = node.text.find('$', at)) {
        size_t end = at + 1;
        while (end < node.text.size() && std::isalnum(static_cast<unsigned char>(node.text[end]))) ++end;
        const Node* value = params.Find(node.text.substr(at + 1, end - at - 1));
        if (!value) {
            // An unknown name stays as it is written, and the search goes on behind it.
            at = end;
        } else if (end - at == node.text.size()) {
            // The parameter's node may be a map or a list and is taken whole, but its key is the
            // parameter's name, so the node's own key is put back.
            std::string key = std::move(node.key);
            node = *value;
            node.key = std::move(key);
            return;
        } else {
            // With size 12, "bolt_$size" becomes "bolt_12", and the search resumes after the "12".
            // A name ends at the first character that is no letter or digit, so "$size_big" also
            // asks for "size".
            node.text.replace(at, end - at, value->AsText());
            at += value->text.size();
        }
    }
}

Node DescribeFile(const Location& location, const Node* with, int depth);
void Apply(Node& object, const Node& changes, int depth);

/// Changes, adds or (when `change` is null) removes the child that `path` names.
void ApplyToChild(Node& object, std::string_view path, const Node& change, int depth) {
    Node* children = object.Find("children");
    if (!children) children = &object.Add("children", Node::Of(Node::Kind::Map));
    size_t slash = path.find('/');
    std::string name(path.substr(0, slash));
    Node* child = children->Find(name);
    // In "Arm/Hand" the step "Arm" must exist already; just the last step may add a child.
    if (slash != path.npos) {
        if (!child) change.Fail(fmt::format("there is no child '{}' to change", name));
        return ApplyToChild(*child, path.substr(slash + 1), change, depth);
    }
    // A null for a child that is not there falls through and adds it.
    if (change.IsNull() && child) return void(Take(*children, name));
    if (!child) child = &children->Add(name, Node::Of(Node::Kind::Map));
    Apply(*child, change, depth);
}

// Lays `changes` over `object`, starting from the base template if there is one. The base replaces
// the items the object had, while its key, and so its name, stays.
void Apply(Node& object, const Node& changes, int depth) {
    if (const Node* base = changes.Find("extends")) {
        auto location = Locate(base->AsText());
        if (!location) base->Fail("no such template: " + base->text);
        if (depth > kMaxExtends) base->Fail("the template extends itself");
        object.items = DescribeFile(*location, changes.Find("with"), depth + 1).items;
    } else if (const Node* with = changes.Find("with")) {
        with->Fail("there is no 'extends' beside it");
    }
    for (const Node& item : changes.AsMap()) {
        Node* known = object.Find(item.key);
        if (item.key == "extends" || item.key == "with") continue;
        // Children go one by one through ApplyToChild, since their keys may be paths, which Merge
        // would take for plain names.
        if (item.key == "children")
            for (const Node& child : item.AsMap()) ApplyToChild(object, child.key, child, depth);
        else if (known && item.IsNull())
            Take(object, item.key);
        else if (known)
            Merge(*known, item);
        else
            object.items.push_back(item);
    }
}

// Sets declared parameters to the given values, each replaced whole. An undeclared name fails.
void Fill(Node& params, const Node* values) {
    if (!values) return;
    for (const Node& value : values->AsMap()) {
        Node* param = params.Find(value.key);
        if (!param) value.Fail("the template has no such parameter");
        *param = value;
    }
}

Node DescribeFile(const Location& location, const Node* with, int depth) {
    Node file = Parsed(location.file);
    Node variant = location.variant ? *location.variant : Node();
    Node params = Take(file, "params").value_or(Node());
    Take(file, "variants");
    // The file's defaults, the variant's `with` and the caller's `with` are filled in that order,
    // so the last one to name a parameter wins: 1, then 2, then 3 leaves 3. The variant's `with`
    // is taken out because Apply would otherwise read it as meant for an `extends`.
    if (auto own = Take(variant, "with")) Fill(params, &*own);
    Fill(params, with);
    Node object = Node::Of(Node::Kind::Map);
    object.key = StemOf(location.file) + (location.variant ? "_" + variant.key : "");
    for (Node* layer : {&file, &variant}) {
        // Substitution comes before Apply, so `extends` and `with` may themselves use parameters
        // and hand them on to the base.
        if (!params.items.empty()) Substitute(*layer, params);
        Apply(object, *layer, depth);
    }
    return object;
}

}  // namespace

bool TemplateSource::Exists(const std::string& path) {
    return Locate(path).has_value();
}

std::vector<std::string> TemplateSource::All() {
    std::vector<std::string> paths;
    for (const std::string& path : Resources::List("templates", ".yaml")) {
        paths.push_back(path);
        if (const Node* variants = Parsed(FileOf(path)).Find("variants"))
            for (const Node& variant : variants->AsMap()) paths.push_back(path + "_" + variant.key);
    }
    return paths;
}

Node TemplateSource::Describe(const std::string& path) {
    // `value()` throws std::bad_optional_access for a path that Locate does not find.
    return DescribeFile(Locate(path).value(), nullptr, 0);
}

Node TemplateSource::DescribeScene(const std::string& file) {
    Node changes = Parsed(file);
    // The base of a scene is another scene. Apply looks among the templates, so `extends` is taken
    // out before it sees the changes.
    const std::optional<Node> base = Take(changes, "extends");
    if (!base) return DescribeFile({file}, nullptr, 0);
    Node scene = DescribeFile({"scenes/" + base->AsText() + ".yaml"}, nullptr, 0);
    Apply(scene, changes, 0);
    return scene;
}

}  // namespace engine
