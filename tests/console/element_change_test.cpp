/*
 * Checks how two versions of a list of row texts are reduced to one slide: entries removed at the
 * front, entries added at the end, and a flag that the first kept entry changed its text.
 */
#include "console/element_change.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    using Texts = std::vector<std::string_view>;

    // The kept part is equally long on both sides. With the top mark, 4 before less 2 removed and
    // 3 after less 1 added both leave 2: "c" may turn into "b*" because "d" still matches. In {
    // "a", "b" } to { "x", "y" } a slide of 1 would keep a single differing pair with nothing to
    // confirm it, so everything is replaced.
    TEST(ElementChange, SmallestSlideFromBeforeToAfter)
    {
        const struct {
            const char* name;
            Texts before;
            Texts after;
            ElementChange expected;
        } rows[] = {
            { "nothing changed", { "a", "b", "c" }, { "a", "b", "c" }, { 0, 0, false } },
            { "lines arrive below", { "a", "b" }, { "a", "b", "c", "d" }, { 0, 2, false } },
            { "the window slides", { "a", "b", "c" }, { "b", "c", "d" }, { 1, 1, false } },
            { "it slides by more than one", { "a", "b", "c", "d" }, { "c", "d", "e", "f" },
                { 2, 2, false } },
            { "lines go without new ones", { "a", "b", "c" }, { "c" }, { 2, 0, false } },
            { "the top mark takes the first kept place", { "*", "b", "c", "d" }, { "b*", "d", "e" },
                { 2, 1, true } },
            { "a lone kept entry must read the same", { "a", "b" }, { "x", "y" }, { 2, 2, false } },
            { "everything new", { "a", "b", "c" }, { "x", "y", "z", "w" }, { 3, 4, false } },
            { "from empty", {}, { "a" }, { 0, 1, false } },
            { "to empty", { "a", "b" }, {}, { 2, 0, false } },
            { "a repeating pattern takes the smallest slide", { "a", "b", "a", "b" },
                { "a", "b", "a", "b", "a" }, { 0, 1, false } },
        };
        for (const auto& row : rows)
            EXPECT_EQ(elementChange(row.before, row.after), row.expected) << row.name;
    }

} // namespace
} // namespace corvane::console
