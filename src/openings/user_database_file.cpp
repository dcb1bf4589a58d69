#include "openings/user_database_file.h"

#include "platform/documents_file.h"
#include "platform/localized.h"
#include "platform/system_log.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace corvane::openings {

namespace {

    // The files SQLite keeps beside a database; a hot journal left beside a new database would
    // be played into it.
    constexpr const char* kCompanions[] = { "-journal", "-wal", "-shm" };

    bool present(const std::filesystem::path& path)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }

    // Copies the template; without one SQLite makes the file empty when it opens it.
    void makeFromTemplate(const std::filesystem::path& file, const std::filesystem::path& from)
    {
        if (const std::string failure = platform::copyIntoDocuments(from, file); !failure.empty())
            platform::systemLog("user database made without template: " + failure);
    }

    // "iosuserdb-damaged.db", else "iosuserdb-damaged-2.db" and on, with no companion of that
    // name either; empty when all are taken.
    std::filesystem::path asideName(const std::filesystem::path& file)
    {
        const std::string stem = file.stem().string() + "-damaged";
        for (int n = 1; n < 100; ++n) {
            const auto name = file.parent_path()
                / (stem + (n == 1 ? std::string() : "-" + std::to_string(n))
                    + file.extension().string());
            const bool taken = present(name)
                || std::any_of(std::begin(kCompanions), std::end(kCompanions),
                    [&](const char* companion) { return present(name.string() + companion); });
            if (!taken)
                return name;
        }
        return {};
    }

    // Moves the file and its companions to `aside`; the failure's words, or empty.
    std::string setAside(const std::filesystem::path& file, const std::filesystem::path& aside)
    {
        if (aside.empty())
            return platform::localized("every name to keep it under is taken");
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        if (error)
            return error.message();
        for (const char* companion : kCompanions) {
            const auto beside = file.string() + companion;
            if (!present(beside))
                continue;
            std::filesystem::rename(beside, aside.string() + companion, error);
            // One that cannot go along must not stay to be played into the new database.
            if (error) {
                platform::systemLog(
                    "removed " + beside + ", which could not be kept aside: " + error.message());
                std::filesystem::remove_all(beside, error);
            }
        }
        return {};
    }

} // namespace

bool isSoundUserDatabase(const SqliteDatabase& database)
{
    Statement check(database, "PRAGMA quick_check");
    if (!check.step() || check.text(0) != "ok")
        return false;
    Statement tables(database,
        "SELECT m.name, (SELECT count(*) FROM pragma_table_info(m.name)) FROM sqlite_master AS m"
        " WHERE m.type = 'table'");
    while (tables.step()) {
        const std::string name = tables.text(0);
        const long long columns = tables.integer(1);
        if ((name.starts_with("MOVE") && columns != 4)
            || (name.starts_with("NOTE") && columns != 1))
            return false;
    }
    return tables.done();
}

UserDatabaseOpening openUserDatabase(
    const std::filesystem::path& file, const std::filesystem::path& templateFile)
{
    using Mode = SqliteDatabase::Mode;
    using platform::localized;
    UserDatabaseOpening opening;
    std::error_code error;
    if (!present(file))
        makeFromTemplate(file, templateFile);
    // SQLite would follow a link, write through a hard link to a file elsewhere, wait on a FIFO
    // or fail on a folder: such an entry is not opened for writing.
    const std::string refused = platform::writeRefusal(file);
    const bool regular
        = std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error));
    if (refused.empty() || regular) {
        // A second name is the user's own file, sound as far as we know: its notes are read and
        // shown, and nothing is written through to the other name.
        opening.database
            = SqliteDatabase::open(file, refused.empty() ? Mode::ReadWriteCreate : Mode::ReadOnly);
        // The file is outside input: its views and triggers get no say in what runs.
        opening.database.execute("PRAGMA trusted_schema = OFF");
        if (opening.database.isOpen() && isSoundUserDatabase(opening.database)) {
            if (!refused.empty()) {
                opening.notice = refused + " "
                    + localized("Its notes and marks are shown, but new ones cannot be stored.");
                platform::systemLog(opening.notice);
            }
            return opening;
        }
    }
    const std::string named = localized("The notes database") + " " + file.string() + " ";
    if (!present(file)) {
        // Nothing to keep aside: the folder takes no new file (read-only, say).
        opening.notice = named + localized("could not be made. Notes and marks cannot be stored.");
        platform::systemLog(opening.notice);
        return opening;
    }

    // A regular file that fails its checks is damaged; any other entry is told for what it is.
    opening.database = {};
    const auto aside = asideName(file);
    if (const std::string failure = setAside(file, aside); !failure.empty()) {
        opening.notice = (regular ? named + localized("is damaged and could not be kept aside")
                                  : refused + " " + localized("It could not be kept aside"))
            + " (" + failure + "). " + localized("Notes and marks cannot be stored.");
        platform::systemLog(opening.notice);
        return opening;
    }
    makeFromTemplate(file, templateFile);
    opening.database = SqliteDatabase::open(file, Mode::ReadWriteCreate);
    opening.notice = (regular ? named + localized("was damaged.") : refused) + " "
        + localized("It was kept as") + " " + aside.filename().string() + " "
        + localized("and a new one was started.");
    if (!opening.database.isOpen())
        opening.notice += " " + localized("The new one could not be opened either.");
    platform::systemLog(opening.notice);
    return opening;
}

} // namespace corvane::openings
