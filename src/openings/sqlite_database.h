// Thin owners of an SQLite connection and of a prepared statement, so that every statement is
// finalized and every connection closed on every path. Values always go in as bound parameters;
// only table names are built into the text, and only from a position key that is all digits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::openings {

class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWriteCreate };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // An unopened database when the file cannot be opened (or, read-only, does not exist).
    static SqliteDatabase open(const std::filesystem::path& path, Mode mode);

    bool isOpen() const { return handle_ != nullptr; }
    sqlite3* handle() const { return handle_; }
    // Runs statements without values or results (CREATE, BEGIN, COMMIT); false on failure.
    bool execute(const std::string& sql);
    // SQLite's words on the last failure of this connection.
    std::string lastError() const;

private:
    sqlite3* handle_ = nullptr;
};

class Statement {
public:
    Statement(const SqliteDatabase& database, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return statement_ != nullptr; }
    // The result code of preparing, for diagnostics.
    int prepareCode() const { return prepareCode_; }

    // Parameters count from 1.
    void bind(int index, std::string_view text);
    void bind(int index, long long value);
    // True while a result row is available.
    bool step();
    // True once a step found the end of the rows (not an error).
    bool done() const { return done_; }
    // True when the statement ran to its end without error.
    bool run();
    void reset();

    std::string text(int column) const;
    long long integer(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareCode_ = 0;
    bool done_ = false;
};

// A position key as the databases use it: 1 to 20 decimal digits.
bool isPositionKey(std::string_view key);

// `prefix` followed by `key`, in double quotes, ready to stand in a statement as a table name;
// empty when the key is not a position key.
std::string keyedTableName(std::string_view prefix, std::string_view key);

} // namespace corvane::openings
