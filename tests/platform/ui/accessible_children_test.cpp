#include "platform/qt/drawn_elements_accessible.h"

#include "platform/qt/accessible_children.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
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
        mutable int namesAsked = 0;
    };

    // What a reader hears: the kind of notice, the item's name, and whether the item could be
    // placed (valid, with the rows as its parent) when it was told.
    struct Heard {
        QAccessible::Event type;
        QString name;
        bool placed = true;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    QObject* rowsWidget = nullptr;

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
            heard.clear();
            previous_ = listenToNotices(&record);
            rows_->names = { "a", "b", "c" };
            rowsWidget = rows_.get();
        }
        ~AccessibleChildrenTest() override { listenToNotices(previous_); }

        QAccessibleInterface* list() const
        {
            return QAccessible::queryAccessibleInterface(rows_.get());
        }
        // A reader reads the list: how many rows, and the first `items` of them.
        void read(int items)
        {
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
            { "a shrunk list tells of the items that went, the last first, still placed", 3,
                { "a" },
                { { QAccessible::ObjectDestroyed, "" }, { QAccessible::ObjectDestroyed, "" } }, 0 },
            { "a shrunk list tells nothing of rows the reader never had", 0, { "a" }, {}, 0 },
            { "the same count tells of each item the reader has that was renamed", 2,
                { "x", "b", "y" }, { { QAccessible::NameChanged, "x" } }, 3 },
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            rows_ = std::make_unique<Rows>();
            rowsWidget = rows_.get();
            rows_->names = { "a", "b", "c" };
            read(row.itemsRead);
            heard.clear();
            rows_->namesAsked = 0;
            change(row.after, 50);
            EXPECT_TRUE(heard.empty()) << "nothing is told before the turn ends";
            QCoreApplication::processEvents();
            ASSERT_EQ(heard.size(), row.told.size());
            for (std::size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].type, row.told[i].type) << i;
                EXPECT_TRUE(heard[i].placed) << i;
                if (heard[i].type != QAccessible::ObjectDestroyed) {
                    EXPECT_EQ(heard[i].name, row.told[i].name) << i;
                }
            }
            EXPECT_EQ(rows_->namesAsked, row.namesAsked);
            EXPECT_EQ(list()->childCount(), static_cast<int>(row.after.size()));
            EXPECT_EQ(list()->child(static_cast<int>(row.after.size())), nullptr);

            heard.clear();
            QCoreApplication::processEvents();
            EXPECT_TRUE(heard.empty()) << "a delivered notice is not repeated";
        }
    }

    TEST_F(AccessibleChildrenTest, AListNoReaderReadTellsFromItsFirstChangeOn)
    {
        ASSERT_NE(list(), nullptr);
        change({ "a", "b", "c", "d" });
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty()) << "a reader that never read the list reads it when it comes";

        change({ "a", "b", "c", "d", "e" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { QAccessible::ObjectCreated, "e" } }));
    }

    TEST_F(AccessibleChildrenTest, AnItemIsPlacedInItsOwnListOnly)
    {
        read(3);
        Rows other;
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
        rows_.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty());

        // A new widget that happens to get the old one's address starts afresh.
        rows_ = std::make_unique<Rows>();
        rowsWidget = rows_.get();
        read(0);
        change({ "z" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { QAccessible::ObjectCreated, "z" } }));
    }

} // namespace
} // namespace corvane::platform::qt

#include "accessible_children_test.moc"
