#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A baked table: the path "Equipment" is the JSON text made from data/Equipment.yaml.
struct TextAsset {
    std::string name;  ///< The file, for messages.
    std::string text;

    /// The text as a record; a malformed one throws a `DataError` that names the file and the record.
    template <class T>
    T Parse() const {
        return FromJson<T>(text, name);
    }
    /// Stops the loading of a table whose record with that id is unusable.
    [[noreturn]] void Reject(int id, std::string_view problem) const;

    static bool Exists(const std::string& path);
    static std::unique_ptr<TextAsset> LoadFrom(const std::string& path);
};

}  // namespace engine
