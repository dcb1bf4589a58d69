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

    // What a reader hears: the widget told of, or the renamed item's new name.
    struct Heard {
        QObject* object;
        QAccessible::Event type;
        QString name;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;

    void record(QAccessibleEvent& event)
    {
        QAccessibleInterface* item = event.accessibleInterface();
        heard.push_back({ event.object(), event.type(),
            event.object() ? QString() : item->text(QAccessible::Name) });
    }

    class AccessibleChildrenTest : public ::testing::Test {
    protected:
        AccessibleChildrenTest()
        {
            heard.clear();
            previous_ = listenToNotices(&record);
            rows_->names = { "a", "b", "c" };
            EXPECT_NE(QAccessible::queryAccessibleInterface(rows_.get()), nullptr);
        }
        ~AccessibleChildrenTest() override { listenToNotices(previous_); }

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

    TEST_F(AccessibleChildrenTest, ChangesOfOneTurnMakeOneNoticeAfterIt)
    {
        change({ "a", "b", "c", "d" }, 50);
        EXPECT_TRUE(heard.empty()) << "nothing is told before the turn ends";
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { rows_.get(), QAccessible::ObjectReorder, {} } }));
        EXPECT_EQ(rows_->namesAsked, 0) << "a changed count reads no row";

        heard.clear();
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty()) << "a delivered notice is not repeated";
    }

    TEST_F(AccessibleChildrenTest, SameCountTellsOfRenamedRowsAlone)
    {
        change({ "a", "b", "c" });
        QCoreApplication::processEvents();
        // The first notice with the count unchanged learns the names: the list is told again.
        change({ "a", "b", "c" });
        QCoreApplication::processEvents();
        heard.clear();

        change({ "a", "x", "c" }, 3);
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { nullptr, QAccessible::NameChanged, "x" } }));

        heard.clear();
        change({ "a", "x" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { rows_.get(), QAccessible::ObjectReorder, {} } }));
    }

    TEST_F(AccessibleChildrenTest, AWidgetGoneBeforeTheTurnIsNotTold)
    {
        change({ "a" });
        rows_.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.empty());

        // A new widget that happens to get the old one's address starts afresh.
        rows_ = std::make_unique<Rows>();
        change({ "z" });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<Heard> { { rows_.get(), QAccessible::ObjectReorder, {} } }));
    }

} // namespace
} // namespace corvane::platform::qt
