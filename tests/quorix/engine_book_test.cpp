// The book text format, the tree, and the lookup with its random choice.
#include "quorix/quorix_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace corvane::quorix {
namespace {

    std::unique_ptr<QuorixEngine> withBook(Variant v, int number, const char* text)
    {
        auto e = std::make_unique<QuorixEngine>();
        e->setVariant(v);
        e->books.book(number)->addBookText(text);
        return e;
    }

    // Book squares: a1 = 1 ... h8 = 64.
    int sq(const char* name)
    {
        return (name[0] - 'a' + 1) + 8 * (name[1] - '1');
    }

    TEST(EngineBook, FollowsTheGameAndListsEachCandidateOnce)
    {
        auto e = withBook(Variant::chess, 0, "e2e4e7e5g1f3\r\ne2e4 c7c5\r\ne2e4e7e5\r\n");
        // The engine plays Black after 1.e4: the history holds m(s) = 65 - s of the book squares.
        e->pos.engineIsWhite = 0;
        e->gamePly = 2;
        e->bookPly = 2;
        e->bookHistoryFrom[1] = 65 - sq("e2");
        e->bookHistoryTo[1] = 65 - sq("e4");
        std::set<std::pair<int, int>> seen;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            e->bookSeedOverride = seed;
            e->findBookMove();
            seen.insert({ e->bestFrom, e->bestTo });
        }
        std::set<std::pair<int, int>> expected
            = { { 65 - sq("e7"), 65 - sq("e5") }, { 65 - sq("c7"), 65 - sq("c5") } };
        EXPECT_EQ(seen, expected);
    }

    TEST(EngineBook, DuplicatesEndMarkersAndNotesAddNothing)
    {
        EngineBook book;
        book.addBookText("e2e4e7e5\n");
        std::size_t nodes = book.nodeCount();
        EXPECT_EQ(nodes, 2u);
        book.addBookText("e2e4e7e5\n\n1. e4 e5 is a note\nd2d4\n$\nc2c4\n");
        EXPECT_EQ(book.nodeCount(), 3u) << "only d2d4 is new; c2c4 comes after the end marker";
        book.addBookText("$ e2e4\nd2d4d7d5\n");
        EXPECT_EQ(book.nodeCount(), 3u) << "a line starting with $ ends the book";
    }

    TEST(EngineBook, ContinuationOfAStoredLineStaysReachable)
    {
        auto e = withBook(Variant::chess, 0, "e2e4\ne2e4e7e6\n");
        e->pos.engineIsWhite = 0;
        e->gamePly = 2;
        e->bookPly = 2;
        e->bookHistoryFrom[1] = 65 - sq("e2");
        e->bookHistoryTo[1] = 65 - sq("e4");
        e->findBookMove();
        EXPECT_EQ(e->bestFrom, 65 - sq("e7"));
        EXPECT_EQ(e->bestTo, 65 - sq("e6"));
    }

    TEST(EngineBook, FirstMoveAsWhiteFavoursKingAndQueenPawns)
    {
        auto e = std::make_unique<QuorixEngine>(); // empty book: the fixed choices still stand
        e->setVariant(Variant::chess);
        e->pos.engineIsWhite = 1;
        e->gamePly = 1;
        e->bookPly = 1;
        std::map<std::pair<int, int>, int> counts;
        const int draws = 3000;
        for (int seed = 1; seed <= draws; ++seed) {
            e->bookSeedOverride = seed;
            e->findBookMove();
            ++counts[{ e->bestFrom, e->bestTo }];
        }
        ASSERT_EQ(counts.size(), 3u);
        int e4 = counts[{ 13, 29 }], d4 = counts[{ 12, 28 }], c4 = counts[{ 11, 27 }];
        EXPECT_EQ(e4 + d4 + c4, draws);
        EXPECT_NEAR(e4 / double(draws), 0.4, 0.04);
        EXPECT_NEAR(d4 / double(draws), 0.4, 0.04);
        EXPECT_NEAR(c4 / double(draws), 0.2, 0.04);
    }

    TEST(EngineBook, GiveawayFirstMoveWithAnEmptyBookFindsNothing)
    {
        auto e = std::make_unique<QuorixEngine>();
        e->setVariant(Variant::giveaway);
        e->gamePly = 1;
        e->bookPly = 1;
        e->findBookMove();
        EXPECT_EQ(e->bestFrom, e->bestTo);
    }

    TEST(EngineBook, SameSecondSameMove)
    {
        auto e = withBook(Variant::chess, 0, "e2e4e7e5\ne2e4c7c5\ne2e4e7e6\ne2e4c7c6\n");
        e->pos.engineIsWhite = 0;
        e->gamePly = 2;
        e->bookPly = 2;
        e->bookHistoryFrom[1] = 65 - sq("e2");
        e->bookHistoryTo[1] = 65 - sq("e4");
        e->bookSeedOverride = 1781000000; // one second of wall-clock time
        e->findBookMove();
        int from = e->bestFrom, to = e->bestTo;
        e->findBookMove();
        EXPECT_EQ(e->bestFrom, from);
        EXPECT_EQ(e->bestTo, to);
    }

    TEST(EngineBooks, ReaderAndTheNineShippedBooks)
    {
        EngineBook missing;
        EXPECT_FALSE(buildBook(missing, ::testing::TempDir() + "/no_such_book.txt"));
        EXPECT_TRUE(missing.empty());

        const std::string path = ::testing::TempDir() + "/quorix_book_test.txt";
        {
            std::ofstream out(path, std::ios::binary);
            out << "d2d4 d7d5 c2c4\r\ne2e4\r\n";
        }
        EngineBook book;
        EXPECT_TRUE(buildBook(book, path));
        EXPECT_EQ(book.nodeCount(), 4u);
        std::remove(path.c_str());

        EngineBooks books;
        books.makeAllBooks(CORVANE_RESOURCES "/quorix");
        for (int number : EngineBooks::kBookNumbers) {
            ASSERT_NE(books.getBookAddressByNumber(number), nullptr);
            EXPECT_FALSE(books.book(number)->empty()) << EngineBooks::fileName(number);
        }
        for (int number : { 3, 4, 7, 8, 9, 14, -1 })
            EXPECT_EQ(books.getBookAddressByNumber(number), nullptr) << number;
        books.deallocBooks();
        EXPECT_TRUE(books.book(0)->empty());
    }

} // namespace
} // namespace corvane::quorix
