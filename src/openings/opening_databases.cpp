#include "openings/opening_databases.h"

#include "openings/user_database_file.h"
#include "platform/localized.h"
#include "platform/system_log.h"

#include <system_error>
#include <utility>

namespace corvane::openings {

std::filesystem::path openingsResource(
    const std::filesystem::path& resources, std::string_view name)
{
    const std::filesystem::path beside = resources / "openings" / name;
    std::error_code error;
    if (std::filesystem::exists(beside, error))
        return beside;
    return std::filesystem::path(CORVANE_BUILT_RESOURCES) / "openings" / name;
}

namespace {

    // The whole schema reads and the file holds every page its header counts: a file that is
    // not a database, or one cut short, fails. Cheaper than a full check of a large book at
    // every start, and the books are the build's own files.
    bool isWholeDatabase(const SqliteDatabase& database, const std::filesystem::path& file)
    {
        Statement schema(database, "SELECT count(*) FROM sqlite_master");
        Statement pages(database, "PRAGMA page_count");
        Statement pageSize(database, "PRAGMA page_size");
        if (!schema.step() || !pages.step() || !pageSize.step())
            return false;
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        return !error
            && size >= static_cast<std::uintmax_t>(pages.integer(0) * pageSize.integer(0));
    }

    // A resource that is missing or damaged would show as a position without book moves or
    // names; the user is told which file it is and what they will miss instead.
    SqliteDatabase openResource(
        const std::filesystem::path& file, std::string_view missing, std::string& notice)
    {
        SqliteDatabase database = SqliteDatabase::open(file, SqliteDatabase::Mode::ReadOnly);
        if (database.isOpen() && isWholeDatabase(database, file))
            return database;
        const std::string told = platform::localized("The file") + " " + file.string() + " "
            + platform::localized("is missing or damaged") + ": " + platform::localized(missing);
        platform::systemLog(told);
        notice += (notice.empty() ? "" : "\n\n") + told;
        return {};
    }

} // namespace

void OpeningDatabases::open(const platform::Folders& folders)
{
    notice_.clear();
    book_ = openResource(openingsResource(folders.resources, kBookFileName),
        "the explorer shows no book moves.", notice_);
    eco_ = openResource(
        openingsResource(folders.resources, kEcoFileName), "positions show as not named.", notice_);
    UserDatabaseOpening user = openUserDatabase(
        folders.documents / kUserFileName, openingsResource(folders.resources, kUserFileName));
    user_ = std::move(user.database);
    if (!user.notice.empty())
        notice_ += (notice_.empty() ? "" : "\n\n") + user.notice;
}

std::string OpeningDatabases::takeNotice()
{
    return std::exchange(notice_, {});
}

void OpeningDatabases::close()
{
    book_ = {};
    eco_ = {};
    user_ = {};
}

void OpeningDatabases::adopt(SqliteDatabase book, SqliteDatabase eco, SqliteDatabase user)
{
    book_ = std::move(book);
    eco_ = std::move(eco);
    user_ = std::move(user);
}

} // namespace corvane::openings
