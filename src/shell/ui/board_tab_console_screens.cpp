/*
 * Puts a console view and the chat-policy bar on the Board tab and answers what the user does in
 * them. A request goes out through a dialog built with this object as its listener, and the answer
 * comes back later through one of the private listener methods. Whether chat is locked lives in
 * the shared settings, so the notice and the console text are both brought up to date after that
 * flag changes.
 */
#include "shell/ui/board_tab_console_screens.h"

#include "console/typed_line.h"
#include "console/ui/agree_dialog.h"
#include "console/ui/chat_policy_bar.h"
#include "console/ui/chat_policy_launch.h"
#include "console/ui/clear_chat_dialog.h"
#include "console/ui/console_view.h"
#include "session/chat_type.h"

#include <utility>

namespace corvane::shell::ui {

namespace {

    // The console's black lets the two wood textures show through.
    constexpr int kTranslucentAlpha = 140;

} // namespace

// The members of the services struct are references, so the addresses taken below are those of the
// real log, colours and settings, not of the copy kept here. The bar's callback and the console's
// launcher both hold this object, which therefore has to stay alive while either widget can still
// call it.
BoardTabConsoleScreens::BoardTabConsoleScreens(
    const BoardTabConsoleServices& services, QWidget* tab)
    : services_(services)
    , tab_(tab)
    , console_(new console::ui::ConsoleView(services.sender, tab))
    , notice_(new console::ui::ChatPolicyBar(tab, [this] { agreeToEulaAction(); }))
{
    console_->setChatSelector("");
    console_->setChatLog(&services_.gameChatLog);
    console_->setChatColors(&services_.colors);
    console_->setSharedSettings(&services_.settings, &services_.session);
    console_->setGame(true);
    console_->setGestures(console::ui::ConsoleView::longPress);
    console_->setChatPolicyLauncher(this);
    notice_->setAccessibleName(QStringLiteral("Agree to EUlA to Unlock Chat"));
    updateChatPolicyNotice();
}

QWidget* BoardTabConsoleScreens::console() const
{
    return console_;
}

QWidget* BoardTabConsoleScreens::chatPolicyNotice() const
{
    return notice_;
}

void BoardTabConsoleScreens::redraw()
{
    console_->scheduleRebuild();
}

void BoardTabConsoleScreens::setFontSize(int points)
{
    console_->setFontSize(points);
}

// With an alpha of 140 out of 255 the black covers about 55 percent of what lies behind, and 255
// hides it fully. Base and Window are set alike, so the viewport gets the same black whichever of
// the two roles paints its background.
void BoardTabConsoleScreens::setTranslucent(bool translucent)
{
    QPalette palette = console_->viewport()->palette();
    const QColor black(0, 0, 0, translucent ? kTranslucentAlpha : 255);
    palette.setColor(QPalette::Base, black);
    palette.setColor(QPalette::Window, black);
    console_->viewport()->setPalette(palette);
}

void BoardTabConsoleScreens::setInputBox(QWidget* box)
{
    console_->setInputBox(box);
}

// isHidden asks for the console's own hidden state, while isVisible would also be false whenever a
// parent is not on screen. Nothing here watches the console, so this has to be called again after
// it is shown or hidden.
void BoardTabConsoleScreens::updateChatPolicyNotice()
{
    // Only over the console: the analysis panel in its place has no chat to explain.
    notice_->setVisible(console::ui::ChatPolicyBar::shownFor(services_.settings, services_.session)
        && !console_->isHidden());
}

// The action waits in clear_ until the dialog reports back through doClearChat. A second question
// replaces the action of the first.
void BoardTabConsoleScreens::askToClearChat(std::function<void()> clear)
{
    clear_ = std::move(clear);
    (new console::ui::ClearChatDialog(tab_, this))->present();
}

void BoardTabConsoleScreens::showBlockDialog(const std::string& name)
{
    console::ui::launchBlockDialog(name, tab_, this);
}

void BoardTabConsoleScreens::showReportDialog(const std::string& name)
{
    console::ui::launchReportDialog(name, tab_, this);
}

// Dismissing the agreement changes nothing, because dismissAgreeToEula is empty; the lock is
// lifted only in agreeToEula.
void BoardTabConsoleScreens::agreeToEulaAction()
{
    auto* dialog = new console::ui::AgreeDialog(tab_, this);
    dialog->present();
    dialog->setContent(console::ui::kServerName, services_.chatPolicyFile);
}

void BoardTabConsoleScreens::sendBlockReport(const std::string& command)
{
    console::sendEchoed(
        services_.sender, services_.gameChatLog, command, session::chat_type::typed);
}

void BoardTabConsoleScreens::doClearChat()
{
    // Calling an empty std::function throws, hence the test. The action is kept after it has run.
    if (clear_)
        clear_();
}

void BoardTabConsoleScreens::agreeToEula()
{
    // The flag changes first, because the notice is worked out from the settings and the save has
    // to store the new value.
    services_.settings.setLockChat(false);
    updateChatPolicyNotice();
    redraw();
    services_.storage.saveAllSettings();
}

std::unique_ptr<board::ui::BoardTabConsole> makeBoardTabConsole(
    const BoardTabConsoleServices& services, QWidget* tab)
{
    return std::make_unique<BoardTabConsoleScreens>(services, tab);
}

} // namespace corvane::shell::ui
