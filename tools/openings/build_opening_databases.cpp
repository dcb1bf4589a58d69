// Builds the explorer's databases from PGN files, with the explorer's own rules and position key,
// so that every key in them is one the client computes:
//   - the opening book from games with results: for each of the first plies of every game
//     (40 by default), the position's key, the move's squares and SAN, and the count of games
//     White won, lost and drew after it; games without a result are left out;
//   - the ECO names from an ECO file such as pgn-extract's eco.pgn: the key of each line's last
//     position with its [ECO] code and its [Opening], [Variation] and [SubVariation] names;
//   - the empty template of the user's database.
// Each file is written under a temporary name and renamed when complete.
//
//   openings-build-databases --eco FILE --games FILE [--games FILE ...] [--plies N] --out DIR
#include "eco_lines.h"
#include "openings/move_notation.h"
#include "openings/opening_book.h"
#include "openings/opening_databases.h"
#include "openings/pgn_splitter.h"
#include "openings/position_key.h"
#include "openings/sqlite_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace corvane::openings;

struct Options {
    std::string eco;
    std::vector<std::string> games;
    std::size_t plies = 40;
    std::filesystem::path out;
};

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--eco")
            options.eco = value;
        else if (name == "--games")
            options.games.push_back(value);
        else if (name == "--plies")
            options.plies = static_cast<std::size_t>(std::atol(value.c_str()));
        else if (name == "--out")
            options.out = value;
        else
            return std::nullopt;
    }
    if (options.eco.empty() || options.games.empty() || options.out.empty() || options.plies < 1)
        return std::nullopt;
    return options;
}

std::optional<std::vector<std::shared_ptr<PgnGame>>> readGames(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        std::cerr << "cannot read " << path << "\n";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(stream)), {});
    std::vector<std::shared_ptr<PgnGame>> games;
    splitPgnGames(text, games, static_cast<std::size_t>(-1));
    return games;
}

struct BookEntry {
    std::string san;
    long long wins = 0;
    long long losses = 0;
    long long draws = 0;
};

// Book rows by key, then by from and to square.
using Book = std::map<std::tuple<std::string, int, int>, BookEntry>;

// Adds the game's first plies to the book; false for a game without a result.
bool addGame(Book& book, PgnGame& game, std::size_t plies)
{
    const std::string result = game.tagValue("Result");
    if (result != "1-0" && result != "0-1" && result != "1/2-1/2")
        return false;
    auto position = game.startPosition();
    if (!position)
        return false;
    game.replay(plies);
    for (const corvane::rules::Move& move : game.plies()) {
        BookEntry& entry = book[{ positionKeyText(*position), move.from, move.to }];
        if (entry.san.empty())
            entry.san = sanText(*position, move);
        entry.wins += result == "1-0" ? 1 : 0;
        entry.losses += result == "0-1" ? 1 : 0;
        entry.draws += result == "1/2-1/2" ? 1 : 0;
        position->play(move);
    }
    return true;
}

// A database written under a temporary name, renamed over the real one once committed.
class NewDatabase {
public:
    NewDatabase(const std::filesystem::path& path, int pageSize)
        : path_(path)
        , temporary_(path.string() + ".part")
    {
        std::filesystem::remove(temporary_);
        database_ = SqliteDatabase::open(temporary_, SqliteDatabase::Mode::ReadWriteCreate);
        database_.execute("PRAGMA page_size = " + std::to_string(pageSize));
        database_.execute("PRAGMA journal_mode = OFF");
        database_.execute("BEGIN");
    }

    SqliteDatabase& database() { return database_; }

    bool commit()
    {
        const bool ok = database_.execute("COMMIT");
        database_ = {};
        std::error_code error;
        if (ok)
            std::filesystem::rename(temporary_, path_, error);
        if (!ok || error)
            std::cerr << "cannot write " << path_ << "\n";
        return ok && !error;
    }

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    SqliteDatabase database_;
};

bool writeBook(const Book& book, const std::filesystem::path& path)
{
    NewDatabase file(path, 4096);
    SqliteDatabase& db = file.database();
    std::map<std::string, std::unique_ptr<Statement>> inserts;
    for (const auto& [position, entry] : book) {
        const auto& [key, from, to] = position;
        const std::string table = bookTableName(key);
        auto& insert = inserts[table];
        if (!insert) {
            db.execute("CREATE TABLE " + table
                + " (hash TEXT, MOVEFROM INTEGER, MOVETO INTEGER, SAN TEXT, WIN INTEGER, "
                  "LOSS INTEGER, DRAW INTEGER)");
            insert = std::make_unique<Statement>(
                db, "INSERT INTO " + table + " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        }
        insert->bind(1, "MOVE" + key);
        insert->bind(2, static_cast<long long>(from));
        insert->bind(3, static_cast<long long>(to));
        insert->bind(4, entry.san);
        insert->bind(5, entry.wins);
        insert->bind(6, entry.losses);
        insert->bind(7, entry.draws);
        if (!insert->run())
            return false;
        insert->reset();
    }
    for (const auto& [table, insert] : inserts) {
        const std::string bare = table.substr(1, table.size() - 2);
        db.execute("CREATE INDEX \"" + bare + "_hash\" ON " + table + " (hash)");
    }
    inserts.clear();
    return file.commit();
}

bool writeEco(const std::vector<std::shared_ptr<PgnGame>>& lines, const std::filesystem::path& path)
{
    // Small pages: the ECO database holds thousands of one-row tables.
    NewDatabase file(path, 1024);
    SqliteDatabase& db = file.database();
    for (const auto& line : lines) {
        auto position = line->startPosition();
        if (!position || line->tagValue("ECO").empty())
            continue;
        line->replay(PgnGame::kMaxPlies);
        if (line->plies().size() != line->moveTokens().size()) {
            std::cerr << "ECO line " << line->tagValue("ECO") << " "
                      << corvane::tools::ecoLineName(*line) << " does not replay; left out\n";
            continue;
        }
        for (const corvane::rules::Move& move : line->plies())
            position->play(move);
        const std::string key = positionKeyText(*position);
        const std::string table = keyedTableName("ECO", key);
        db.execute("CREATE TABLE IF NOT EXISTS " + table + " (hash TEXT, ECO TEXT, NAME TEXT)");
        Statement insert(db, "INSERT INTO " + table + " VALUES (?1, ?2, ?3)");
        insert.bind(1, key);
        insert.bind(2, line->tagValue("ECO"));
        insert.bind(3, corvane::tools::ecoLineName(*line));
        if (!insert.run())
            return false;
    }
    return file.commit();
}

bool writeUserTemplate(const std::filesystem::path& path)
{
    NewDatabase file(path, 1024);
    return file.database().execute("PRAGMA user_version = 1") && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::cerr << "usage: openings-build-databases --eco FILE --games FILE [--games FILE ...] "
                     "[--plies N] --out DIR\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options->out, error);

    Book book;
    std::size_t counted = 0;
    std::size_t read = 0;
    for (const std::string& path : options->games) {
        auto games = readGames(path);
        if (!games)
            return 1;
        for (const auto& game : *games) {
            counted += addGame(book, *game, options->plies) ? 1 : 0;
            if (++read % 1000 == 0)
                std::cout << "opening book: " << read << " games read" << std::endl;
        }
    }
    std::cout << "opening book: " << counted << " of " << read << " games with a result, "
              << book.size() << " moves\n";
    const auto lines = readGames(options->eco);
    if (!lines)
        return 1;
    std::cout << "ECO names: " << lines->size() << " lines\n";

    const bool written = writeBook(book, options->out / kBookFileName)
        && writeEco(*lines, options->out / kEcoFileName)
        && writeUserTemplate(options->out / kUserFileName);
    return written ? 0 : 1;
}
