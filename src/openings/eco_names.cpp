/*
 * Joins code and name from the table of one position key; without a table name the result is
 * empty.
 */
#include "openings/eco_names.h"

namespace corvane::openings {

std::string ecoName(const SqliteDatabase& eco, std::string_view key)
{
    const std::string table = keyedTableName("ECO", key);
    if (table.empty())
        return {};
    Statement rows(eco, "SELECT * FROM " + table);
    std::string name;
    while (rows.step())
        name = rows.text(1) + " " + rows.text(2);
    return name;
}

} // namespace corvane::openings
