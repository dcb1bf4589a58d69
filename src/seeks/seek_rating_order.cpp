/*
 * Sorts a list of the store's placed seeks by a three-part key and finds a seek's position in such
 * a list.
 */
#include "seeks/seek_rating_order.h"

#include "text/leading_number.h"

#include <algorithm>
#include <tuple>

namespace corvane::seeks {

std::vector<session::SeekRecord> seeksInRatingOrder(const session::SeekGraphData& store)
{
    std::vector<session::SeekRecord> order = store.placedSeeks();
    // Ratings are compared as numbers; as text, "1500" would come before "900". Time class and
    // slot decide only between equal ratings.
    const auto key = [](const session::SeekRecord& seek) {
        return std::make_tuple(
            text::leadingInt(seek->rating()), seek->eTimeType(), seek->gridSpot());
    };
    std::stable_sort(order.begin(), order.end(),
        [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return order;
}

// Search the same list that is being walked, since positions shift when seeks change.
int positionOf(const std::vector<session::SeekRecord>& order, std::string_view index)
{
    const auto found = std::find_if(order.begin(), order.end(),
        [index](const session::SeekRecord& seek) { return seek->index() == index; });
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

} // namespace corvane::seeks
