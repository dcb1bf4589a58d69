// libFuzzer target: any bytes as the user's database file of marks and notes, opened as at
// start-up. A damaged file is kept aside and a fresh database takes its place, so whatever the
// bytes, the database opened is sound; reading its notes and marks and the merged book rows must
// not crash, and a mark or note it does not take says why.
#include "openings/opening_book.h"
#include "openings/user_database.h"
#include "openings/user_database_file.h"

#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::openings;
    const std::filesystem::path& folder = scratchFolder("user-database");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "iosuserdb.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    UserDatabaseOpening opening = openUserDatabase(file, folder / "no-template.db");
    SqliteDatabase& user = opening.database;
    if (!user.isOpen() || !isSoundUserDatabase(user))
        std::abort();
    // Waiting for the disk at every write would make a run a few inputs a second.
    user.execute("PRAGMA synchronous = OFF");
    // Keys the seeds use, and the start position's.
    for (const char* key : { "1", "12345", "3043588348754113015" }) {
        userNote(user, key);
        for (const UserMark& mark : userMarks(user, key)) {
            if (mark.color < MoveMark::Green || mark.color > MoveMark::Gray)
                std::abort();
        }
        bookMoves(SqliteDatabase(), user, key, 0);
        const UserStore note = addUserNote(user, key, "note");
        const UserStore move = addUserMove(user, key, 52, 36, MoveMark::Green, "1 e4");
        if ((note == UserStore::Failed || move == UserStore::Failed) && user.lastError().empty())
            std::abort();
    }
    return 0;
}
