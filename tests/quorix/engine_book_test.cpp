// The book text format, the tree, and the lookup with its random choice.
#include "quorix/book_move.h"
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <vector>

namespace corvane::quorix {
namespace {

    // Real board index (0 = a8 ... 63 = h1) of a square name.
    int index(const char* name)
    {
        // File letter gives the column and rank digit the row counted down from rank 8, so "e2" is
        // 4 + 8 * 6 = 52. It reads exactly two characters and checks neither.
        return (name[0] - 'a') + 8 * ('8' - name[1]);
    }

    BookPly ply(const char* from, const char* to)
    {
        return { index(from), index(to) };
    }

    // Expected values go through the same colour flag as the lookup, so they can be compared
    // directly with the from and to fields of an EngineMove.
    std::pair<int, int> squares(const char* from, const char* to, bool engineIsWhite)
    {
        return { engineSquare(index(from), engineIsWhite), engineSquare(index(to), engineIsWhite) };
    }

    // Each call seeds its own generator, so the result depends on the arguments alone and no draw
    // in one lookup shifts the next.
    std::optional<EngineMove> lookUp(const EngineBooks& books, Variant variant, bool engineIsWhite,
        const std::vector<BookPly>& history, std::uint64_t seed)
    {
        EngineRandom random;
        random.seed(seed);
        return findBookMove(books, variant, engineIsWhite, history, random);
    }

    // The text goes into book number 0, the one the chess lookups below read their lines from.
    EngineBooks withChessBook(const char* text)
    {
        EngineBooks books;
        books.book(0)->addBookText(text);
        return books;
    }

    TEST(EngineBook, FollowsTheGameAndListsEachCandidateOnce)
    {
        // After e2e4 the lines offer e7e5 twice, once with a continuation and once without, and
        // c7c5 once. The space inside the second line and the carriage returns must not change how
        // the moves are read.
        const EngineBooks books = withChessBook("e2e4e7e5g1f3\r\ne2e4 c7c5\r\ne2e4e7e5\r\n");
        // The engine plays Black after 1.e4.
        const std::vector<BookPly> history = { ply("e2", "e4") };
        std::set<std::pair<int, int>> seen;
        // One lookup shows only one reply, so many seeds are tried and the set keeps the distinct
        // ones. It proves which replies can come up, not how often.
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            auto move = lookUp(books, Variant::chess, false, history, seed);
            ASSERT_TRUE(move);
            seen.insert({ move->from, move->to });
        }
        std::set<std::pair<int, int>> expected
            = { squares("e7", "e5", false), squares("c7", "c5", false) };
        EXPECT_EQ(seen, expected);
    }

    TEST(EngineBook, DuplicatesEndMarkersAndNotesAddNothing)
    {
        EngineBook book;
        book.addBookText("e2e4e7e5\n");
        // Each stored move is one node and the root is not counted, so e2e4 followed by e7e5 gives
        // 2.
        std::size_t nodes = book.nodeCount();
        EXPECT_EQ(nodes, 2u);
        // The repeated line, the blank line and the note leave the count at 2, and d2d4 raises it
        // to 3. Had reading gone on past the marker, c2c4 would have made it 4.
        book.addBookText("e2e4e7e5\n\n1. e4 e5 is a note\nd2d4\n$\nc2c4\n");
        EXPECT_EQ(book.nodeCount(), 3u) << "only d2d4 is new; c2c4 comes after the end marker";
        // The line after the marker is the telling one: d2d4 is already stored, so d7d5 would
        // become a fourth node if it were read.
        book.addBookText("$ e2e4\nd2d4d7d5\n");
        EXPECT_EQ(book.nodeCount(), 3u) << "a line starting with $ ends the book";
    }

    TEST(EngineBook, ContinuationOfAStoredLineStaysReachable)
    {
        // The short line comes first, so its last move is stored with nothing below it, and the
        // second line has to extend that same node. The only reply left is e7e6, which makes the
        // seed irrelevant.
        const EngineBooks books = withChessBook("e2e4\ne2e4e7e6\n");
        auto move = lookUp(books, Variant::chess, false, { ply("e2", "e4") }, 1);
        ASSERT_TRUE(move);
        EXPECT_EQ(std::make_pair(move->from, move->to), squares("e7", "e6", false));
    }

    TEST(EngineBook, MovesComeBackInTheEnginesSquares)
    {
        // The same book line for a White engine (turned display) and a Black one.
        const EngineBooks books = withChessBook("e2e4e7e5g1f3\n");
        // The history holds real board squares while the answer holds engine squares. The text
        // helper needs the same colour flag as the lookup to turn them back, otherwise g1f3 would
        // be read from the wrong end of the board.
        auto asWhite = lookUp(books, Variant::chess, true, { ply("e2", "e4"), ply("e7", "e5") }, 1);
        ASSERT_TRUE(asWhite);
        EXPECT_EQ(testing::realText(*asWhite, true), "g1f3");
        auto asBlack = lookUp(books, Variant::chess, false, { ply("e2", "e4") }, 1);
        ASSERT_TRUE(asBlack);
        EXPECT_EQ(testing::realText(*asBlack, false), "e7e5");
        EXPECT_FALSE(lookUp(books, Variant::chess, false, { ply("d2", "d4") }, 1))
            << "a game that left the book";
    }

    TEST(EngineBook, FirstMoveAsWhiteFavoursKingAndQueenPawns)
    {
        const EngineBooks books; // empty books: the fixed choices still stand
        std::map<std::string, int> counts;
        const int draws = 3000;
        for (int seed = 1; seed <= draws; ++seed) {
            // An empty history with a White engine is the case answered without any book line,
            // which is why a move is required for every seed.
            auto move = lookUp(books, Variant::chess, true, {}, seed);
            ASSERT_TRUE(move);
            ++counts[testing::realText(*move, true)];
        }
        ASSERT_EQ(counts.size(), 3u);
        // Indexing a map adds a missing key with count 0, so the size is checked before this line.
        // The sum then shows that the three keys found are exactly these moves.
        int e4 = counts["e2e4"], d4 = counts["d2d4"], c4 = counts["c2c4"];
        EXPECT_EQ(e4 + d4 + c4, draws);
        // With 3000 draws at 0.4 the standard deviation is about 0.009, so the tolerance of 0.04
        // is more than four of them. The seeds are fixed, so the counts are the same on every run.
        EXPECT_NEAR(e4 / double(draws), 0.4, 0.04);
        EXPECT_NEAR(d4 / double(draws), 0.4, 0.04);
        EXPECT_NEAR(c4 / double(draws), 0.2, 0.04);
    }

    TEST(EngineBook, GiveawayFirstMoveWithAnEmptyBookFindsNothing)
    {
        // Unlike chess, giveaway has no fixed first moves to fall back on, so an empty book gives
        // an empty result.
        const EngineBooks books;
        EXPECT_FALSE(lookUp(books, Variant::giveaway, true, {}, 1));
    }

    TEST(EngineBook, SameSeedSameMove)
    {
        // Four different replies give the random choice something to decide; with a single reply
        // the two lookups would agree whatever the seed did.
        const EngineBooks books = withChessBook("e2e4e7e5\ne2e4c7c5\ne2e4e7e6\ne2e4c7c6\n");
        const std::uint64_t second = 1781000000; // one second of wall-clock time
        auto first = lookUp(books, Variant::chess, false, { ply("e2", "e4") }, second);
        auto again = lookUp(books, Variant::chess, false, { ply("e2", "e4") }, second);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, again);
    }

    TEST(EngineBooks, ReaderAndTheNineShippedBooks)
    {
        // A file that can't be opened is reported through the return value and leaves the book as
        // it was, here empty.
        EngineBook missing;
        EXPECT_FALSE(buildBook(missing, ::testing::TempDir() + "/no_such_book.txt"));
        EXPECT_TRUE(missing.empty());

        const std::string path = ::testing::TempDir() + "/quorix_book_test.txt";
        {
            // Binary mode writes the carriage returns exactly as given on every platform. The
            // enclosing block closes the stream, so the text is on disk before the book is built
            // from it.
            std::ofstream out(path, std::ios::binary);
            out << "d2d4 d7d5 c2c4\r\ne2e4\r\n";
        }
        EngineBook book;
        EXPECT_TRUE(buildBook(book, path));
        // Three moves of the first line plus e2e4 from the second make 4, and the two lines share
        // no node.
        EXPECT_EQ(book.nodeCount(), 4u);
        std::remove(path.c_str());

        const auto books = EngineBooks::load(CORVANE_RESOURCES "/quorix");
        for (int number : EngineBooks::kBookNumbers) {
            // A root exists for a known number even when its book is empty, so the pointer alone
            // proves nothing; a sibling hanging from the root shows that lines were read.
            const bigbook* root = books->getBookAddressByNumber(number);
            ASSERT_NE(root, nullptr);
            EXPECT_NE(root->sibling, nullptr) << EngineBooks::fileName(number);
        }
        // Numbers that belong to no book, a negative one included, give null instead of an empty
        // root.
        for (int number : { 3, 4, 7, 8, 9, 14, -1 })
            EXPECT_EQ(books->getBookAddressByNumber(number), nullptr) << number;
        // Loading from a missing folder still returns a usable object whose roots exist, which is
        // why the root can be followed without a null check.
        const auto none = EngineBooks::load(::testing::TempDir() + "/no_such_folder");
        EXPECT_EQ(none->getBookAddressByNumber(0)->sibling, nullptr)
            << "missing files: empty books";
    }

} // namespace
} // namespace corvane::quorix
