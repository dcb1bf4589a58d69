#include "openings/eco_names.h"

#include "platform/device_idiom.h"

namespace corvane::openings {

std::string ecoName(const SqliteDatabase& eco, std::string_view key, bool compact, bool full)
{
    const std::string table = keyedTableName("ECO", key);
    if (table.empty())
        return {};
    Statement rows(eco, "SELECT * FROM " + table);
    const bool codeOnly = !full && (!platform::isPad() || compact);
    std::string name;
    while (rows.step())
        name = codeOnly ? rows.text(1) : rows.text(1) + " " + rows.text(2);
    return name;
}

} // namespace corvane::openings
