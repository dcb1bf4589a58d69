#include "session/seek_graph_data.h"

#include "text/leading_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace corvane::session {

namespace {

    // Rating points per grid row.
    constexpr std::int64_t ratingPerRow = 2750;

    int ratingOf(const SeekRecord& seek)
    {
        return text::leadingInt(seek->rating());
    }

    // Truncates toward zero; values beyond any grid are held to a small range first, so that a
    // duration built from absurd server numbers cannot overflow the conversion.
    int truncated(double value)
    {
        return static_cast<int>(std::trunc(std::clamp(value, -1e6, 1e6)));
    }

    bool validSlot(const SeekGrid& grid, std::int64_t slot)
    {
        return slot >= 0 && slot < static_cast<std::int64_t>(grid.size());
    }

} // namespace

template <typename Tell> void SeekGraphData::tellListeners(Tell tell)
{
    // A listener may add or remove listeners while it is told: walk a copy and skip any that
    // left meanwhile.
    const auto listeners = listeners_;
    for (auto* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            tell(listener);
    }
}

SeekGraphData::SeekGraphData()
{
    resetToStartCondition();
}

void SeekGraphData::resetToStartCondition()
{
    for (const SeekRecord& seek : placedSeeks())
        tellListeners([&seek](SeekGraphListener* listener) { listener->seekTakenOff(*seek); });
    seekList_.clear();
    byIndex_.clear();
    bulletGrid_.assign(bulletW_ * (height_ + 1), nullptr);
    blitzGrid_.assign(blitzW_ * (height_ + 1), nullptr);
    standardGrid_.assign(standardW_ * (height_ + 1), nullptr);
    notify();
}

void SeekGraphData::addSeek(const SeekAnnouncement& data)
{
    // The server announces an index again when that seek's terms change: the new record replaces
    // the old one, so a removal later leaves nothing of it behind.
    forget(data.index);

    auto seek = std::make_shared<Seek>(data);
    const int rating = std::max(0, ratingOf(seek));
    const int row = rowFor(rating);
    const int column = columnFor(*seek);
    const int timeClass = seek->eTimeType();
    SeekGrid& grid = mutableGridOf(timeClass);

    const int spot = getSpot(column, row, timeClass, rating);
    seek->setGridSpot(spot);
    if (spot != kNoSpot) {
        grid[spot] = seek;
        // The column sorted is the one the seek belongs to, even when it found room in the next.
        sortXSpots(column, grid, widthOf(timeClass));
        tellListeners([&seek](SeekGraphListener* listener) { listener->seekPlaced(*seek); });
    }
    seekList_.push_back(std::move(seek));
    byIndex_[seekList_.back()->index()] = std::prev(seekList_.end());
    notify();
}

void SeekGraphData::removeSeek(std::string_view index)
{
    if (forget(index))
        notify();
}

std::vector<SeekRecord> SeekGraphData::placedSeeks() const
{
    std::vector<SeekRecord> placed;
    for (const SeekGrid* grid : { &bulletGrid_, &blitzGrid_, &standardGrid_ }) {
        std::copy_if(grid->begin(), grid->end(), std::back_inserter(placed),
            [](const SeekRecord& seek) { return seek != nullptr; });
    }
    return placed;
}

int SeekGraphData::getSpot(int column, int row, int timeClass, int rating) const
{
    const SeekGrid* grid = gridFor(timeClass);
    if (!grid)
        return kNoSpot;
    // A seek with nowhere to go takes the bottom-left slot, but never another seek's.
    const int lastResort = (*grid)[0] ? kNoSpot : 0;
    const std::int64_t width = widthOf(timeClass);
    const std::int64_t usable = std::int64_t { height_ } * width; // the top row stays empty
    const std::int64_t start = column + width * row;
    if (!validSlot(*grid, start))
        return lastResort;
    if (!(*grid)[start])
        return static_cast<int>(start);

    const auto firstFreeUp = [&](std::int64_t from) -> std::int64_t {
        for (std::int64_t slot = from + width; slot < usable; slot += width) {
            if (!(*grid)[slot])
                return slot;
        }
        return -1;
    };
    const auto firstFreeDown = [&](std::int64_t from) -> std::int64_t {
        for (std::int64_t slot = from - width; slot >= 0; slot -= width) {
            if (!(*grid)[slot])
                return slot;
        }
        return -1;
    };

    // A higher-rated newcomer looks upwards first so that the column stays close to its order.
    std::int64_t found = -1;
    if (ratingOf((*grid)[start]) < rating)
        found = firstFreeUp(start);
    if (found < 0)
        found = firstFreeDown(start);
    // Then the next column, from the rows beside the starting one; from the last column this
    // wraps into the first column one row up.
    if (found < 0)
        found = firstFreeUp(start + 1);
    if (found < 0)
        found = firstFreeDown(start + 1);
    return found < 0 ? lastResort : static_cast<int>(found);
}

void SeekGraphData::sortXSpots(int column, SeekGrid& grid, int width)
{
    if (column < 0 || column >= width)
        return;
    for (int i = 0; i < height_; ++i) {
        for (int j = i + 1; j < height_; ++j) {
            const std::int64_t a = column + std::int64_t { i } * width;
            const std::int64_t b = column + std::int64_t { j } * width;
            if (!validSlot(grid, a) || !validSlot(grid, b) || !grid[a] || !grid[b])
                continue;
            if (ratingOf(grid[b]) < ratingOf(grid[a])) {
                std::swap(grid[a], grid[b]);
                for (const std::int64_t slot : { a, b }) {
                    grid[slot]->setGridSpot(static_cast<int>(slot));
                    tellListeners([&grid, slot](SeekGraphListener* listener) {
                        listener->seekMoved(*grid[slot]);
                    });
                }
            }
        }
    }
}

int SeekGraphData::getHeightAt(int rating) const
{
    return static_cast<int>(std::int64_t { height_ } * rating / ratingPerRow - 1);
}

SeekGrid& SeekGraphData::mutableGridOf(int timeClass)
{
    return const_cast<SeekGrid&>(std::as_const(*this).gridOf(timeClass));
}

const SeekGrid& SeekGraphData::gridOf(int timeClass) const
{
    return timeClass == Bullet ? bulletGrid_ : timeClass == Blitz ? blitzGrid_ : standardGrid_;
}

const SeekGrid* SeekGraphData::gridFor(int timeClass) const
{
    switch (timeClass) {
    case Bullet:
        return &bulletGrid_;
    case Blitz:
        return &blitzGrid_;
    case Standard:
        return &standardGrid_;
    default:
        return nullptr;
    }
}

int SeekGraphData::widthOf(int timeClass) const
{
    return timeClass == Bullet ? bulletW_ : timeClass == Blitz ? blitzW_ : standardW_;
}

// Row 0 is never a first choice: ratings below two rows' worth start in row 1.
int SeekGraphData::rowFor(int rating) const
{
    const std::int64_t points = std::int64_t { rating } * height_;
    const std::int64_t row = points < 2 * ratingPerRow ? 1 : points / ratingPerRow - 1;
    return static_cast<int>(std::min<std::int64_t>(row, height_ - 1));
}

// Columns stand for estimated duration in minutes. Blitz and standard keep column 0 for a game of
// exactly their lower bound (3 0 and 15 0), bullet leaves it empty, and blitz spreads its other
// columns by hand over the common time controls.
int SeekGraphData::columnFor(const Seek& seek) const
{
    const double e = seek.etime();
    const int width = widthOf(seek.eTimeType());
    int c = 0;
    switch (seek.eTimeType()) {
    case Bullet:
        c = truncated(e * width / 3.0);
        if (c == 0 && e != 1.0)
            c = 1;
        break;
    case Blitz:
        c = truncated((e - 3) * width / 10 - 1);
        if (c == 0 && e != 3.0)
            c = 1;
        if (c == 0 && e >= 4)
            c = 1;
        if (c == 1 && e >= 5)
            c = 2;
        if (c == 2 && e >= 5.1)
            c = 3;
        if (c == 3 && e >= 10)
            c = 4;
        if (c == 4 && e >= 12)
            c = 5;
        break;
    default:
        c = truncated((e - 15) / 6);
        if (c == 0 && e != 15.0)
            c = 1;
        break;
    }
    return std::clamp(c, 0, width - 1);
}

void SeekGraphData::addListener(SeekGraphListener* listener)
{
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void SeekGraphData::removeListener(SeekGraphListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

const Seek* SeekGraphData::seek(std::string_view index) const
{
    const auto found = byIndex_.find(index);
    return found != byIndex_.end() ? found->second->get() : nullptr;
}

bool SeekGraphData::forget(std::string_view index)
{
    const auto found = byIndex_.find(index);
    if (found == byIndex_.end())
        return false;
    const SeekRecord seek = *found->second;
    seekList_.erase(found->second);
    byIndex_.erase(found);
    SeekGrid& grid = mutableGridOf(seek->eTimeType());
    if (validSlot(grid, seek->gridSpot()) && grid[seek->gridSpot()] == seek) {
        grid[seek->gridSpot()] = nullptr;
        tellListeners([&seek](SeekGraphListener* listener) { listener->seekTakenOff(*seek); });
    }
    return true;
}

void SeekGraphData::notify()
{
    tellListeners([](SeekGraphListener* listener) { listener->seekGraphChanged(); });
}

} // namespace corvane::session
