/*
 * Backs the developer tools' whole-file reads and writes with the platform's file service, and
 * turns its failures into `ToolError`.
 */
#include "tools/table_file.h"

namespace talvor {

using platform::Files;

bool TableFile::Exists() const {
    // With an error code the query does not throw; one that fails counts as a missing file.
    std::error_code ignored;
    return std::filesystem::exists(Files::PathOf(folder, name), ignored);
}

std::string TableFile::ReadText() const {
    if (!Exists()) throw ToolError(std::string(name) + " is missing");
    std::optional<std::string> text = Files::ReadAll(folder, name);
    if (!text) throw ToolError(std::string(name) + " cannot be read");
    return std::move(*text);
}

void TableFile::WriteText(std::string_view text) const {
    if (!Files::WriteAll(folder, name, text)) throw ToolError(std::string(name) + " could not be written");
}

}  // namespace talvor
