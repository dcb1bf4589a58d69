/*
 * Joins the tab's widgets to its model: user actions go to the model, and the prompt, consoles and
 * buttons are then refreshed from it. The setters may come before the view exists; loadView builds
 * model and widgets once its settings, memory, session state, colours and log are there, and the
 * entry points that need the view call it first. Showing the tab restores the consoles' selectors,
 * lets the model restore its state and then lays out the parts. The observed board and the channel
 * chooser lie over the consoles and are placed again when the tab's size changes.
 */
#include "console/ui/channels_tab.h"

#include "console/ui/chat_policy_launch.h"

#include "platform/qt/qt_rect.h"

#include "console/console_rows.h"
#include "console/small_board_geometry.h"
#include "console/split_chat_layout.h"
#include "console/top_console_choices.h"
#include "console/tournament_actions.h"
#include "console/ui/channels_list.h"
#include "console/ui/console_view.h"
#include "console/ui/fade_in.h"
#include "console/ui/popup_controller.h"
#include "console/ui/prompt_fit.h"
#include "console/ui/top_console_chooser.h"
#include "platform/qt/alert.h"
#include "platform/qt/focus_within.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/menu_text.h"
#include "platform/qt/screen_cover.h"
#include "session/game_state.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace corvane::console::ui {

using platform::qt::toQRect;

using platform::qt::localizedText;

namespace {
    QString fromStd(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    QPushButton* bandButton(QWidget* parent)
    {
        auto* button = new QPushButton(parent);
        // Focus by Tab but not by a press, so pressing a band button does not take the keyboard
        // from the line being typed.
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    }
}

ChannelsTab::ChannelsTab(protocol::CommandSender& sender, QWidget* parent)
    : QWidget(parent)
    , sender_(sender)
{
    updateTitle(true);
}

ChannelsTab::~ChannelsTab() = default;

QString ChannelsTab::tabTitle(bool useChannelsList)
{
    return useChannelsList ? localizedText("Channels") : QStringLiteral("Split Chat");
}

void ChannelsTab::updateTitle(bool useChannelsList)
{
    setWindowTitle(tabTitle(useChannelsList));
}

// The number is kept here as well, because it may come before the model is built; loadView then
// passes it on.
void ChannelsTab::setSession(std::uint64_t session)
{
    session_ = session;
    if (model_)
        model_->setSession(session);
}

void ChannelsTab::setFontSize(int size)
{
    fontSize_ = size;
}

// Both copies are needed: clickedActions builds its menu from the tab's pointer, while the Actions
// button's visibility comes from the model. The information is not owned and must outlive its use
// here.
void ChannelsTab::setTournInfo(const session::TournamentBotInfo* info)
{
    tournInfo_ = info;
    if (model_)
        model_->setTournInfo(info);
}

ConsoleView* ChannelsTab::topConsole()
{
    loadView();
    return topConsole_;
}

ConsoleView* ChannelsTab::bottomConsole()
{
    loadView();
    return bottomConsole_;
}

// Safe to call repeatedly: an existing model means the view is built. Until the five pointers are
// set it answers false and builds nothing, so callers must stop there and a later call can still
// succeed.
bool ChannelsTab::loadView()
{
    if (model_)
        return true;
    if (settings_ == nullptr || memory_ == nullptr || sessionState_ == nullptr
        || chatColors_ == nullptr || chatLog_ == nullptr)
        return false;
    model_ = std::make_unique<SplitChatTabModel>(
        *settings_, *memory_, *sessionState_, *chatColors_, *chatLog_, sender_);
    model_->setListener(this);
    model_->setSession(session_);
    model_->setTournInfo(tournInfo_);
    updateTitle(settings_->useChannelsList());

    sendTextPrompt_ = new QLabel(this);
    QFont promptFont = sendTextPrompt_->font();
    promptFont.setPixelSize(15);
    sendTextPrompt_->setFont(promptFont);
    sendTextPrompt_->setStyleSheet(QStringLiteral("color: black"));
    // Made before the consoles, because setUpConsole hands them this box.
    inputBox_ = new QLineEdit(this);
    QFont inputFont = inputBox_->font();
    inputFont.setPixelSize(28);
    inputBox_->setFont(inputFont);
    sendButton_ = new QPushButton(localizedText("Send"), this);
    connect(sendButton_, &QPushButton::clicked, this, &ChannelsTab::sendText);
    connect(inputBox_, &QLineEdit::returnPressed, this, &ChannelsTab::inputDidEnd);

    bottomConsole_ = new ConsoleView(sender_, this);
    setUpConsole(bottomConsole_);
    bottomConsole_->setSplitConsole(splitBottom);
    topConsole_ = new ConsoleView(sender_, this);
    setUpConsole(topConsole_);
    topConsole_->setSplitConsole(settings_->useChannelsList() ? channelListTop : splitTop);
    redrawConsoles();

    createToolbar();
    actionsButton_ = new QPushButton(localizedText("Actions"), this);
    connect(actionsButton_, &QPushButton::pressed, this, &ChannelsTab::clickedActions);
    // Comes after the toolbar and the Actions button, since refreshing the prompt also lays out
    // the whole tab and touches those buttons.
    refreshPrompt();
    showControls();
    // The board lies over the consoles.
    if (splitTabSquares_)
        splitTabSquares_->raise();
    layOutChildren();
    return true;
}

void ChannelsTab::showControls()
{
    // The view is often built after the tab is already on screen, and a child made then stays
    // hidden until it is shown, so every control's visibility is set here, from the mode.
    const bool channelList = settings_->useChannelsList();
    for (QWidget* control : std::initializer_list<QWidget*> {
             topConsole_, sendTextPrompt_, inputBox_, sendButton_, customchat_, observationBoard_ })
        control->setVisible(true);
    // In channel-list mode one console is enough and the channel decides the prefix, so the second
    // console and the prefix button go. tabShown may set the bottom console's visibility again
    // afterwards.
    bottomConsole_->setVisible(!channelList);
    chatPrefix_->setVisible(!channelList);
    topConsole_->setAccessibleName(localizedText(channelList ? "Channel console" : "Top console"));
    bottomConsole_->setAccessibleName(localizedText("Bottom console"));
    actionsButton_->setVisible(model_->actionsVisible());
}

void ChannelsTab::setReadingOrder(bool sideBySide)
{
    // The keyboard goes through the tab as the eye reads it: the consoles, the band's buttons
    // under them, Actions, then the line to type and its button. Set at each layout, as the
    // consoles stand side by side or one over the other, and moving the tab into the window
    // rebuilds the order from the order the parts were made in.
    QWidget* first = sideBySide ? bottomConsole_ : topConsole_;
    QWidget* second = sideBySide ? topConsole_ : bottomConsole_;
    const std::initializer_list<QWidget*> order { first, second, chatPrefix_, customchat_,
        observationBoard_, actionsButton_, inputBox_, sendButton_ };
    // Links neighbours in the list: the eight widgets give seven pairs. The calls must run from
    // front to back, as each one places a widget directly behind the one before it.
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));
}

void ChannelsTab::setUpConsole(ConsoleView* console)
{
    console->setFocusListener(this);
    console->setBoardOpener(this);
    console->setChatPolicyLauncher(this);
    // The console starts without a selector; tabShown puts in the one remembered from the last
    // visit.
    console->setChatSelector({});
    console->setChatLog(chatLog_);
    console->setChatColors(chatColors_);
    console->setSharedSettings(settings_, sessionState_);
    console->setInputBox(inputBox_);
    // Without a stored console font the console keeps the size it was built with.
    if (const auto& font = chatColors_->consoleFont())
        console->setFontSize(static_cast<int>(font->pointSize));
}

void ChannelsTab::createToolbar()
{
    observationBoard_ = bandButton(this);
    observationBoard_->setText(localizedText("Observe Board"));
    customchat_ = bandButton(this);
    chatPrefix_ = bandButton(this);
    chatPrefix_->setText(localizedText("Send Prefix"));
    connect(observationBoard_, &QPushButton::pressed, this, &ChannelsTab::showActionSheet);
    connect(customchat_, &QPushButton::pressed, this, &ChannelsTab::setTopChannels);
    connect(chatPrefix_, &QPushButton::pressed, this, &ChannelsTab::launchSendTextMenu);
}

void ChannelsTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can come before the view is built, when there are no children to place.
    if (model_)
        animateRotation();
}

void ChannelsTab::animateRotation()
{
    // The label is set at each call and not just when the button is made, so a mode changed in the
    // settings shows when the tab next appears.
    customchat_->setText(
        settings_->useChannelsList() ? localizedText("List") : QStringLiteral("Top"));
    layOutChildren();
}

void ChannelsTab::layOutChildren()
{
    if (!model_)
        return;
    // The page of a tab ends above the tab bar, so no tab bar height is taken off here.
    const auto layout
        = splitChatLayout({ static_cast<double>(width()), static_cast<double>(height()), 0,
            settings_->showStatusBar(), settings_->useChannelsList() });
    bottomConsole_->setGeometry(toQRect(layout.bottomConsole));
    topConsole_->setGeometry(toQRect(layout.topConsole));
    chatPrefix_->setGeometry(toQRect(layout.prefixButton));
    customchat_->setGeometry(toQRect(layout.topButton));
    observationBoard_->setGeometry(toQRect(layout.boardButton));
    actionsButton_->setGeometry(toQRect(layout.actionsButton));
    placePromptAndBox(
        sendTextPrompt_, inputBox_, toQRect(layout.prompt), toQRect(layout.commandLine));
    sendButton_->setGeometry(toQRect(layout.sendButton));
    setReadingOrder(layout.sideBySide);
    // A hidden board is left where it is; addBoard places it when it comes back.
    if (splitBoardShown())
        placeBoard();
    // The chooser is no part of the computed layout, so it needs its own call to keep covering the
    // tab after a resize.
    if (channelsList_)
        channelsList_->setGeometry(toQRect(channelsChooserFrame(0, width(), height(), 0)));
}

void ChannelsTab::redrawConsoles()
{
    for (ConsoleView* console : { topConsole_, bottomConsole_ }) {
        // The consoles are made one after the other, and a redraw may be asked for before both
        // exist.
        if (console != nullptr)
            console->scheduleRebuild();
    }
}

void ChannelsTab::refreshPrompt()
{
    sendTextPrompt_->setText(fromStd(model_->prompt()));
    inputBox_->setAccessibleName(sendTextPrompt_->text());
    actionsButton_->setVisible(model_->actionsVisible());
    // The prompt and the box are placed as a pair, so a new prompt text calls for a new layout.
    layOutChildren();
}

void ChannelsTab::tabAboutToShow(bool)
{
    if (!loadView())
        return;
    updateTitle(settings_->useChannelsList());
    animateRotation();
}

void ChannelsTab::tabShown(bool)
{
    if (!loadView())
        return;
    const bool channelList = settings_->useChannelsList();
    updateTitle(channelList);
    // The mode was switched while the chooser was open. The empty channel closes it without
    // choosing anything.
    if (!channelList && channelsList_)
        removeChannelsList({});
    bottomConsole_->setChatSelector(memory_->bottomChatSelector);
    topConsole_->setChatSelector(memory_->topChatSelector);
    const auto appearance = model_->tabShown();
    // Order matters here: showControls sets the bottom console's visibility from the mode alone,
    // and the model's answer on the next line has the last word.
    showControls();
    bottomConsole_->setVisible(appearance.bottomConsoleShown);
    topConsole_->setSplitConsole(channelList ? channelListTop : splitTop);
    animateRotation();
    refreshPrompt();
    redrawConsoles();
    // Offered last, so that the chooser is raised over a tab that is already laid out and takes
    // the keyboard after the other steps.
    if (appearance.offerChooser)
        addChannelsListAsNeeded();
    if (splitTabSquares_) {
        placeBoard();
        splitTabSquares_->update();
    }
}

void ChannelsTab::tabHidden(bool)
{
    if (!model_)
        return;
    model_->tabHidden();
    inputBox_->clearFocus();
}

void ChannelsTab::mousePressEvent(QMouseEvent* event)
{
    // A press that reaches the tab itself, beside its controls, ends typing.
    if (inputBox_ != nullptr && inputBox_->hasFocus())
        inputBox_->clearFocus();
    QWidget::mousePressEvent(event);
}

bool ChannelsTab::examining() const
{
    // With no hook set, the user counts as not examining and empty lines are echoed like others.
    return hooks_.examining && hooks_.examining();
}

void ChannelsTab::sendText()
{
    if (!loadView())
        return;
    // An empty box is sent as a bare line end, which steps forward in an examined game.
    // composeTypedLine finds the line end already there and adds no second one, so in "Command"
    // mode exactly "\n" goes out, the same as Return on an empty box.
    if (inputBox_->text().isEmpty())
        inputBox_->setText(QStringLiteral("\n"));
    model_->sendTypedLine(inputBox_->text().toStdString(), examining());
    inputBox_->clear();
    inputBox_->clearFocus();
}

void ChannelsTab::inputDidEnd()
{
    if (!loadView())
        return;
    model_->sendTypedLine(inputBox_->text().toStdString(), examining());
    inputBox_->clear();
    // The box keeps the focus for the next line; a screen reader keeps its own place.
    if (!QAccessible::isActive()) {
        // Taken back after 100 ms, once the handling of Return is over. The guarded pointer covers
        // a box that is destroyed in the meantime.
        QTimer::singleShot(100, inputBox_, [box = QPointer(inputBox_)] {
            if (box)
                box->setFocus();
        });
    }
}

void ChannelsTab::launchSendTextMenu()
{
    if (!loadView())
        return;
    // A second press on the button closes the open sheet instead of building a new one.
    if (popupQuery_ && popupQuery_->isVisible()) {
        popupQuery_->close();
        return;
    }
    const auto& entries = model_->launchSendTextMenu();
    if (popupQuery_)
        popupQuery_->deleteLater();
    popupQuery_ = new QMenu(this);
    popupQuery_->addSection(QStringLiteral("Send Text Type"));
    // An action carries its position in the model's entries, not its text, so the sheet must show
    // them in the model's order. Entry 0 is "Command".
    for (std::size_t i = 0; i < entries.size(); ++i) {
        popupQuery_->addAction(platform::qt::menuText(fromStd(entries[i])), this,
            [this, index = static_cast<int>(i)] { choosePrefix(index); });
    }
    platform::qt::popUpMenu(
        *popupQuery_, chatPrefix_->mapToGlobal(QPoint(0, chatPrefix_->height())));
}

void ChannelsTab::choosePrefix(int index)
{
    // The sheet holds at most six entries, "Command" and five more, so 0 to 5 are the indexes let
    // through.
    if (!model_ || index < 0 || index >= 6)
        return;
    model_->choosePrefix(static_cast<std::size_t>(index));
    refreshPrompt();
}

void ChannelsTab::rowDoubleClicked(const std::string& chatSelector)
{
    if (!model_)
        return;
    // Both consoles' current selectors go along with the focused one, so the model can remember
    // the pair; the new prefix shows once the prompt is refreshed.
    model_->rowDoubleClicked(
        chatSelector, topConsole_->chatSelector(), bottomConsole_->chatSelector());
    refreshPrompt();
}

void ChannelsTab::placeBoard()
{
    const bool landscape = width() > height();
    const float factor
        = getBoardSizingFactor(settings_ ? settings_->largeObservedBoards() : 1, landscape);
    if (!splitTabSquares_)
        return;
    splitTabSquares_->setGeometry(toQRect(getBoardRectangle(width(), height(), factor)));
    splitTabSquares_->update();
}

// Does nothing while a popup is open or the board is already up. A `fade` of 0 shows the board at
// once, other values fade it in; `hint` is a text to show the first time.
void ChannelsTab::addBoard(int fade, const std::string& hint)
{
    if (!loadView())
        return;
    if ((popupController_ != nullptr && popupController_->isPopupShowing()) || splitBoardShown())
        return;
    // The board is made the first time it is shown, and kept.
    if (!splitTabSquares_ && hooks_.makeSmallBoard)
        splitTabSquares_ = hooks_.makeSmallBoard(this);
    if (!splitTabSquares_)
        return;
    // Counted on showing and on hiding, so a number noted earlier no longer matches once the board
    // has come or gone.
    ++boardAppearance_;
    splitTabSquares_->show();
    splitTabSquares_->raise();
    placeBoard();
    observationBoard_->setText(localizedText("Remove Board"));
    if (fade != 0)
        fadeIn(splitTabSquares_);
    // Whether the hint was shown is asked of the hook if there is one, else of the tab's own flag.
    // An empty hint, as showActionSheet passes, does not use up the one showing.
    const bool shownBefore
        = hooks_.shownAddBoardMessage ? hooks_.shownAddBoardMessage() : ownShownAddBoardMessage_;
    if (!shownBefore && !hint.empty()) {
        if (hooks_.setShownAddBoardMessage)
            hooks_.setShownAddBoardMessage();
        else
            ownShownAddBoardMessage_ = true;
        // The hint goes into the local log as a tell, so it reads like chat in the consoles;
        // nothing is sent to the server.
        chatLog_->addChat(hint, session::chat_type::tell);
        redrawConsoles();
    }
}

void ChannelsTab::removeBoard()
{
    if (!splitBoardShown())
        return;
    splitTabSquares_->hide();
    // Takes off an effect still on the board, such as an unfinished fade, so that the next showing
    // starts without it.
    splitTabSquares_->setGraphicsEffect(nullptr);
    if (observationBoard_ != nullptr)
        observationBoard_->setText(localizedText("Observe Board"));
    ++boardAppearance_;
}

void ChannelsTab::showActionSheet()
{
    if (splitBoardShown())
        removeBoard();
    else
        addBoard(1, {});
}

void ChannelsTab::showBlockDialog(const std::string& name)
{
    // The tab is passed twice, as the dialog's parent and as its listener; the finished command
    // comes back through sendBlockReport.
    launchBlockDialog(name, this, this);
}

void ChannelsTab::showReportDialog(const std::string& name)
{
    launchReportDialog(name, this, this);
}

void ChannelsTab::sendBlockReport(const std::string& command)
{
    if (loadView())
        model_->sendBlockReport(command);
}

void ChannelsTab::addChannelsListAsNeeded()
{
    if (!loadView() || !settings_->useChannelsList())
        return;
    if (!channelsList_) {
        // The remembered channel decides whether the chooser offers "Cancel". The tab bar height
        // is 0 because the tab's page already ends above the bar.
        channelsList_ = new ChannelsList(toQRect(channelsChooserFrame(0, width(), height(), 0)),
            *settings_, !memory_->channelOnChannelsList.empty(), 0, this);
        channelsList_->setListener(this);
        // It stands over the whole tab: what it covers is out of the keyboard's and a reader's
        // reach while it shows.
        platform::qt::ScreenCover::coverSiblings(channelsList_);
    }
    removeBoard();
    channelsList_->show();
    channelsList_->raise();
    // The chooser is all there is to do on the tab until a channel is chosen; a user arrowing
    // along the tab bar moves into it with Tab.
    if (isVisible() && !platform::qt::keyboardOnTabBarOutside(this))
        channelsList_->table()->setFocus();
}

// Serves two purposes: an empty channel just takes the chooser away, while a given one is also
// passed to the model. It works without an open chooser too, which addTournChannel relies on.
void ChannelsTab::removeChannelsList(const std::string& channel)
{
    if (channelsList_) {
        channelsList_->hide();
        // The chooser's own button press is still running; it goes when that has returned.
        channelsList_->deleteLater();
        channelsList_ = nullptr;
    }
    if (channel.empty() || !loadView())
        return;
    model_->chooseChannel(channel);
    refreshPrompt();
}

void ChannelsTab::removeChannelsListCancel()
{
    if (!channelsList_)
        return;
    channelsList_->hide();
    channelsList_->deleteLater();
    channelsList_ = nullptr;
}

void ChannelsTab::addTournChannel(const std::string& channel)
{
    removeChannelsList(channel);
}

void ChannelsTab::setTopChannels()
{
    if (!loadView())
        return;
    if (settings_->useChannelsList()) {
        // The list mode works without a split set, so it is emptied and the consoles redrawn
        // before the chooser opens.
        chatColors_->setSplit_Channels({});
        redrawConsoles();
        addChannelsListAsNeeded();
        return;
    }
    if (topConsoleChooser_ && !topConsoleChooser_->isHidden())
        return;
    auto candidates = topConsoleCandidates(*chatLog_);
    // Must be worked out before the candidates are moved into the chooser two steps on, after
    // which the local list can no longer be relied on.
    auto members = splitMembersAmong(candidates, *chatColors_);
    topConsoleChooser_ = new TopConsoleChooser(this, settings_);
    // The chooser is deleted when closed, so the next press builds a new one with rows taken from
    // the log as it is then.
    topConsoleChooser_->setAttribute(Qt::WA_DeleteOnClose);
    topConsoleChooser_->setChannelsArray(std::move(candidates));
    topConsoleChooser_->setMyChannelsArray(std::move(members));
    topConsoleChooser_->setChatColors(chatColors_);
    topConsoleChooser_->setOnBack([this] {
        redrawConsoles();
        // Gives the keyboard back to the button that opened the chooser, so a keyboard user goes
        // on from the same place.
        customchat_->setFocus(Qt::OtherFocusReason);
    });
    topConsoleChooser_->show();
}

void ChannelsTab::clickedActions()
{
    if (tournInfo_ == nullptr || !loadView())
        return;
    if (actionsMenu_)
        actionsMenu_->deleteLater();
    // Built anew for each press, since the items depend on what the bot has told so far; before
    // its links arrive the menu may hold little more than the leave item.
    actionsMenu_ = new QMenu(this);
    actionsMenu_->addSection(QStringLiteral("Send Text Type"));
    for (const auto& action : tournamentActions(*tournInfo_)) {
        if (!action.command.empty()) {
            // The command is copied into the handler, so a change in the tournament information
            // while the menu is open does not alter what is sent.
            actionsMenu_->addAction(platform::qt::menuText(fromStd(action.title)), this,
                [this, command = action.command] { model_->sendMenuCommand(command); });
            continue;
        }
        actionsMenu_->addAction(
            platform::qt::menuText(fromStd(action.title)), this, [this, link = action.link] {
                const QUrl url(fromStd(link), QUrl::TolerantMode);
                if (!url.isValid())
                    return;
                // A set hook takes the link in place of the system's browser.
                if (hooks_.openLink)
                    hooks_.openLink(url);
                else
                    QDesktopServices::openUrl(url);
            });
    }
    // Has no handler: choosing it just closes the menu.
    actionsMenu_->addAction(localizedText("Cancel"));
    platform::qt::popUpMenu(
        *actionsMenu_, actionsButton_->mapToGlobal(QPoint(0, actionsButton_->height())));
}

} // namespace corvane::console::ui
