#include "openings/opening_databases.h"

#include "platform/system_log.h"

#include <system_error>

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

    const std::filesystem::path user = folders.documents / kUserFileName;
    std::error_code error;
    if (!std::filesystem::exists(user, error)) {
        const auto copyOptions = std::filesystem::copy_options::skip_existing;
        std::filesystem::copy_file(
            openingsResource(folders.resources, kUserFileName), user, copyOptions, error);
        if (error)
            platform::systemLog("no user database template to copy: " + error.message());
    }
    user_ = SqliteDatabase::open(user, Mode::ReadWriteCreate);
    if (!book_.isOpen() || !eco_.isOpen() || !user_.isOpen())
        platform::systemLog("an openings database could not be opened");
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
