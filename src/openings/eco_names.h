// The ECO names of positions: one table per position, "ECO" followed by the position key, whose
// rows hold the key (column 0), the ECO code such as "C60" (column 1) and the opening's name
// (column 2). When a table has several rows the last one gives the name.
#pragma once

#include "openings/sqlite_database.h"

#include <string>
#include <string_view>

namespace corvane::openings {

// The name of position `key`: code, blank and name; empty when it has none.
std::string ecoName(const SqliteDatabase& eco, std::string_view key);

} // namespace corvane::openings
