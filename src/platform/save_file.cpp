/*
 * Stores keys and values in one SQLite table in `save.db`, under a lock on its folder that is
 * taken before the file is opened and let go after it is closed. The constructor opens the file
 * for writing, or sets an unusable one aside and starts anew, or settles for reading. `Write`
 * turns a `SaveChanges` into a single transaction, and first opens the file again if it could only
 * be read so far. SQLite's error codes become exceptions in `Statement`, whose type decides which
 * way the constructor goes.
 */
#include "platform/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "platform/prefs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 200;

// Sets unusable content apart from failures such as a full disk. Only the constructor of
// `SaveFile` tells the two apart; elsewhere it is caught as a `SaveError`.
struct NotADatabase : SaveError {
    using SaveError::SaveError;
};

// Must be gone before its connection is closed, since `sqlite3_close` refuses while a prepared
// statement is left.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // Runs a statement that gives no rows. It can be run again.
    void Run(const auto&... parameters) {
        // SQLite counts parameters from 1, and the fold binds from left to right, so the first
        // argument lands in the first `?`.
        [[maybe_unused]] int index = 0;
        (Bind(++index, parameters), ...);
        NextRow();
        // A statement that has been stepped takes no new bindings until it is reset, so the next
        // `Run` depends on this.
        sqlite3_reset(statement_);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    SaveValue Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    void Bind(int index, std::monostate) { sqlite3_bind_null(statement_, index); }
    void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    void Bind(int index, const std::string& text) {
        // SQLite keeps only the pointer. That suffices because `Run` steps the statement before
        // its arguments go away, and each later `Run` binds anew before it steps.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void Bind(int index, const SaveValue& value) {
        std::visit([&](const auto& held) { Bind(index, held); }, value);
    }

    [[noreturn]] void Fail() {
        const int code = sqlite3_errcode(database_);
        const std::string message =
            fmt::format("{}: {}", sqlite3_db_filename(database_, "main"), sqlite3_errmsg(database_));
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw NotADatabase(message);
        throw SaveError(message);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

// "save.damaged-1.db" beside "save.db", or the first later number that is free.
fs::path UnusedName(const fs::path& save, std::string_view label) {
    for (int number = 1;; ++number) {
        const fs::path name = save.parent_path() / fmt::format("save.{}-{}.db", label, number);
        if (std::error_code error; !fs::exists(name, error)) return name;
    }
}

}  // namespace

// The system drops the lock when the process ends, however it ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw SaveError(fmt::format("{}: {}", folder.string(), error.message()));
        // Closed on exec, or a child process would inherit the descriptor and hold the lock after
        // the game has ended.
        descriptor_ = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0) throw SaveError(fmt::format("{}: {}", folder.string(), std::strerror(errno)));
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor_);
            throw SaveError(fmt::format("{}: another running game is using this save folder", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_ = -1;
};

// Folds two sets into one with the same outcome as both in turn: {a=1, b=2} and then {b=3} gives
// {a=1, b=3}, while an `eraseAll` with {b=3} leaves only {b=3} to store. An erased key stays in
// the map as an empty entry, because the file may still hold it.
void SaveChanges::Append(SaveChanges later) {
    copyAside |= later.copyAside;
    if (later.eraseAll) {
        eraseAll = true;
        values.clear();
    }
    later.values.merge(values);  // keeps the later value where both have one
    values = std::move(later.values);
}

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const fs::path& folder)
    : path_(fs::absolute(folder) / "save.db"), lock_(std::make_unique<FolderLock>(folder)) {
    // A failure inside a handler is not caught by the one below it, so if the move or the second
    // `Connect` fails, the constructor throws. `NotADatabase` comes first because it is a
    // `SaveError` too.
    try {
        Connect();
    } catch (const NotADatabase&) {
        MoveAside();
        Connect();
    } catch (const SaveError& error) {
        engine::LogError("{}: the game goes on, and saves once it can write", error.what());
        ConnectToRead();
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::Connect() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path_.c_str(), &database);
    // Taken over before the result is checked, because SQLite usually hands out a connection that
    // must be closed even when opening fails.
    database_.reset(database);
    if (result != SQLITE_OK) throw SaveError(fmt::format("{}: {}", path_.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    // Until the file has proved readable, closing it must leave it and its log as they are.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Statement(database, "PRAGMA journal_mode = WAL").Run();
    Statement(database, "PRAGMA synchronous = NORMAL").Run();
    // `value` has no declared type, so SQLite keeps an integer, a real or a text as it was bound,
    // and `Value` can tell them apart.
    Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Run();
    // The rows are thrown away; reading them all brings damage to light while the constructor can
    // still move the file aside.
    ReadAll();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Reads the file without writing anything beside it: what a log of changes holds that the file does not is left
// unread, and untouched. Without a file, an empty save in memory stands in.
void SaveFile::ConnectToRead() {
    sqlite3* database = nullptr;
    std::error_code missing;
    const bool exists = fs::exists(path_, missing);
    const std::string name = exists ? "file:" + path_.string() + "?mode=ro&immutable=1" : ":memory:";
    const int flags = (exists ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) throw SaveError(fmt::format("{}: {}", path_.string(), sqlite3_errstr(result)));
    if (!exists) Statement(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)").Run();
    readOnly_ = true;
}

void SaveFile::MoveAside() {
    database_.reset();
    const fs::path aside = UnusedName(path_, "unreadable");
    // The file itself goes last, so that stopping halfway does not leave an old log beside a new
    // `save.db`.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        fs::rename(path_.string() + suffix, aside.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw SaveError(fmt::format("{}: unreadable, and cannot be moved: {}", path_.string(), error.message()));
        }
    }
    engine::LogError("{} is no database; it was moved to {}", path_.string(), aside.string());
}

SaveValues SaveFile::ReadAll() {
    SaveValues values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void SaveFile::CopyAside() {
    const fs::path copy = UnusedName(path_, "damaged");
    try {
        // Copying through SQLite includes changes that are still only in the log. `VACUUM` cannot
        // run inside a transaction, hence its place before `BEGIN` in `Write`.
        Statement(database_.get(), "VACUUM INTO ?").Run(copy.string());
    } catch (const SaveError&) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    }
}

void SaveFile::Write(SaveChanges& changes) {
    if (readOnly_) {
        Connect();
        readOnly_ = false;
    }
    if (changes.copyAside) CopyAside();
    changes.copyAside = false;

    sqlite3* database = database_.get();
    // Takes the write lock at once, so a busy file fails here, where there is nothing to roll
    // back.
    Statement(database, "BEGIN IMMEDIATE").Run();
    try {
        if (changes.eraseAll) Statement(database, "DELETE FROM prefs").Run();
        Statement store(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(database, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : changes.values) value ? store.Run(key, *value) : erase.Run(key);
        Statement(database, "COMMIT").Run();
    } catch (const SaveError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
