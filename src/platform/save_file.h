#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

/// `std::monostate` stands for a stored value of a kind that the game never writes.
using SaveValue = std::variant<std::monostate, int64_t, double, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

/// What one transaction does, in the order of these members.
struct SaveChanges {
    bool copyAside = false;
    bool eraseAll = false;
    std::map<std::string, std::optional<SaveValue>> values;  // nothing erases the key

    bool Empty() const { return !copyAside && !eraseAll && values.empty(); }
    void Append(SaveChanges later);
};

/// The SQLite file behind `Prefs`, which this object alone may use while it lives. Every operation throws `SaveError`
/// when it fails.
class SaveFile {
public:
    /// Creates the folder and the file where they are missing. A file that is no database is moved aside. A file that
    /// cannot be opened for writing, as on a full disk, is read as it stands, and opened again by the next `Write`.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    SaveValues ReadAll();

    /// Writes all of the changes or none. Clears `copyAside` once the copy exists, so that a retry makes no second one.
    void Write(SaveChanges& changes);

private:
    class FolderLock;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect();
    void ConnectToRead();
    void MoveAside();
    void CopyAside();

    std::filesystem::path path_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<sqlite3, Closer> database_;
    bool readOnly_ = false;
};

}  // namespace platform
