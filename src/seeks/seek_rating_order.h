// The order in which the keyboard and a screen reader walk the graph's discs: by the seeker's
// rating, lowest first; equal ratings by time class and then slot, so that every call gives the
// same order. Only seeks placed on the graph are walked.
#pragma once

#include "session/seek_graph_data.h"

#include <string_view>
#include <vector>

namespace corvane::seeks {

std::vector<session::SeekRecord> seeksInRatingOrder(const session::SeekGraphData& store);

// The position of the seek with that index in the order, or -1.
int positionOf(const std::vector<session::SeekRecord>& order, std::string_view index);

} // namespace corvane::seeks
