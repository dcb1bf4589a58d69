// The seeks the server currently announces, laid out for the seek graph: one grid of slots per
// time class (columns by estimated duration, rows by rating, row 0 at the bottom) and the list of
// all seeks in arrival order, one record per index. Slot s = column + W * row holds a record or is
// empty; a record in a grid sits in the slot its gridSpot names, and every record in a grid is
// also in seekList. A seek that finds no free slot stays listed off the graph (gridSpot kNoSpot).
// A seek is found by its index in constant time, so a flood of seeks costs no more per seek than
// a single one.
#pragma once

#include "session/seek.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane::session {

using SeekRecord = std::shared_ptr<Seek>;
using SeekGrid = std::vector<SeekRecord>; // a null entry is an empty slot

// Told after every change of the seeks, so that every view of them redraws; before that, of each
// seek the change put in a slot, took out of one or moved to another (its column sorted again),
// so that a list of the placed seeks can tell which of its rows changed.
class SeekGraphListener {
public:
    virtual ~SeekGraphListener() = default;
    virtual void seekGraphChanged() = 0;
    virtual void seekPlaced(const Seek&) { }
    virtual void seekTakenOff(const Seek&) { }
    virtual void seekMoved(const Seek&) { }
};

inline constexpr int kNoSpot = -1;

class SeekGraphData {
public:
    // The grids are fixed: 4 bullet, 7 blitz and 4 standard columns of 13 rows.
    SeekGraphData();
    // One store for the process, shared by reference: a copy would leave its views behind.
    SeekGraphData(const SeekGraphData&) = delete;
    SeekGraphData& operator=(const SeekGraphData&) = delete;

    void resetToStartCondition();
    // Places the seek in a free slot; a seek announced again under its index replaces the old one.
    void addSeek(const SeekAnnouncement& data);
    // Forgets the seek with that index and empties its slot; nothing when none matches.
    void removeSeek(std::string_view index);

    // A free slot near (column, row) in the grid of the time class; when the search finds none,
    // slot 0 if it is free, else kNoSpot. A slot that holds a seek is never returned.
    int getSpot(int column, int row, int timeClass, int rating) const;
    // Orders one column of a grid by rating, from row 0 upwards.
    void sortXSpots(int column, SeekGrid& grid, int width);
    // The row where the graph draws a rating label.
    int getHeightAt(int rating) const;

    int bulletW() const { return bulletW_; }
    int blitzW() const { return blitzW_; }
    int standardW() const { return standardW_; }
    int height() const { return height_; }
    const SeekGrid& bulletGrid() const { return bulletGrid_; }
    const SeekGrid& blitzGrid() const { return blitzGrid_; }
    const SeekGrid& standardGrid() const { return standardGrid_; }
    // The grid and column count of a time class: 0 bullet, 1 blitz, any other standard.
    const SeekGrid& gridOf(int timeClass) const;
    int widthOf(int timeClass) const;
    const std::list<SeekRecord>& seekList() const { return seekList_; }
    // The listed seek of that index, or none.
    const Seek* seek(std::string_view index) const;
    // The seeks placed in a grid, in drawing order: bullet, blitz, standard, each by slot.
    std::vector<SeekRecord> placedSeeks() const;

    // Not owned; a listener removes itself before it goes away.
    void addListener(SeekGraphListener* listener);
    void removeListener(SeekGraphListener* listener);

private:
    SeekGrid& mutableGridOf(int timeClass);
    const SeekGrid* gridFor(int timeClass) const;
    int rowFor(int rating) const;
    int columnFor(const Seek& seek) const;
    // Takes the seek of that index out of the list and out of its slot, when it still holds
    // that slot; nothing when none is listed.
    bool forget(std::string_view index);
    // Tells each listener through `tell(listener)`.
    template <typename Tell> void tellListeners(Tell tell);
    void notify();

    int bulletW_ = 4;
    int blitzW_ = 7;
    int standardW_ = 4;
    int height_ = 13;
    SeekGrid bulletGrid_;
    SeekGrid blitzGrid_;
    SeekGrid standardGrid_;
    struct IndexHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view index) const
        {
            return std::hash<std::string_view> {}(index);
        }
    };
    std::list<SeekRecord> seekList_;
    std::unordered_map<std::string, std::list<SeekRecord>::iterator, IndexHash, std::equal_to<>>
        byIndex_;
    std::vector<SeekGraphListener*> listeners_;
};

} // namespace corvane::session
