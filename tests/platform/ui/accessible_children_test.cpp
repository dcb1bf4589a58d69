/*
 * Checks that changes to a widget's rows reach a screen reader as notices held back until the
 * event-loop turn ends, and limited to what the reader has asked about. Rows only says that
 * something changed, so its list has to work out the difference; a listener logs the notices in a
 * global list. KeyedRows gives each row a lasting key and tells of each insertion, removal, move
 * or rename by that key. The usual order in a test is to let a reader read, change the rows, run
 * processEvents, and compare what was told.
 */
#include "platform/qt/drawn_elements_accessible.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/item_list_accessible.h"
#include "support/caching_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace corvane::platform::qt {
namespace {

    // A widget drawing named rows, counting how often a reader asks for a row's name.
    class Rows : public QWidget, public DrawnElements {
        Q_OBJECT

    public:
        Rows() { installDrawnElementsAccessibility(); }

        int elementCount() const override { return static_cast<int>(names.size()); }
        QString elementName(int index) const override
        {
            ++namesAsked;
            return names[static_cast<std::size_t>(index)];
        }
        QRect elementRect(int index) const override { return QRect(0, index * 10, 50, 10); }
        QAccessible::Role elementRole(int) const override { return QAccessible::ListItem; }
        bool elementPressable(int) const override { return false; }
        void pressElement(int) override { }
        int focusedElement() const override { return -1; }

        std::vector<QString> names;
        // Mutable because elementName is const. A test sets it to zero after the first read, so
        // that it then holds only the names asked for by the telling.
        mutable int namesAsked = 0;
    };

    // What a reader hears: the kind of notice, the item's name, and whether the item could be
    // placed (valid, with the rows as its parent) when it was told.
    struct Heard {
        QAccessible::Event type;
        QString name;
        // True by default, so an expected notice written with just a type and a name also demands
        // that the item was placed.
        bool placed = true;
        bool operator==(const Heard&) const = default;
    };
    // Both are global because the listener is a plain function with no way to reach the fixture.
    // rowsWidget must be set again whenever a test replaces its widget, or each notice would count
    // as unplaced.
    std::vector<Heard> heard;
    QObject* rowsWidget = nullptr;

    // Everything is read while the notice is being delivered, since the item may not outlive it.
    // Reading the name adds to namesAsked, so the counts expected in the tests include this read.
    void record(QAccessibleEvent& event)
    {
        QAccessibleInterface* item = event.accessibleInterface();
        const bool placed = item != nullptr && item->isValid() && item->parent() != nullptr
            && item->parent()->object() == rowsWidget;
        heard.push_back(
            { event.type(), placed ? item->text(QAccessible::Name) : QString(), placed });
    }

    class AccessibleChildrenTest : public ::testing::Test {
    protected:
        AccessibleChildrenTest()
        {
            // The log outlives a test, so what an earlier one left is dropped here.
            heard.clear();
            previous_ = listenToNotices(&record);
            rows_->names = { "a", "b", "c" };
            rowsWidget = rows_.get();
        }
        // The body runs before the members are destroyed, so notices sent while the rows go away
        // do not reach the log.
        ~AccessibleChildrenTest() override { listenToNotices(previous_); }

        QAccessibleInterface* list() const
        {
            // Qt keeps one interface for each object, so repeated calls give the same list, with
            // what it remembers of the reader, for as long as the widget lives.
            return QAccessible::queryAccessibleInterface(rows_.get());
        }
        // A reader reads the list: how many rows, and the first `items` of them.
        void read(int items)
        {
            // Asking for the count matters in itself: it is enough to make the list tell of later
            // additions, so read(0) still stands for a reader that has come.
            ASSERT_EQ(list()->childCount(), elementCount());
            for (int i = 0; i < items; ++i)
                ASSERT_NE(list()->child(i), nullptr);
        }
        int elementCount() const { return rows_->elementCount(); }

        // Changes the rows and tells of it `times` times in one event-loop turn.
        void change(std::vector<QString> names, int times = 1)
        {
            rows_->names = std::move(names);
            for (int i = 0; i < times; ++i)
                notifyElementsChanged(rows_.get());
        }

        NoticeListener previous_;
        std::unique_ptr<Rows> rows_ = std::make_unique<Rows>();
    };

    TEST_F(AccessibleChildrenTest, ChangesOfOneTurnAreToldOnceAfterIt)
    {
        const struct {
            const char* name;
            int itemsRead;
            std::vector<QString> after;
            std::vector<Heard> told;
            // Names read by the list and by the reader for what it was told.
            int namesAsked;
        } rows[] = {
            { "a grown list tells of each row that came, reading no other", 0,
                { "a", "b", "c", "d", "e" },
                { { QAccessible::ObjectCreated, "d" }, { QAccessible::ObjectCreated, "e" } }, 4 },
            { "a shrunk list tells of the items that went, still placed", 3, { "a" },
                { { QAccessible::ObjectDestroyed, "" }, { QAccessible::ObjectDestroyed, "" } }, 1 },
            { "a shrunk list tells nothing of rows the reader never had", 0, { "a" }, {}, 0 },
            { "the same count tells of each item the reader has that was renamed", 2,
                { "x", "b", "y" }, { { QAccessible::NameChanged, "x" } }, 3 },
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // A new widget for each case, so that nothing read in the case before carries over.
            rows_ = std::make_unique<Rows>();
            rowsWidget = rows_.get();
            rows_->names = { "a", "b", "c" };
            read(row.itemsRead);
            heard.clear();
            rows_->namesAsked = 0;
            // Fifty reports of the one change must still give just the notices listed for the
            // case.
            change(row.after, 50);
            EXPECT_TRUE(heard.empty()) << "nothing is told before the turn ends";
            QCoreApplication::processEvents();
            ASSERT_EQ(heard.size(), row.told.size());
            for (std::size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].type, row.told[i].type) << i;
                EXPECT_TRUE(heard[i].placed) << i;
                // The row of a destroyed item has already left the names, so no name is expected
                // of it.
                if (heard[i].type != QAccessible::ObjectDestroyed) {
                    EXPECT_EQ(heard[i].name, row.told[i].name) << i;
                }
            }
            EXPECT_EQ(rows_->namesAsked, row.namesAsked);
            EXPECT_EQ(list()->childCount(), static_cast<int>(row.after.size()));
            // One past the last row must give null, also after a shrink, when the reader once had
            // an item at that place.
            EXPECT_EQ(list()->child(static_cast<int>(row.after.size())), nullptr);

            heard.clear();
            QCoreApplication::processEvents();
            EXPECT_TRUE(heard.empty()) << "a delivered notice is not repeated";
        }
    }

    TEST_F(AccessibleChildrenTest, AListNoReaderReadTellsNothingTillOneAsksHowManyItHas)
    {
        // Getting the interface does not count as reading the list: neither a count nor a row has
        // been asked for.
        ASSERT_NE(list(), nullptr);
        change({ "a", "b", "c", "d" });
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty()) << "a reader that never read the list reads it when it comes";
        EXPECT_EQ(rows_->namesAsked, 0);

        // The count of 4 becomes the starting point, so the next change tells of e alone and not
        // of the four rows before it.
        ASSERT_EQ(list()->childCount(), 4);
        change({ "a", "b", "c", "d", "e" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { QAccessible::ObjectCreated, "e" } }));
    }

    TEST_F(AccessibleChildrenTest, AnItemIsPlacedInItsOwnListOnly)
    {
        read(3);
        Rows other;
        // Four rows against three: index 1 exists in both lists, index 3 only in this one.
        other.names = { "p", "q", "r", "s" };
        QAccessibleInterface* otherList = QAccessible::queryAccessibleInterface(&other);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list()->indexOfChild(list()->child(i)), i);
        // An item of another list, at a place this list has too or at one it lacks.
        EXPECT_EQ(list()->indexOfChild(otherList->child(1)), -1);
        EXPECT_EQ(list()->indexOfChild(otherList->child(3)), -1);
        EXPECT_EQ(list()->indexOfChild(list()), -1);
    }

    TEST_F(AccessibleChildrenTest, AWidgetGoneBeforeTheTurnIsNotTold)
    {
        read(1);
        change({ "a", "b", "c", "d" });
        // The widget goes while its change is still waiting to be told, so the delivery must not
        // reach for it.
        rows_.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty());

        // A new widget that happens to get the old one's address starts afresh.
        rows_ = std::make_unique<Rows>();
        rowsWidget = rows_.get();
        // The new widget has no rows yet, so the starting count is 0 and z is an addition. Had the
        // old widget's three rows been remembered, one row would have looked like a shrink.
        read(0);
        change({ "z" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { QAccessible::ObjectCreated, "z" } }));
    }

    // A sorted list of keyed rows, as the seek graph is: each row a key and the words it shows.
    // It counts the items made for its rows.
    class KeyedRows : public QWidget {
    public:
        struct Row {
            std::string key;
            QString name;
        };

        KeyedRows();

        // Gives the row's present place, or -1 when the key is not in the list. The first match
        // wins, so keys have to be unique for each row to be found.
        int indexOf(const std::string& key) const
        {
            const auto found = std::find_if(
                rows.begin(), rows.end(), [&key](const Row& row) { return row.key == key; });
            return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
        }

        std::vector<Row> rows;
        mutable int made = 0;
    };

    // Holds the row's key and not its index, so it stays with its row while others come and go:
    // the item for 1400 moves from index 1 to 2 when 1200 is inserted before it, with nothing to
    // update.
    class KeyedRowAccessible : public ListItemAccessible {
    public:
        KeyedRowAccessible(KeyedRows* list, std::string key)
            : ListItemAccessible(list)
            , key_(std::move(key))
        {
        }
        bool isValid() const override { return index() >= 0; }
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return rows()->rows[static_cast<std::size_t>(index())].name;
        }
        QRect rect() const override { return {}; }
        QAccessible::State state() const override { return {}; }

    private:
        KeyedRows* rows() const { return static_cast<KeyedRows*>(list()); }
        // A list that is gone gives -1 just as a missing key does, so isValid covers both and text
        // returns before it would index the rows.
        int index() const { return rows() != nullptr ? rows()->indexOf(key_) : -1; }

        std::string key_;
    };

    // Translates between places and keys for the base class, looking both up in the widget's rows
    // at the time of the call, so it has no copy that could fall behind.
    class KeyedRowsAccessible : public ItemListAccessible {
    public:
        explicit KeyedRowsAccessible(KeyedRows* list)
            : ItemListAccessible(list, QAccessible::List)
        {
        }

    protected:
        int itemCount() const override { return static_cast<int>(rows()->rows.size()); }
        RowKey itemKey(int index) const override
        {
            return rows()->rows[static_cast<std::size_t>(index)].key;
        }
        int itemIndex(const RowKey& key) const override { return rows()->indexOf(key); }
        QAccessibleInterface* makeRowItem(const RowKey& key) const override
        {
            ++rows()->made;
            return new KeyedRowAccessible(rows(), key);
        }

    private:
        KeyedRows* rows() const { return static_cast<KeyedRows*>(widget()); }
    };

    KeyedRows::KeyedRows()
    {
        // The static makes the installation happen once per process, however many lists are built.
        // Qt offers objects of other classes to the factory too, and null leaves those to other
        // factories. The cast is dynamic_cast because the class has no Q_OBJECT, which
        // qobject_cast needs.
        static const bool installed = [] {
            QAccessible::installFactory(
                [](const QString&, QObject* object) -> QAccessibleInterface* {
                    auto* list = dynamic_cast<KeyedRows*>(object);
                    return list != nullptr ? new KeyedRowsAccessible(list) : nullptr;
                });
            return true;
        }();
        (void)installed;
    }

    // One change of a burst, told to the list's kept items as the list makes it.
    struct Step {
        enum Kind { insert, remove, move, rename } kind;
        std::string key;
        // Where an inserted or moved row goes.
        int at = 0;
        QString name = {};
    };

    // Changes the rows first and tells the kept items second, so a lookup by key during the call
    // sees the new state. Except for an insertion the key must be in the list, because its index
    // is used unchecked.
    void apply(KeyedRows& list, const Step& step)
    {
        AccessibleChildren* items = accessibleChildrenOf(&list);
        auto& rows = list.rows;
        const int index = list.indexOf(step.key);
        switch (step.kind) {
        case Step::insert:
            rows.insert(rows.begin() + step.at, { step.key, step.name });
            items->came(step.key);
            break;
        case Step::remove:
            rows.erase(rows.begin() + index);
            items->went(step.key);
            break;
        case Step::move: {
            // A copy, since erasing would leave a reference pointing at another row. The target
            // place counts in the list without the moved row: moving 1000 to 3 in 2200, 1000,
            // 1400, 1800 puts it last.
            const KeyedRows::Row row = rows[static_cast<std::size_t>(index)];
            rows.erase(rows.begin() + index);
            rows.insert(rows.begin() + step.at, row);
            items->moved(step.key);
            break;
        }
        case Step::rename:
            rows[static_cast<std::size_t>(index)].name = step.name;
            items->renamed(step.key);
            break;
        }
    }

    KeyedRows::Row seek(int rating)
    {
        return { std::to_string(rating), QStringLiteral("Seek ") + QString::number(rating) };
    }

    TEST(AccessibleRows, AReaderThatKeepsTheRowsHoldsWhatAFreshReadFindsAfterEachBurst)
    {
        // A move costs two notices, a removal and an addition, but makes no item. The mixed burst
        // makes three items, for 1600, 900 and 2400, and takes 7 notices: three additions, one
        // removal, two for the move and one for the rename.
        const struct {
            const char* name;
            std::vector<Step> burst;
            // The items made for it, and the notices it takes.
            int made;
            int notices;
        } bursts[] = {
            { "a row sorted into the middle is one row added at its place",
                { { Step::insert, "1200", 1, "Seek 1200" } }, 1, 1 },
            { "a row gone from the middle is that row removed", { { Step::remove, "1400" } }, 0,
                1 },
            { "rows that change places are each removed and added back, the same item",
                { { Step::move, "2200", 0 }, { Step::move, "1000", 3 } }, 0, 4 },
            { "a row renamed is told by its item",
                { { Step::rename, "1800", 0, "Seek 1800, rated" } }, 0, 1 },
            { "a row that goes and comes back with other words is a new item",
                { { Step::remove, "1400" }, { Step::insert, "1400", 3, "Seek 1400 again" } }, 1,
                2 },
            { "a row that comes and goes in one turn is not told",
                { { Step::insert, "900", 0, "Seek 900" }, { Step::remove, "900" } }, 0, 0 },
            { "a burst of mixed changes tells the rows that changed and no other",
                { { Step::insert, "1600", 2, "Seek 1600" }, { Step::remove, "1000" },
                    { Step::move, "2200", 0 }, { Step::insert, "900", 0, "Seek 900" },
                    { Step::rename, "1400", 0, "Seek 1400, rated" },
                    { Step::insert, "2400", 5, "Seek 2400" } },
                3, 7 },
        };
        for (const auto& burst : bursts) {
            SCOPED_TRACE(burst.name);
            KeyedRows list;
            list.rows = { seek(1000), seek(1400), seek(1800), seek(2200) };
            testing::CachingReader reader(&list);
            // Items made before the burst are left out of the count.
            list.made = 0;
            for (const Step& step : burst.burst)
                apply(list, step);
            EXPECT_EQ(reader.notices(), 0) << "nothing is told before the turn ends";
            QCoreApplication::processEvents();

            EXPECT_EQ(reader.held(), reader.fresh());
            EXPECT_EQ(reader.heldItems(), reader.freshItems());
            EXPECT_EQ(reader.misplaced(), 0);
            // Checked after the fresh reads above, so an item made by them instead of reusing a
            // kept one would show here too.
            EXPECT_EQ(list.made, burst.made);
            EXPECT_EQ(reader.notices(), burst.notices);
        }
    }

    TEST(AccessibleRows, AListNoReaderReadMakesNothingAndTellsNothing)
    {
        KeyedRows list;
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list);
        ASSERT_NE(rows, nullptr);
        // Static so that the lambda can use it without a capture; it is set to zero separately
        // because the initialiser runs only once, even if the test is repeated.
        static int notices = 0;
        notices = 0;
        const auto previous = listenToNotices([](QAccessibleEvent&) { ++notices; });
        for (int rating = 0; rating < 1000; ++rating) {
            list.rows.push_back(seek(rating));
            accessibleChildrenOf(&list)->came(list.rows.back().key);
        }
        // Takes out the even ratings, leaving 500 odd ones, so the row at index 10 is 2 * 10 + 1 =
        // 21.
        for (int rating = 0; rating < 1000; rating += 2)
            apply(list, { Step::remove, std::to_string(rating) });
        QCoreApplication::processEvents();
        EXPECT_EQ(list.made, 0);
        EXPECT_EQ(notices, 0);

        // A reader that asks for one row has its item, and hears of that row when it goes.
        QAccessibleInterface* one = rows->child(10);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->text(QAccessible::Name), "Seek 21");
        apply(list, { Step::remove, "21" });
        // Not told, because the reader asked for one row and never for the count; the single
        // notice expected is for 21 going.
        apply(list, { Step::insert, "5000", 0, "Seek 5000" });
        QCoreApplication::processEvents();
        EXPECT_EQ(list.made, 1);
        EXPECT_EQ(notices, 1);
        listenToNotices(previous);
    }

    TEST(AccessibleRows, ReplacedRowsAreAllToldAsNewItems)
    {
        KeyedRows list;
        list.rows = { seek(1000), seek(1400) };
        testing::CachingReader reader(&list);
        const std::vector<QAccessible::Id> before = reader.heldItems();
        // The key 1000 stays on purpose: even a row with the same key and words must get a new
        // item after a replacement.
        list.rows = { seek(1000), seek(1500), seek(1900) };
        accessibleChildrenOf(&list)->replaced();
        QCoreApplication::processEvents();
        EXPECT_EQ(reader.held(), reader.fresh());
        EXPECT_EQ(reader.heldItems(), reader.freshItems());
        EXPECT_EQ(reader.misplaced(), 0);
        // Two old items removed and three new ones added.
        EXPECT_EQ(reader.notices(), 5);
        EXPECT_NE(reader.heldItems().front(), before.front()) << "no old item stands for a row";
    }

} // namespace
} // namespace corvane::platform::qt

#include "accessible_children_test.moc"
