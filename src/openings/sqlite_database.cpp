/*
 * Wraps SQLite so that failures show as an unopened database, an unprepared statement or a false
 * result. A Statement is built on an open database, receives its values through bind, and is then
 * driven by step for rows or by run to its end; reset readies it for new values. Columns may be
 * read only after a step that returned true. Statements must be destroyed before their database,
 * because sqlite3_close leaves a connection open while statements on it remain.
 */
#include "openings/sqlite_database.h"

#include <sqlite3.h>
#include <utility>

namespace corvane::openings {

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close(handle_);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr))
{
}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept
{
    // Without this test a self-move would close the handle and then keep it.
    if (this != &other) {
        sqlite3_close(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

SqliteDatabase SqliteDatabase::open(const std::filesystem::path& path, Mode mode)
{
    SqliteDatabase database;
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    // SQLite usually hands back a handle even when opening fails, so the failure branch has to
    // close it too.
    if (sqlite3_open_v2(path.string().c_str(), &handle, flags, nullptr) == SQLITE_OK)
        database.handle_ = handle;
    else
        sqlite3_close(handle);
    return database;
}

bool SqliteDatabase::execute(const std::string& sql)
{
    return handle_ && sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteDatabase::lastError() const
{
    return handle_ ? sqlite3_errmsg(handle_) : "no database";
}

Statement::Statement(const SqliteDatabase& database, const std::string& sql)
{
    if (!database.isOpen()) {
        prepareCode_ = SQLITE_MISUSE;
        return;
    }
    prepareCode_ = sqlite3_prepare_v2(
        database.handle(), sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (prepareCode_ != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(statement_);
}

void Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    if (statement_)
        sqlite3_bind_text(
            statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int index, long long value)
{
    if (statement_)
        sqlite3_bind_int64(statement_, index, value);
}

bool Statement::step()
{
    if (!statement_)
        return false;
    const int code = sqlite3_step(statement_);
    // Both the end of the rows and an error return false; done_ tells them apart.
    done_ = code == SQLITE_DONE;
    return code == SQLITE_ROW;
}

bool Statement::run()
{
    if (!statement_)
        return false;
    int code;
    while ((code = sqlite3_step(statement_)) == SQLITE_ROW) { }
    done_ = code == SQLITE_DONE;
    return done_;
}

void Statement::reset()
{
    done_ = false;
    if (statement_) {
        // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not
        // bound again is then NULL.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

std::string Statement::text(int column) const
{
    if (!statement_)
        return {};
    // The text is fetched first because that may convert the value to UTF-8, and the size must be
    // that of the converted bytes. An SQL NULL becomes an empty string.
    const auto* bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

long long Statement::integer(int column) const
{
    return statement_ ? sqlite3_column_int64(statement_, column) : 0;
}

bool isPositionKey(std::string_view key)
{
    // The largest unsigned 64-bit value, 18446744073709551615, has 20 digits.
    if (key.empty() || key.size() > 20)
        return false;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string keyedTableName(std::string_view prefix, std::string_view key)
{
    if (!isPositionKey(key))
        return {};
    // The prefix is not escaped, so it must contain no double quote.
    return "\"" + std::string(prefix) + std::string(key) + "\"";
}

} // namespace corvane::openings
