#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// The baked files, found without regard to case by names such as "templates/UI/Empty.yaml". They lie in
/// `resources/` beside the program, or in `../share/talvor/` once it is installed.
class Resources {
public:
    static const std::filesystem::path& Root();
    static bool Exists(std::string_view name);
    static std::optional<std::filesystem::path> Locate(std::string_view name);
    /// The file's bytes; a missing file is a fault.
    static std::string Read(std::string_view name);
    /// From its packed form (see `PackYaml`) while that was made from the same text.
    static Node ReadYaml(std::string_view name);
    /// The contents of one file of every YAML file here in packed form, for the build to write beside them.
    static std::string PackYaml();
    /// The name as its file spells it.
    static std::string Spelling(std::string_view name);
    /// What lies below `folder` with that extension, as sorted paths without either.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    /// Adds a file from memory, for tests. An asset is loaded once a process, so each test uses names of its own.
    static void Provide(std::string_view name, std::string content);
};

/// ASCII letters in lower case.
std::string FoldCase(std::string_view text);

}  // namespace engine
