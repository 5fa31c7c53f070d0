#include "engine/assets/resources.h"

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

std::map<std::string, Entry>& Index() {
    static auto index = [] {
        std::map<std::string, Entry> files;
        std::error_code ignored;
        for (const auto& file : fs::recursive_directory_iterator(Resources::Root(), ignored)) {
            std::string name = file.path().string().substr(Resources::Root().string().size() + 1);
            if (file.is_regular_file()) files[FoldCase(name)] = {name};
        }
        return files;
    }();
    return index;
}

const Entry& Require(std::string_view name) {
    auto found = Index().find(FoldCase(name));
    if (found == Index().end()) throw Fault("no such resource: " + std::string(name));
    return found->second;
}

}  // namespace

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
    return Node::FromYaml(Read(name), "assets/" + Spelling(name));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::string prefix = FoldCase(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [folded, entry] : Index())
        if (!entry.provided && folded.starts_with(prefix) && folded.ends_with(extension))
            paths.push_back(entry.name.substr(prefix.size(), folded.size() - prefix.size() - extension.size()));
    return paths;
}

void Resources::Provide(std::string_view name, std::string content) {
    Index()[FoldCase(name)] = {std::string(name), std::move(content)};
}

}  // namespace engine
