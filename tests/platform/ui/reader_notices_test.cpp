#include "platform/qt/reader_notices.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/drawn_elements_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane::platform::qt {
namespace {

    // Three drawn squares, the keyboard on one of them. A class of its own, as every widget of
    // the program that draws elements is: a plain QWidget is another factory's to describe.
    class Squares : public QWidget, public DrawnElements {
        Q_OBJECT

    public:
        Squares()
        {
            installDrawnElementsAccessibility();
            setFocusPolicy(Qt::StrongFocus);
            setAccessibleName("Board");
        }

        int elementCount() const override { return 3; }
        QString elementName(int index) const override { return QString("square %1").arg(index); }
        QRect elementRect(int index) const override { return QRect(index * 10, 0, 10, 10); }
        QAccessible::Role elementRole(int) const override { return QAccessible::Button; }
        bool elementPressable(int) const override { return true; }
        void pressElement(int) override { }
        int focusedElement() const override { return cursor; }

        int cursor = 1;
    };

    std::vector<std::string> heard;

    void record(QAccessibleEvent& event)
    {
        if (event.type() == QAccessible::Focus)
            heard.push_back(event.accessibleInterface()->text(QAccessible::Name).toStdString());
    }

    // Qt tells of the widget that took the keyboard, the widget of the item under the keyboard
    // too, and of each widget the keyboard passes through on one step; a reader hears one focus
    // notice per step, once the turn ends, of the element that reports the focus then.
    TEST(ReaderNotices, AStepOfTheKeyboardIsOneFocusNoticeOfTheFocusedElement)
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setAccessibleName("Name");
        auto* squares = new Squares;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(squares);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const NoticeListener previous = listenToNotices(&record);

        const auto widgetNotice = [](QWidget* widget) {
            QAccessibleEvent event(widget, QAccessible::Focus);
            tellReaders(event);
        };
        const auto takes = [&](QWidget* widget) {
            widget->setFocus();
            widgetNotice(widget);
        };
        const struct {
            const char* name;
            QWidget* focus;
            std::function<void()> tell;
            std::vector<std::string> heard;
        } rows[] = {
            { "the widget stands for its item under the keyboard", squares,
                [&] { widgetNotice(squares); }, { "square 1" } },
            { "the item and its widget in one turn are one notice", squares,
                [&] {
                    notifyChildFocused(squares, 1);
                    widgetNotice(squares);
                },
                { "square 1" } },
            { "a plain widget is told as itself", field, [&] { widgetNotice(field); }, { "Name" } },
            { "the widget that lost the keyboard is not told", field,
                [&] { widgetNotice(squares); }, {} },
            { "an item of a widget without the keyboard is not told", field,
                [&] { notifyChildFocused(squares, 2); }, {} },
            { "a widget the keyboard passed through in the turn is not told", field,
                [&] {
                    takes(squares);
                    takes(field);
                },
                { "Name" } },
            { "an element that lost the keyboard before the turn ended is not told", field,
                [&] {
                    takes(squares);
                    field->setFocus();
                },
                {} },
        };
        for (const auto& row : rows) {
            row.focus->setFocus();
            QApplication::processEvents();
            heard.clear();
            row.tell();
            EXPECT_EQ(heard, std::vector<std::string> {})
                << row.name << ": told before the turn ended";
            QApplication::processEvents();
            EXPECT_EQ(heard, row.heard) << row.name;
        }

        // A later turn tells of the same element again: the window came back, say.
        squares->setFocus();
        QApplication::processEvents();
        heard.clear();
        notifyChildFocused(squares, 1);
        QApplication::processEvents();
        notifyChildFocused(squares, 1);
        QApplication::processEvents();
        EXPECT_EQ(heard, (std::vector<std::string> { "square 1", "square 1" }));
        listenToNotices(previous);
    }

} // namespace
} // namespace corvane::platform::qt

#include "reader_notices_test.moc"
