// Qt's standard controls as a reader meets them through our interfaces: they read, act and relate
// as Qt's own interfaces have them (names, roles, states, actions, relations, text), and report
// showing only while in sight of the scroll area they lie in.
#include "platform/qt/control_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace corvane::platform::qt {
namespace {

    // A named recipe for a control, not the control itself: `make` returns a new widget at each
    // call, so the same configuration can be built for Qt's interface, for ours and for each
    // scroll position. The caller has to give the widget, or the parent it came with, an owner.
    struct Control {
        const char* name;
        std::function<QWidget*()> make;
    };

    QPushButton* button(const char* title)
    {
        return new QPushButton(QString::fromLatin1(title));
    }

    // Each configuration a screen of the program uses, once.
    std::vector<Control> controls()
    {
        return {
            { "push button with a mnemonic", [] { return button("&Save"); } },
            { "default button",
                [] {
                    auto* start = button("Start Game");
                    start->setDefault(true);
                    return start;
                } },
            { "button with a menu",
                [] {
                    auto* actions = button("Actions");
                    // Parented to the button, the menu is destroyed with it; setMenu() does not
                    // take ownership.
                    actions->setMenu(new QMenu(actions));
                    return actions;
                } },
            { "disabled button",
                [] {
                    auto* off = button("Post");
                    off->setEnabled(false);
                    return off;
                } },
            { "named button with a tip",
                [] {
                    auto* named = button("x");
                    named->setAccessibleName(QStringLiteral("Forward All"));
                    named->setToolTip(QStringLiteral("Not connected to the server."));
                    return named;
                } },
            { "button with a shortcut",
                [] {
                    auto* send = button("Send");
                    send->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
                    return send;
                } },
            { "checked check box",
                [] {
                    auto* box = new QCheckBox(QStringLiteral("Save &Credentials"));
                    box->setChecked(true);
                    return box;
                } },
            { "partly checked check box",
                [] {
                    auto* box = new QCheckBox(QStringLiteral("Rated"));
                    box->setTristate(true);
                    box->setCheckState(Qt::PartiallyChecked);
                    return box;
                } },
            { "chosen radio button",
                [] {
                    auto* alternate = new QRadioButton(QStringLiteral("Alternate"));
                    alternate->setChecked(true);
                    return alternate;
                } },
            { "field with a selection",
                [] {
                    auto* field = new QLineEdit(QStringLiteral("observe 12"));
                    field->setCursorPosition(3);
                    // Selects from 2 for 4 characters, "serv", and moves the cursor from 3 to the
                    // selection's end at 6.
                    field->setSelection(2, 4);
                    return field;
                } },
            { "password field",
                [] {
                    auto* field = new QLineEdit(QStringLiteral("secret"));
                    field->setEchoMode(QLineEdit::Password);
                    return field;
                } },
            { "read-only field",
                [] {
                    auto* field = new QLineEdit(QStringLiteral("fixed"));
                    field->setReadOnly(true);
                    return field;
                } },
            { "named field with a placeholder",
                [] {
                    auto* field = new QLineEdit;
                    field->setPlaceholderText(QStringLiteral("Type a command"));
                    field->setAccessibleName(QStringLiteral("Command"));
                    return field;
                } },
            { "label of a field",
                [] {
                    // The one recipe whose widget already has a parent. The label needs its field
                    // alive beside it, so whoever places the label must place this holder instead.
                    auto* holder = new QWidget;
                    auto* field = new QLineEdit(holder);
                    auto* label = new QLabel(QStringLiteral("&Name"), holder);
                    label->setBuddy(field);
                    return label;
                } },
            { "rich text label", [] { return new QLabel(QStringLiteral("<b>Rated</b> games")); } },
            { "picture label",
                [] {
                    auto* label = new QLabel;
                    QPixmap picture(10, 10);
                    picture.fill(Qt::red);
                    label->setPixmap(picture);
                    label->setToolTip(QStringLiteral("Warning"));
                    return label;
                } },
            { "group box",
                [] {
                    auto* group = new QGroupBox(QStringLiteral("&Server"));
                    (new QVBoxLayout(group))->addWidget(button("inside"));
                    return group;
                } },
            { "checkable group box",
                [] {
                    auto* group = new QGroupBox(QStringLiteral("Console"));
                    group->setCheckable(true);
                    group->setChecked(false);
                    return group;
                } },
        };
    }

    // What a reader learns of a control, but where it shows on screen.
    std::string readerView(QAccessibleInterface* control)
    {
        // Flattens the interface into one string, so two controls compare with a single equality
        // and a mismatch prints all that differs. Whatever is bound to one instance, such as a
        // pointer or a screen position, must stay out, because the compared controls are different
        // widgets in different windows.
        std::ostringstream out;
        out << "role " << control->role();
        for (const auto kind : { QAccessible::Name, QAccessible::Description, QAccessible::Value,
                 QAccessible::Help, QAccessible::Accelerator })
            out << ", text " << kind << " \"" << control->text(kind).toStdString() << "\"";
        QAccessible::State state = control->state();
        // Whether a control is in sight depends on its window and has a test of its own, so the
        // flag is cleared in this copy of the state.
        state.offscreen = false;
        quint64 bits = 0;
        // The state is a struct of bit fields without a conversion to a number, so its bytes are
        // copied out. The smaller of the two sizes bounds the copy, and bits not covered stay
        // zero.
        std::memcpy(&bits, &state, std::min(sizeof(bits), sizeof(state)));
        // std::hex sticks to the stream; without std::dec the counts and offsets written later
        // would come out in hexadecimal.
        out << ", state " << std::hex << bits << std::dec;
        if (auto* actions = control->actionInterface()) {
            for (const QString& action : actions->actionNames())
                out << ", action " << action.toStdString() << " keys \""
                    << actions->keyBindingsForAction(action).join(QLatin1Char(',')).toStdString()
                    << "\"";
        }
        // The related object is told by its class name, since its address differs between the two
        // windows. A missing interface or object reads as "none".
        for (const auto& [other, relation] : control->relations())
            out << ", relation " << relation << " to "
                << (other != nullptr && other->object() != nullptr
                           ? other->object()->metaObject()->className()
                           : "none");
        // One digit for each optional interface, in the order text, editable text, action, image,
        // value: "11100" means the first three are offered.
        out << ", interfaces " << (control->textInterface() != nullptr)
            << (control->editableTextInterface() != nullptr)
            << (control->actionInterface() != nullptr) << (control->imageInterface() != nullptr)
            << (control->valueInterface() != nullptr);
        if (auto* text = control->textInterface()) {
            // The offsets start at zero so that the output is defined even if a call leaves them
            // untouched. For the field with a selection this part reads 10 characters, cursor 6, 1
            // selected, 2-6.
            int start = 0;
            int end = 0;
            text->selection(0, &start, &end);
            int wordStart = 0;
            int wordEnd = 0;
            // Offset 1 lies past the end of the empty placeholder field, so the comparison covers
            // an out-of-range offset as well.
            const QString word
                = text->textAtOffset(1, QAccessible::WordBoundary, &wordStart, &wordEnd);
            out << ", " << text->characterCount() << " characters \""
                << text->text(0, text->characterCount()).toStdString() << "\", cursor "
                << text->cursorPosition() << ", " << text->selectionCount() << " selected " << start
                << "-" << end << ", word \"" << word.toStdString() << "\" " << wordStart << "-"
                << wordEnd;
        }
        out << ", " << control->childCount() << " children";
        return out.str();
    }

    // Builds all the controls in one shown window. The window owns them through its layout, and
    // `widgets` keeps plain pointers in the order of `made`, so index i means the same control in
    // two windows built from one list. The pointers are valid as long as the Window lives.
    struct Window {
        explicit Window(const std::vector<Control>& made)
        {
            auto* layout = new QVBoxLayout(window.get());
            for (const Control& control : made) {
                QWidget* widget = control.make();
                // A label's buddy comes with it.
                layout->addWidget(
                    widget->parentWidget() != nullptr ? widget->parentWidget() : widget);
                // Keeps the control itself even where its holder went into the layout, since the
                // interface of the control is what gets compared.
                widgets.push_back(widget);
            }
            window->show();
            // Not an ASSERT, because that returns from the function and GoogleTest does not allow
            // it in a constructor.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        std::vector<QWidget*> widgets;
    };

    // Tells our interfaces from Qt's by the namespace in the dynamic class name. It needs a
    // non-null interface, as typeid throws on a dereferenced null pointer, and it breaks if the
    // namespace is renamed.
    bool ours(QAccessibleInterface* control)
    {
        return std::string(typeid(*control).name()).find("corvane") != std::string::npos;
    }

    // Qt's own interfaces set the expectation: they are read first, then ours are installed and a
    // second set of the same controls must read the same. The order matters, and so does the
    // second set, because Qt keeps the interface once made for an object, so widgets already asked
    // would go on answering with Qt's.
    TEST(ControlAccessible, ReadsActsAndRelatesAsQtsOwnInterface)
    {
        const std::vector<Control> made = controls();
        Window qts(made);
        std::vector<std::string> expected;
        for (QWidget* widget : qts.widgets) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            // Happens when another test in the same process installed ours earlier; the expected
            // texts would then come from our own interfaces and the comparison would prove
            // nothing.
            if (ours(control))
                GTEST_SKIP() << "this process installed our interfaces before Qt's were made";
            expected.push_back(readerView(control));
        }
        // The expected texts are already plain strings, so hiding the first window cannot change
        // them.
        qts.window->hide();
        installControlAccessibility();
        Window ourWindow(made);
        for (std::size_t i = 0; i < made.size(); ++i) {
            QAccessibleInterface* control
                = QAccessible::queryAccessibleInterface(ourWindow.widgets[i]);
            EXPECT_TRUE(ours(control)) << made[i].name;
            EXPECT_EQ(readerView(control), expected[i]) << made[i].name;
        }
    }

    // A 200 x 100 view on a 400 x 300 page, each control 100 x 40 at the row's place.
    TEST(ControlAccessible, ShowsOnlyWhileInSightOfItsScrollArea)
    {
        // Called here too, so that this test also works when run alone; a repeated call in one
        // process has to be harmless.
        installControlAccessibility();
        struct Row {
            const char* name;
            int top;
            bool shows;
            bool groupShows;
            // Down the control, what a reader is told it covers.
            int seenTop;
            // Both values are in page coordinates. They are compared only for a control that
            // reports itself in sight, so the row "scrolled out" never uses them.
            int seenHeight;
        };
        // The view ends at 100. A control at 70 reaches to 110, so 30 of its 40 show; at 90 only
        // 10 show, which is too little for an ordinary control but enough for a group box; at 150
        // nothing does.
        const Row rows[] = {
            { "in view", 10, true, true, 10, 40 },
            { "three quarters in", 70, true, true, 70, 30 },
            { "a quarter in", 90, false, true, 90, 10 },
            { "scrolled out", 150, false, false, 150, 40 },
        };
        const std::vector<Control> made = controls();
        for (const Row& row : rows) {
            for (const Control& kind : made) {
                // A fresh area for each pair of row and control; it owns the page and through it
                // the control, so both go at the end of the round.
                QScrollArea area;
                // A frame or a scroll bar would take space from the view, and the heights in the
                // rows count on its being exactly 100 high.
                area.setFrameShape(QFrame::NoFrame);
                area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                auto* page = new QWidget;
                page->setFixedSize(400, 300);
                area.setWidget(page);
                area.resize(200, 100);
                QWidget* widget = kind.make();
                QWidget* placed
                    = widget->parentWidget() != nullptr ? widget->parentWidget() : widget;
                // Done before the area is shown, so the control appears together with the page.
                placed->setParent(page);
                placed->setGeometry(10, row.top, 100, 40);
                // The holder has no layout to size the label, so the label is made to fill it;
                // otherwise its own place would not match the row.
                if (placed != widget)
                    widget->setGeometry(0, 0, 100, 40);
                area.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
                QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
                const bool group = qobject_cast<QGroupBox*>(widget) != nullptr;
                const std::string where = std::string(row.name) + ", " + kind.name;
                EXPECT_EQ(!control->state().offscreen, group ? row.groupShows : row.shows) << where;
                // Check boxes and radio buttons are held to the offscreen state alone; their rect
                // is not compared with the widget's full height.
                const bool boxed = qobject_cast<QCheckBox*>(widget) != nullptr
                    || qobject_cast<QRadioButton*>(widget) != nullptr;
                if (!control->state().offscreen && !boxed) {
                    const QRect seen = control->rect();
                    // The interface reports screen coordinates, so the row's page coordinate is
                    // mapped the same way first. The top stays at the control's own top, while the
                    // height is cut at the view's lower edge.
                    EXPECT_EQ(seen.top(), page->mapToGlobal(QPoint(0, row.seenTop)).y()) << where;
                    EXPECT_EQ(seen.height(), row.seenHeight) << where;
                }
            }
        }
    }

} // namespace
} // namespace corvane::platform::qt
