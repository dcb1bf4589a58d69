// Small opening books and ECO databases written by the tests, in the layout the builder writes,
// and a temporary folder that is removed with its contents.
#pragma once

#include "support/temporary_folder.h"

#include "openings/sqlite_database.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::openings::testing {

struct FixtureBookRow {
    std::string key;
    int from;
    int to;
    std::string san;
    long long wins;
    long long losses;
    long long draws;
};

struct FixtureEcoRow {
    std::string key;
    std::string code;
    std::string name;
};

void writeBook(const std::filesystem::path& path, const std::vector<FixtureBookRow>& rows);
void writeEco(const std::filesystem::path& path, const std::vector<FixtureEcoRow>& rows);

using corvane::testing::TemporaryFolder;

} // namespace corvane::openings::testing
