// The Settings tab as the user works it: with the mouse, the keyboard alone and through the
// accessibility tree, each change stored at once and its hooks called. Stored keys and values
// are written out literally.
#include "settings/ui/settings_tab.h"

#include "platform/screen_saver_inhibitor.h"
#include "platform/user_defaults.h"
#include "settings/ui/font_size_slider.h"
#include "settings/ui/settings_row_view.h"
#include "settings/ui/square_color_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::settings::ui {
namespace {

    using Id = SettingsRowId;

    // Runs a real tab over an in-memory store and an in-memory screen saver inhibitor. What the
    // tab would ask of the rest of the program goes through hooks that append to calls, so a test
    // can check which hooks ran, how often and in what order.
    class SettingsTabTest : public ::testing::Test {
    protected:
        SettingsTabTest()
        {
            SettingsTabHooks hooks;
            hooks.openChatColors = [this] { calls.push_back("openChatColors"); };
            hooks.removeAllPopups = [this] { calls.push_back("removeAllPopups"); };
            hooks.retitleChatTab
                = [this](const std::string& title) { calls.push_back("retitle " + title); };
            hooks.clearSplitChatTypes = [this] { calls.push_back("clearSplitChatTypes"); };
            // No dialog appears. The callback is kept so that the test can answer when it likes,
            // which lets it look at the tab while the question is still open. It may only be
            // called after this hook has run, because calling an empty std::function throws.
            hooks.askChatPolicyAgreement = [this](std::function<void(bool)> answer) {
                calls.push_back("askChatPolicyAgreement");
                answerPolicy = std::move(answer);
            };
            hooks.reloadChatColors = [this] { calls.push_back("reloadChatColors"); };
            // Reads the fixture's member at each call, so a test can become a guest after the tab
            // has been built.
            hooks.guest = [this] { return guest; };
            tab = std::make_unique<SettingsTab>(
                settings, storage, defaults, screenSaver, std::move(hooks));
            // Replaces the opening of links, so the tests record the address and start no browser.
            tab->setLinkOpener([this](const QUrl& url) { opened.push_back(url.toString()); });
            tab->resize(1024, 700);
        }

        // Finds a row's control as its concrete type; a wrong type gives null and a recorded
        // failure. It uses EXPECT because gtest's ASSERT macros can only be used in functions that
        // return void.
        template <typename Control> Control* control(Id id)
        {
            auto* found = qobject_cast<Control*>(tab->control(id));
            EXPECT_NE(found, nullptr);
            return found;
        }

        std::optional<long long> stored(const char* key) const { return defaults.integer(key); }

        // The window has to be active before focus is set, otherwise QApplication::focusWidget()
        // would not report the control and the key presses would have no target.
        void showAndFocus(Id id)
        {
            tab->show();
            QApplication::setActiveWindow(tab.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
            tab->control(id)->setFocus(Qt::OtherFocusReason);
        }

        // Gives null both when the object has no accessible interface and when that interface
        // offers no actions.
        QAccessibleActionInterface* actions(QObject* object)
        {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
            return face ? face->actionInterface() : nullptr;
        }

        platform::MemoryUserDefaults defaults;
        SharedSettings settings;
        SettingsStorage storage { defaults, settings };
        platform::MemoryScreenSaverInhibitor screenSaver;
        std::vector<std::string> calls;
        bool guest = false;
        std::vector<QString> opened;
        std::function<void(bool)> answerPolicy;
        // Declared last so that it is destroyed first, while the store, the settings and the
        // members captured by the hooks still exist.
        std::unique_ptr<SettingsTab> tab;
    };

    // findChildren searches the whole subtree, so a row counts towards its section however deeply
    // it is nested. The order of the sections is part of the expectation, and the rows add up to
    // 32.
    TEST_F(SettingsTabTest, SevenTitledSectionsHoldTheirRows)
    {
        const auto groups = tab->table()->widget()->findChildren<QGroupBox*>();
        std::vector<std::pair<QString, int>> sections;
        for (const auto* group : groups)
            sections.emplace_back(group->title(), group->findChildren<SettingsRowView*>().size());
        const std::vector<std::pair<QString, int>> expected { { "Console", 10 }, { "Playing", 4 },
            { "Board", 5 }, { "Sound", 3 }, { "Observing", 1 }, { "Help", 3 }, { "Server", 6 } };
        EXPECT_EQ(sections, expected);
    }

    // Walks the settings table itself, so a row added there is checked without touching this test.
    // Each control needs a name, a place in the Tab order and some way to be operated.
    TEST_F(SettingsTabTest, EveryControlIsNamedForScreenReadersAndCanBeWorked)
    {
        for (const auto& section : settingsSections()) {
            for (const auto& row : section.rows) {
                QWidget* control = tab->control(row.id);
                ASSERT_NE(control, nullptr);
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(face, nullptr);
                const QString name = face->text(QAccessible::Name);
                EXPECT_FALSE(name.isEmpty()) << row.label;
                // A row may have no label of its own, in which case a non-empty name is enough.
                // Where there is one, the spoken name must match the visible text.
                if (QLabel* label = tab->rowView(row.id)->label()) {
                    EXPECT_EQ(name, label->text()) << row.label;
                }
                EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << row.label;
                const bool hasAction
                    = face->actionInterface() && !face->actionInterface()->actionNames().isEmpty();
                const bool editable = face->editableTextInterface() || face->valueInterface()
                    || face->role() == QAccessible::List;
                // Text fields, sliders and lists are worked through their text, value or items, so
                // they pass without offering an action.
                EXPECT_TRUE(hasAction || editable) << row.label;
            }
        }
    }

    // The slider counts tenths of a point, so 187 means 18.7. The label and the store drop the
    // fraction and show 18, while the settings keep 18.7 until the stored size is read back; the
    // slider then stands at 180.
    TEST_F(SettingsTabTest, FontSliderShowsWholePointsAndStoresThem)
    {
        control<FontSizeSlider>(Id::FontSize)->setValue(187);
        EXPECT_EQ(tab->rowView(Id::FontSize)->label()->text(), QStringLiteral("font size is 18"));
        EXPECT_EQ(stored("fontSize"), 18);
        EXPECT_DOUBLE_EQ(settings.fontSize(), 18.7);

        tab->tabShown(true);
        EXPECT_EQ(settings.fontSize(), 18) << "the stored size is read back when shown again";
        EXPECT_EQ(control<FontSizeSlider>(Id::FontSize)->value(), 180);
    }

    // Accessibility reports points, not the slider's own tenths: 22 and 48, not 220 and 480.
    // Setting 30.9 shows 30 on the label, and one increase from there stores 31.
    TEST_F(SettingsTabTest, FontSliderSpeaksPointsToScreenReaders)
    {
        QAccessibleInterface* face
            = QAccessible::queryAccessibleInterface(tab->control(Id::FontSize));
        ASSERT_NE(face->valueInterface(), nullptr);
        EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 22);
        EXPECT_EQ(face->valueInterface()->maximumValue().toDouble(), 48);
        face->valueInterface()->setCurrentValue(30.9);
        EXPECT_EQ(tab->rowView(Id::FontSize)->label()->text(), QStringLiteral("font size is 30"));
        face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(stored("fontSize"), 31);
    }

    TEST_F(SettingsTabTest, PopupsOffByKeyboardStoresTwoAndEmptiesTheQueue)
    {
        showAndFocus(Id::ChallengePopups);
        // The key goes to whatever has focus rather than to the check box directly, so this also
        // proves that the box took the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(control<QCheckBox>(Id::ChallengePopups)->isChecked());
        EXPECT_EQ(stored("ShowPopups"), 2);
        // Comparing the full list shows that the hook ran once and that no other hook was called.
        EXPECT_EQ(calls, std::vector<std::string> { "removeAllPopups" });
    }

    // The order matters here: the tab is given its new title before the split chat types are
    // cleared.
    TEST_F(SettingsTabTest, ChannelListStyleOffRetitlesTabTwo)
    {
        control<QCheckBox>(Id::ChannelListStyle)->click();
        EXPECT_EQ(
            calls, (std::vector<std::string> { "retitle Split Chat", "clearSplitChatTypes" }));
        EXPECT_EQ(stored("UseChannelList"), 2);
    }

    // In this list the row number is the colour type. Home moves from row 7, the default, to row
    // 0, whose type 0 is stored as 8; Down then moves to row 1, which is stored as 1.
    TEST_F(SettingsTabTest, BoardColorsRowZeroByKeyboardStoresEight)
    {
        showAndFocus(Id::BoardColors);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        EXPECT_EQ(stored("boardColorType"), 8);
        EXPECT_EQ(settings.boardColorType(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(stored("boardColorType"), 1);
    }

    TEST_F(SettingsTabTest, APickerRowIsChosenThroughTheAccessibilityTree)
    {
        QAccessibleInterface* list
            = QAccessible::queryAccessibleInterface(tab->control(Id::ObservationBoardSize));
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* super = nullptr;
        // The item is found by its spoken name, the way a screen reader user would find it, so the
        // test does not depend on its position among the children.
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->text(QAccessible::Name) == QStringLiteral("Super"))
                super = list->child(i);
        }
        ASSERT_NE(super, nullptr);
        ASSERT_NE(super->actionInterface(), nullptr);
        super->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The stored sizes start at 1 and the list rows at 0, so the fourth row, index 3, is
        // stored as 4.
        EXPECT_EQ(stored("largerObserveBoards2"), 4);
        EXPECT_EQ(control<QListWidget>(Id::ObservationBoardSize)->currentRow(), 3);
    }

    TEST_F(SettingsTabTest, AGuestTurningLockChatOnSeesItReturnToOff)
    {
        guest = true;
        // The guest flag changed after the tab was built, so the tab has to be shown again for the
        // box to pick it up.
        tab->tabShown(true);
        auto* lock = control<QCheckBox>(Id::LockChat);
        EXPECT_FALSE(lock->isChecked());
        // Turning the lock on only withdraws the agreement, and a guest is not locked by that. The
        // box must therefore go back to what lockChat answers instead of keeping the state the
        // user clicked.
        actions(lock)->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(lock->isChecked());
        EXPECT_FALSE(settings.lockChat(guest));
    }

    // Follows both outcomes of the question. The box shows unlocked while the answer is pending; a
    // refusal locks it again and stores 2, an agreement leaves it unlocked and stores 1.
    TEST_F(SettingsTabTest, AMemberUnlockingChatGoesThroughTheDialog)
    {
        auto* lock = control<QCheckBox>(Id::LockChat);
        ASSERT_TRUE(lock->isChecked());
        lock->click();
        EXPECT_EQ(calls, std::vector<std::string> { "askChatPolicyAgreement" });
        EXPECT_FALSE(lock->isChecked());
        answerPolicy(false);
        EXPECT_TRUE(lock->isChecked()) << "a cancel shows the lock again";
        EXPECT_EQ(stored("agreetoeula"), 2);

        // The second click asks again and replaces the saved callback, so the answer below belongs
        // to this question and not to the first.
        lock->click();
        answerPolicy(true);
        EXPECT_FALSE(lock->isChecked());
        EXPECT_EQ(stored("agreetoeula"), 1);
    }

    TEST_F(SettingsTabTest, ActionRowsOpenTheColourTableAndThePrivacyPage)
    {
        actions(tab->control(Id::ChatColors))->doAction(QAccessibleActionInterface::pressAction());
        // A pressed button shows itself pressed for a moment before it acts.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !calls.empty(); }));
        EXPECT_EQ(calls, std::vector<std::string> { "openChatColors" });
        // click() acts before it returns, so unlike the accessibility press above it needs no
        // waiting.
        control<QPushButton>(Id::PrivacyPolicy)->click();
        EXPECT_EQ(opened, std::vector<QString> { "https://www.corvane.example/privacy" });
    }

    // An accepted colour has to reach the settings, the store and the button, and must also move
    // the colour type from 7 to 0, since the custom pair is not drawn under a built-in scheme. A
    // rejected one changes nothing.
    TEST_F(SettingsTabTest, ASquareColourIsChosenInThePicker)
    {
        auto* button = control<SquareColorButton>(Id::DarkSquareColor);
        button->click();
        // The chooser does not block: click() returns while it is open, which is what lets the
        // test drive it from here.
        ASSERT_NE(tab->colorChooser(), nullptr);
        EXPECT_EQ(tab->colorChooser()->currentColor(), QColor(14, 114, 199));
        tab->colorChooser()->setCurrentColor(QColor(0, 128, 128));
        tab->colorChooser()->accept();
        const platform::Color teal { 0, 128, 128, 255 };
        EXPECT_EQ(settings.darkSquareColor(), teal);
        // The picker was given no alpha, so the colour is stored fully opaque, with FF as its last
        // two digits.
        EXPECT_EQ(defaults.value("darksquarecolor"), "#008080FF");
        EXPECT_EQ(button->color(), teal);
        EXPECT_EQ(settings.boardColorType(), 0) << "the custom scheme is chosen, so the pick shows";
        EXPECT_EQ(control<QListWidget>(Id::BoardColors)->currentItem()->text(), "Custom");

        control<SquareColorButton>(Id::LightSquareColor)->click();
        tab->colorChooser()->setCurrentColor(QColor(1, 2, 3));
        // Dismissing the chooser must drop the colour already selected in it, so the light square
        // keeps its default.
        tab->colorChooser()->reject();
        EXPECT_EQ(settings.lightSquareColor(), (platform::Color { 220, 240, 255, 255 }));
    }

    TEST_F(SettingsTabTest, AServerAddressTypedIsStoredAndABadOneRefused)
    {
        showAndFocus(Id::ServerPlainDomain);
        auto* domain = control<QLineEdit>(Id::ServerPlainDomain);
        EXPECT_EQ(domain->text(), QStringLiteral("daz.example"));
        // Selecting everything first makes the typed text replace the old address instead of being
        // added to it.
        domain->selectAll();
        QTest::keyClicks(domain, QStringLiteral("chess.test.example"));
        QTest::keyClick(domain, Qt::Key_Return);
        EXPECT_EQ(defaults.value("ServerPlainDomain"), "chess.test.example");

        auto* port = control<QLineEdit>(Id::ServerPlainPort);
        port->setFocus(Qt::OtherFocusReason);
        port->selectAll();
        // 70000 is above 65535, the highest port number. The key must stay absent from the store
        // and the field must return to 5000.
        QTest::keyClicks(port, QStringLiteral("70000"));
        QTest::keyClick(port, Qt::Key_Return);
        EXPECT_FALSE(defaults.value("ServerPlainPort"));
        EXPECT_EQ(port->text(), QStringLiteral("5000")) << "the value in use stays";
        // The alert is looked up as a child of the tab while it is still open. It has to name both
        // the allowed range and the value that stays in use.
        QMessageBox* alert = tab->findChild<QMessageBox*>();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->text().contains(QStringLiteral("1 to 65535")));
        EXPECT_TRUE(alert->text().contains(QStringLiteral("5000")));
        alert->accept();
    }

    // The rows whose controls a screen reader is told are showing lie, at least in part, in the
    // table's view, and the keyboard's control shows.
    void expectOnlyRowsInViewShow(SettingsTab& tab, const std::string& when)
    {
        // The view and the rows are both turned into global coordinates, since rectangles local to
        // different widgets cannot be compared.
        const QRect view(
            tab.table()->viewport()->mapToGlobal(QPoint(0, 0)), tab.table()->viewport()->size());
        int showing = 0;
        for (const auto& section : settingsSections()) {
            for (const auto& row : section.rows) {
                QWidget* control = tab.control(row.id);
                const QAccessible::State state
                    = QAccessible::queryAccessibleInterface(control)->state();
                const QWidget* rowView = tab.rowView(row.id);
                const QRect place(rowView->mapToGlobal(QPoint(0, 0)), rowView->size());
                // A row may be hidden from a screen reader, but never the one that holds the
                // keyboard focus.
                if (state.invisible || state.offscreen) {
                    EXPECT_NE(control, QApplication::focusWidget()) << when << row.label;
                    continue;
                }
                ++showing;
                // The keyboard's row stays, even when the table is scrolled away from it.
                if (control != QApplication::focusWidget()) {
                    EXPECT_TRUE(view.intersects(place)) << when << ": " << row.label;
                }
            }
        }
        // Without this count, a table that hid all its rows would pass the checks above.
        EXPECT_GT(showing, 0) << when;
    }

    TEST_F(SettingsTabTest, EveryRowIsReachedWithTabAndOnlyRowsInViewShow)
    {
        // The window is made too low for all rows to fit, so walking through them forces the table
        // to scroll.
        tab->resize(1024, 400);
        showAndFocus(Id::FontSize);
        expectOnlyRowsInViewShow(*tab, "at the top");
        // Records the controls in the order Tab reaches them, so the way back can be compared with
        // the same widgets in reverse.
        std::vector<QWidget*> walked;
        for (const auto& section : settingsSections()) {
            for (const auto& row : section.rows) {
                EXPECT_EQ(QApplication::focusWidget(), tab->control(row.id)) << row.label;
                expectOnlyRowsInViewShow(*tab, "on " + std::string(row.label));
                walked.push_back(QApplication::focusWidget());
                // Pressed after the checks, so each pass starts with the focus on the row it
                // expects; the press on the last row wraps round to the first.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), tab->control(Id::FontSize))
            << "Tab from the last row comes round to the first, out of view until then";
        // Back up with Shift+Tab from the last row.
        walked.back()->setFocus(Qt::OtherFocusReason);
        for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
            EXPECT_EQ(QApplication::focusWidget(), *it);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        // Moves the table without moving the focus, so the focused row may now lie outside the
        // view, which the helper allows for.
        tab->table()->verticalScrollBar()->setValue(tab->table()->verticalScrollBar()->maximum());
        expectOnlyRowsInViewShow(*tab, "scrolled to the end");
    }

    // The values are written to the store behind the tab's back, so they can only appear once
    // showing the tab loads them. No chat tab is retitled, because no channel list choice is
    // stored.
    TEST_F(SettingsTabTest, ShowingTheTabReadsEveryStoredSettingBack)
    {
        defaults.setInteger("pieceType", 9);
        defaults.setInteger("lockScreen", 2);
        defaults.setValue("ServerMainPort", "8443");
        tab->tabShown(true);
        // Piece sets are numbered from 1 and rows from 0, so set 9 is row 8.
        EXPECT_EQ(control<QListWidget>(Id::Pieces)->currentRow(), 8);
        // The switch is the reverse of the setting: a stored 2 means the screen lock is off, so
        // the box that disables locking is checked and the screen saver is held back.
        EXPECT_TRUE(control<QCheckBox>(Id::DisableScreenLocking)->isChecked());
        EXPECT_TRUE(screenSaver.inhibited());
        EXPECT_EQ(control<QLineEdit>(Id::ServerMainPort)->text(), QStringLiteral("8443"));
        EXPECT_EQ(calls, std::vector<std::string> { "reloadChatColors" });
    }

    // Locking is on by default, so the first click checks the box, stores 2 and starts holding the
    // screen saver back. The second must release it again as well as store 1.
    TEST_F(SettingsTabTest, DisableScreenLockingFollowsTheSwitchAtOnce)
    {
        control<QCheckBox>(Id::DisableScreenLocking)->click();
        EXPECT_EQ(stored("lockScreen"), 2);
        EXPECT_TRUE(screenSaver.inhibited());
        control<QCheckBox>(Id::DisableScreenLocking)->click();
        EXPECT_EQ(stored("lockScreen"), 1);
        EXPECT_FALSE(screenSaver.inhibited());
    }

    TEST_F(SettingsTabTest, TheTableLeavesATabBarsHeightAboveAndTwiceBelow)
    {
        tab->show();
        // One height of 49 is left above and two below: the table is 700 - 147 = 553 high and ends
        // at 602, which leaves 98 under it.
        EXPECT_EQ(tab->table()->geometry(), QRect(0, 49, 1024, 700 - 3 * 49));
    }

} // namespace
} // namespace corvane::settings::ui
