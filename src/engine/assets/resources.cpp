/*
 * Finds and reads resources through one index keyed by folded name, which is built from the disk
 * on first use and kept for the life of the process. Contents given from memory sit in the same
 * index and are returned in place of a file's bytes. For YAML the text is read first, and the
 * packed tree stands in for parsing only if the fingerprint stored with it matches that text.
 */
#include "engine/assets/resources.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::optional<std::string> provided;
};

// The folder is walked once, so files that appear later are not found. A root that cannot be
// opened gives an empty index.
std::map<std::string, Entry>& Index() {
    static auto index = [] {
        std::map<std::string, Entry> files;
        std::error_code ignored;
        for (const auto& file : fs::recursive_directory_iterator(Resources::Root(), ignored)) {
            // Cuts off the root and the slash after it: with the root /a/resources,
            // /a/resources/ui/X.yaml becomes ui/X.yaml.
            std::string name = file.path().string().substr(Resources::Root().string().size() + 1);
            if (file.is_regular_file()) files[FoldCase(name)] = {name};
        }
        return files;
    }();
    return index;
}

// The reference points into the index, so a later Provide of the same name changes what it refers
// to.
const Entry& Require(std::string_view name) {
    auto found = Index().find(FoldCase(name));
    if (found == Index().end()) throw Fault("no such resource: " + std::string(name));
    return found->second;
}

// The packed YAML files: for each its name, the fingerprint of its text and its tree, each behind its size.
constexpr char kPackedFile[] = "packed.bin";

uint64_t Fingerprint(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    // The cast gives bytes above 127 the same value whether char is signed or not.
    for (char c : text) hash = (hash ^ uint8_t(c)) * 0x100000001B3;
    return hash;
}

// The size takes eight bytes in the machine's own byte order, so "abc" adds eleven bytes in all.
void PackPart(std::string& out, std::string_view part) {
    const uint64_t size = part.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += part;
}

struct PackedTree {
    std::string_view fingerprint, tree;
};

/// By folded name. A damaged file ends the list where it is damaged.
const std::map<std::string, PackedTree>& PackedTrees() {
    // The trees below are views into these bytes, so the bytes must stay unchanged for as long as
    // the map is used.
    static const std::string bytes = Resources::Exists(kPackedFile) ? Resources::Read(kPackedFile) : "";
    static const auto trees = [] {
        std::map<std::string, PackedTree> trees;
        std::string_view rest = bytes;
        auto part = [&](std::string_view& taken) {
            uint64_t size = 0;
            if (rest.size() < sizeof size) return false;
            std::memcpy(&size, rest.data(), sizeof size);
            rest.remove_prefix(sizeof size);
            // Compared with what is left after the size itself, so a size that is too large ends
            // the reading.
            if (size > rest.size()) return false;
            taken = rest.substr(0, size);
            rest.remove_prefix(size);
            return true;
        };
        // An entry is added only when all three of its parts could be read; a repeated name keeps
        // the last one.
        for (std::string_view name, fingerprint, tree; part(name) && part(fingerprint) && part(tree);)
            trees[FoldCase(name)] = {fingerprint, tree};
        return trees;
    }();
    return trees;
}

std::string FingerprintOf(std::string_view text) {
    const uint64_t hash = Fingerprint(text);
    return {reinterpret_cast<const char*>(&hash), sizeof hash};
}

}  // namespace

// The length never changes, and List relies on that when it cuts the original spelling by the
// folded length.
std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return folded;
}

const fs::path& Resources::Root() {
    static const fs::path root = [] {
        fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
        return fs::exists(folder / "resources") ? folder / "resources" : folder.parent_path() / "share/talvor";
    }();
    return root;
}

bool Resources::Exists(std::string_view name) {
    return Index().contains(FoldCase(name));
}

std::optional<fs::path> Resources::Locate(std::string_view name) {
    if (!Exists(name)) return {};
    return Root() / Require(name).name;
}

std::string Resources::Spelling(std::string_view name) {
    return Require(name).name;
}

std::string Resources::Read(std::string_view name) {
    const Entry& entry = Require(name);
    if (entry.provided) return *entry.provided;
    std::ifstream file(Root() / entry.name, std::ios::binary);
    if (!file) throw Fault("cannot read the resource " + entry.name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Node Resources::ReadYaml(std::string_view name) {
    const std::string text = Read(name), file = "assets/" + Spelling(name);
    const auto packed = PackedTrees().find(FoldCase(name));
    // Text that has changed since it was packed no longer matches the stored fingerprint and is
    // parsed instead.
    if (packed != PackedTrees().end() && packed->second.fingerprint == FingerprintOf(text))
        return Node::Unpack(packed->second.tree, file);
    return Node::FromYaml(text, file);
}

std::string Resources::PackYaml() {
    std::string packed;
    for (const auto& [folded, entry] : Index()) {
        if (entry.provided || !folded.ends_with(".yaml")) continue;
        const std::string text = Read(entry.name);
        try {
            const std::string tree = Node::FromYaml(text, "assets/" + entry.name).Pack(), print = FingerprintOf(text);
            // PackedTrees reads the parts in this same order. Parsing and packing are done before
            // anything is appended, so a file that fails leaves no partial entry.
            for (const std::string* part : {&entry.name, &print, &tree}) PackPart(packed, *part);
        } catch (const DataError&) {
            // Left to be read, and its mistake reported, where it is used.
        }
    }
    return packed;
}

// The map's order sorts the result by folded name. The extension is compared with folded names, so
// it must be in lower case. Folder "UI" and extension ".yaml" turn ui/Menu/Main.yaml into
// Menu/Main: 17 characters less 3 and 5 leave 9.
std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::string prefix = FoldCase(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [folded, entry] : Index())
        if (!entry.provided && folded.starts_with(prefix) && folded.ends_with(extension))
            paths.push_back(entry.name.substr(prefix.size(), folded.size() - prefix.size() - extension.size()));
    return paths;
}

// Takes the place of an entry with the same folded name. List and PackYaml pass over what was
// added here.
void Resources::Provide(std::string_view name, std::string content) {
    Index()[FoldCase(name)] = {std::string(name), std::move(content)};
}

}  // namespace engine
