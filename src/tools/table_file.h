#pragma once

#include "engine/core/fault.h"
#include "engine/core/fields.h"
#include "platform/services/files.h"

namespace talvor {

/// Why a developer tool has changed nothing, in words for the developer.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file that the developer tools read and write whole. Every failure is a `ToolError` that leaves the file as it was.
struct TableFile {
    platform::Folder folder;
    const char* name;

    /// The game's own table of that name does not count.
    bool Exists() const;
    std::string ReadText() const;
    void WriteText(std::string_view text) const;

    /// `records` is the table's list; a file without any is no table.
    template <class Table, class List>
    Table Read(List Table::*records) const {
        try {
            Table table = engine::FromJson<Table>(ReadText(), name);
            if ((table.*records).empty()) throw ToolError(std::string(name) + " holds no records");
            return table;
        } catch (const engine::DataError& error) {
            throw ToolError(std::string("No valid table: ") + error.what());
        }
    }
    template <class Table>
    void Write(const Table& table) const {
        WriteText(engine::ToJson(table));
    }
    /// Writes a table built where there was none. One without records is not written, for it could not be read.
    template <class Table, class List>
    void Create(const Table& table, List Table::*records) const {
        if ((table.*records).empty())
            throw ToolError(std::string("There is nothing here yet to build ") + name + " from");
        Write(table);
    }
};

inline constexpr TableFile kEnemyFile{platform::Folder::StreamingAssets, "/Enemies.txt"};
inline constexpr TableFile kEquipmentFile{platform::Folder::StreamingAssets, "/Equipment.txt"};
inline constexpr TableFile kRoomFile{platform::Folder::StreamingAssets, "/RoomMessage.txt"};

}  // namespace talvor
