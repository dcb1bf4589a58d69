/*
 * Builds and runs the page that holds the main chat console, a command line, two toolbar buttons,
 * a status label, a chat-policy bar and, on request, a small observation board. The constructor
 * makes the lasting parts once through loadView. From then on animateRotation computes one layout,
 * keeps it in layout_ and places the parts from it, again after a resize, when the tab is about to
 * show and when the bar or the board comes or goes. The console's chat focus is written to the
 * shared memory on a double click and read back in tabShown, so it outlives a change of tab.
 */
#include "console/ui/main_view_tab.h"

#include "console/typed_line.h"
#include "console/ui/agree_dialog.h"
#include "console/ui/chat_policy_bar.h"
#include "console/ui/chat_policy_launch.h"
#include "console/ui/clear_chat_dialog.h"
#include "console/ui/command_line.h"
#include "console/ui/console_view.h"
#include "console/ui/fade_in.h"
#include "platform/localized.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/reading_order.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::console::ui {

using platform::qt::localizedText;
using platform::qt::toQRect;

MainViewTab::MainViewTab(settings::SharedSettings& settings, ChatScreensMemory& memory,
    const session::SessionState& session, settings::SettingsStorage& storage, ChatColors& colors,
    session::ChatLog& chatLog, session::ChatLog& gameChatLog, protocol::CommandSender& sender,
    Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , memory_(memory)
    , session_(session)
    , storage_(storage)
    , colors_(colors)
    , chatLog_(chatLog)
    , gameChatLog_(gameChatLog)
    , sender_(sender)
    , hooks_(std::move(hooks))
{
    setWindowTitle(localizedText("Main View"));
    loadView();
}

MainViewTab::~MainViewTab() = default;

void MainViewTab::loadView()
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    statusBarLabel_ = new QLabel(this);
    QFont statusFont = statusBarLabel_->font();
    statusFont.setPointSize(14);
    statusBarLabel_->setFont(statusFont);
    statusBarLabel_->setAlignment(Qt::AlignCenter);

    // Made before the toolbar and the console, because the prefix button connects to it and the
    // console is given its input box.
    commandLine_
        = new CommandLine(this, memory_.mainPrefix, session_, chatLog_, sender_, hooks_.examining);
    createToolbar();

    console_ = new ConsoleView(sender_, this);
    console_->setAccessibleName(localizedText("Main View console"));
    if (settings_.useChannelsList())
        console_->setDisallowedChatType(memory_.channelOnChannelsList);
    console_->setFocusListener(this);
    console_->setChatSelector("");
    // The console stores these addresses, so the log, the colours, the settings and the session
    // must outlive it.
    console_->setChatLog(&chatLog_);
    console_->setChatColors(&colors_);
    console_->setSharedSettings(&settings_, &session_);
    console_->setFontSize(static_cast<int>(settings_.fontSize()));
    console_->setBoardOpener(this);
    console_->setChatPolicyLauncher(this);
    console_->setInputBox(commandLine_->inputBox());
    // Puts the console under its siblings, including those made before it, so it cannot cover them
    // where they overlap.
    console_->lower();

    chatPolicyBar_ = new ChatPolicyBar(this, [this] { agreeToEulaAction(); });
    updateEulaViewHidden();
    // Needed even after the call above, which lays the page out only when the bar's hidden state
    // changed.
    animateRotation();
}

void MainViewTab::createToolbar()
{
    observationBoard_ = new QPushButton(localizedText("Observe Board"), this);
    // Acts as the button goes down, not on release.
    connect(observationBoard_, &QPushButton::pressed, this, &MainViewTab::showHideBoard);
    chatPrefix_ = new QPushButton(localizedText("Send Prefix"), this);
    connect(chatPrefix_, &QPushButton::pressed, commandLine_, &CommandLine::launchSendTextMenu);
}

// Layout ------------------------------------------------------------------------------------

void MainViewTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (commandLine_)
        animateRotation();
}

// Recomputes layout_ first, since the board's rectangle is derived from its console rectangle. The
// status label and the policy bar have optional rectangles: without one the label is hidden, while
// the bar is merely left where it was, its visibility being decided in updateEulaViewHidden.
void MainViewTab::animateRotation()
{
    // The tab bar lies outside this page, so it takes no room here.
    layout_ = layoutMainView(
        width(), height(), 0, settings_.showStatusBar(), !chatPolicyBar_->isHidden());
    commandLine_->place(layout_);
    if (layout_.statusLabel)
        statusBarLabel_->setGeometry(toQRect(*layout_.statusLabel));
    statusBarLabel_->setVisible(layout_.statusLabel.has_value());
    console_->setGeometry(toQRect(layout_.mainConsole));
    if (observationSlot_)
        observationSlot_->setGeometry(toQRect(getBoardRectangle()));
    if (layout_.chatPolicyBar)
        chatPolicyBar_->setGeometry(toQRect(*layout_.chatPolicyBar));
    // This argument refreshes the status text alone; the remembered focus and the prompt stay as
    // they are.
    rowDoubleClicked("dummy");
    setButtonBarBounds();
}

void MainViewTab::setButtonBarBounds()
{
    const auto frames = toolbarButtonFrames(layout_.toolbar);
    observationBoard_->setGeometry(toQRect(frames.board));
    chatPrefix_->setGeometry(toQRect(frames.prefix));
}

void MainViewTab::redrawConsole()
{
    if (console_)
        console_->scheduleRebuild();
}

// Tab calls ---------------------------------------------------------------------------------

void MainViewTab::tabAboutToShow(bool)
{
    setReadingOrder();
    animateRotation();
}

void MainViewTab::setReadingOrder()
{
    // The keyboard goes through the tab as the eye reads it: the chat-policy bar over the
    // console, chat and the small board over its corner, the band's buttons under it, then the
    // line to type and its button. Set when the tab appears, as moving the tab into the window
    // rebuilt the order from the order the parts were made in, and when the board comes.
    const auto bar = platform::qt::tabStopsWithin(chatPolicyBar_);
    // With three stops a, b and c this links a to b and b to c; c then leads to the console.
    for (std::size_t i = 0; i + 1 < bar.size(); ++i)
        platform::qt::chain(bar[i], bar[i + 1]);
    platform::qt::chain(bar.back(), console_);
    // Carries the end of the chain. Without a board it stays the console, which then leads
    // straight to the prefix button.
    QWidget* last = console_;
    if (observationSlot_) {
        for (QWidget* stop : platform::qt::tabStopsWithin(observationSlot_)) {
            platform::qt::chain(last, stop);
            last = stop;
        }
    }
    platform::qt::chain(last, chatPrefix_);
    setTabOrder(chatPrefix_, observationBoard_);
    setTabOrder(observationBoard_, commandLine_->inputBox());
    setTabOrder(commandLine_->inputBox(), commandLine_->sendButton());
}

void MainViewTab::tabShown(bool)
{
    // The setting and the remembered channel are read afresh at each showing, and an empty type
    // replaces the earlier one once the channels list is off.
    console_->setDisallowedChatType(
        settings_.useChannelsList() ? memory_.channelOnChannelsList : std::string());
    console_->setInputBox(commandLine_->inputBox());
    console_->setFontSize(static_cast<int>(settings_.fontSize()));
    console_->setChatSelector(memory_.mainChatSelector);
    // The setters above only store their values; this gets them drawn.
    redrawConsole();
    commandLine_->restorePrefix();
    console_->setGeometry(toQRect(layout_.mainConsole));
    if (observationSlot_)
        observationSlot_->setGeometry(toQRect(getBoardRectangle()));
    updateEulaViewHidden();
}

void MainViewTab::tabHidden(bool)
{
    // Counterpart of restorePrefix in tabShown.
    commandLine_->rememberPrompt();
}

// Console focus -----------------------------------------------------------------------------

void MainViewTab::updateEulaViewHidden()
{
    if (!chatPolicyBar_)
        return;
    // Asks for the bar's own hidden flag, as isVisible would also be false whenever the tab itself
    // is off screen.
    const bool wasHidden = chatPolicyBar_->isHidden();
    chatPolicyBar_->updateHidden(settings_, session_);
    // The console gives the bar its band, or takes it back.
    if (chatPolicyBar_->isHidden() != wasHidden)
        animateRotation();
}

void MainViewTab::networkUnavailable()
{
    platform::qt::showAlert(this, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

// The label and the memory take the console's own selector, so the console must have changed it
// before this call; the argument only steers the command line.
void MainViewTab::rowDoubleClicked(const std::string& chatSelector)
{
    if (!settings_.showStatusBar())
        statusBarLabel_->clear();
    else if (console_->chatSelector().empty())
        statusBarLabel_->setText(localizedText("Double click on a type of text to focus in."));
    else
        statusBarLabel_->setText(localizedText("Focused on ")
            + QString::fromStdString(getDisplayChatPrefix()) + QStringLiteral(". ")
            + localizedText("Double click console to see all chat."));
    if (chatSelector == "dummy")
        return;
    memory_.mainChatSelector = console_->chatSelector();
    commandLine_->followChatType(chatSelector);
}

std::string MainViewTab::getDisplayChatPrefix() const
{
    // Selectors that start with the game prefix all read as the one game-list name, whatever
    // follows it. Server text gives "Focused on non channel. " in the label, and other selectors
    // appear unchanged.
    const auto& selector = console_->chatSelector();
    if (selector.starts_with(session::chat_type::gamePrefix))
        return std::string(session::chat_type::gameList);
    if (selector == session::chat_type::serverText)
        return "non channel";
    return selector;
}

// Small observation board -------------------------------------------------------------------

ViewRect MainViewTab::getBoardRectangle() const
{
    // Valid only once animateRotation has filled layout_.
    return observationBoardRectangle(layout_.mainConsole, settings_.largeObservedBoards());
}

void MainViewTab::showHideBoard()
{
    if (observationSlot_)
        removeBoard();
    else
        addBoard(1, "");
}

void MainViewTab::addBoard(int fade, const std::string& hint)
{
    // A board would cover the popup panel the user has to answer.
    if (observationSlot_ || (hooks_.popupShowing && hooks_.popupShowing()))
        return;
    // A missing hook or a null board ends the request here, with the button and the layout
    // untouched.
    observationSlot_ = hooks_.makeSmallBoard ? hooks_.makeSmallBoard(this) : nullptr;
    if (!observationSlot_)
        return;
    observationSlot_->setGeometry(toQRect(getBoardRectangle()));
    observationSlot_->show();
    observationSlot_->raise();
    setReadingOrder();
    // Raising the board put it above all its siblings, so the bar is lifted over it again.
    chatPolicyBar_->raise();
    animateRotation();
    observationBoard_->setText(localizedText("Remove Board"));
    if (fade)
        fadeIn(observationSlot_);
    // The hint is told once per run, and only by a request that has one.
    const bool shownBefore = hooks_.shownAddBoardMessage && hooks_.shownAddBoardMessage();
    // A request without a hint leaves the flag unset, so a later one can still tell its hint.
    if (!shownBefore && !hint.empty()) {
        if (hooks_.setShownAddBoardMessage)
            hooks_.setShownAddBoardMessage();
        chatLog_.addChat(platform::localized(hint) + "\n", session::chat_type::tell);
    }
}

void MainViewTab::removeBoard()
{
    if (!observationSlot_)
        return;
    // The guarded pointer turns null with the delete, so animateRotation skips the board and the
    // next press of the button adds a new one.
    delete observationSlot_.data();
    animateRotation();
    observationBoard_->setText(localizedText("Observe Board"));
}

// Chat policy -------------------------------------------------------------------------------

void MainViewTab::showBlockDialog(const std::string& name)
{
    launchBlockDialog(name, this, this);
}

void MainViewTab::showReportDialog(const std::string& name)
{
    launchReportDialog(name, this, this);
}

void MainViewTab::sendBlockReport(const std::string& command)
{
    sendEchoed(sender_, chatLog_, command, session::chat_type::typed);
}

void MainViewTab::agreeToEulaAction()
{
    auto* dialog = new AgreeDialog(this, this);
    dialog->present();
    dialog->setContent(kServerName, hooks_.chatPolicyFile);
}

void MainViewTab::agreeToEula()
{
    // The lock is lifted first because the bar reads the settings to decide whether it hides; the
    // change is saved last.
    settings_.setLockChat(false);
    updateEulaViewHidden();
    redrawConsole();
    storage_.saveAllSettings();
}

void MainViewTab::clearChatAction()
{
    (new ClearChatDialog(this, this))->present();
}

void MainViewTab::doClearChat()
{
    chatLog_.clearChat();
    // The game log is emptied as well, although this tab's console reads only chatLog_.
    gameChatLog_.clearChat();
    redrawConsole();
}

} // namespace corvane::console::ui
