// The formatter of one server game-list row into fixed-width columns: the history layout (the
// owner's view of a game: result mark, colour, opponent) and the library/search layout (both
// players). A column longer than its width stays whole; an empty column stays empty.
#pragma once

#include "session/game_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// One game of a server game list, in the order the server parser hands the values over.
struct GameRowFields {
    std::string index;
    std::string whiteName;
    std::string blackName;
    std::string whiteRating;
    std::string blackRating;
    std::string date;
    std::string time; // time of day
    std::string initialTime; // minutes on the clock
    std::string increment;
    std::string rated; // "1" rated
    std::string ratingType; // the server's rating-type code
    std::string wild; // variant number
    std::string eco; // the short column, three wide
    std::string status; // "0" decisive, "1" drawn, "2" adjourned, "3" aborted
    std::string winner; // "0" White, "1" Black
    std::string endMode;
};

class GameListRow {
public:
    // The owner's view of a game of the list `key`: the owner plays White when White's name is
    // the owner's exactly, else Black.
    void addHistoryRow(const GameRowFields& row, const GameListKey& key);
    // extra is the library note column, none for a search.
    void addSearchLiblistRow(const GameRowFields& row, const std::optional<std::string>& extra);

    static std::string getGameEndCode(
        std::string_view status, std::string_view mode, std::string_view winner);
    static std::string getRatedType(std::string_view ratingType, std::string_view wild);
    // Width counts UTF-16 units, as the table's text layout does.
    static std::string rightJustify(std::string_view text, int width);
    static std::string leftJustify(std::string_view text, int width);

    const std::vector<std::string>& data() const { return data_; }

private:
    std::vector<std::string> data_;
};

} // namespace corvane::session
