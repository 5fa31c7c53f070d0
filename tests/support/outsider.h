#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Another program's view of a save: plain SQL on the file, past the game's own store.
class Outsider {
public:
    explicit Outsider(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database_); }
    ~Outsider() { sqlite3_close(database_); }
    Outsider(const Outsider&) = delete;
    Outsider& operator=(const Outsider&) = delete;

    /// The first column of the last row.
    std::string Run(const std::string& sql) {
        std::vector<std::string> rows = Rows(sql);
        return rows.empty() ? "" : rows.back();
    }

    /// The first column of every row.
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        const auto keep = [](void* to, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(to)->emplace_back(columns[0] ? columns[0] : "");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
        return rows;
    }

private:
    sqlite3* database_ = nullptr;
};

}  // namespace engine
