#include "openings/opening_databases.h"

#include "openings/user_database_file.h"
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

void OpeningDatabases::open(const platform::Folders& folders)
{
    using Mode = SqliteDatabase::Mode;
    book_
        = SqliteDatabase::open(openingsResource(folders.resources, kBookFileName), Mode::ReadOnly);
    eco_ = SqliteDatabase::open(openingsResource(folders.resources, kEcoFileName), Mode::ReadOnly);

    UserDatabaseOpening user = openUserDatabase(
        folders.documents / kUserFileName, openingsResource(folders.resources, kUserFileName));
    user_ = std::move(user.database);
    notice_ = std::move(user.notice);
    if (!book_.isOpen() || !eco_.isOpen() || !user_.isOpen())
        platform::systemLog("an openings database could not be opened");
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
