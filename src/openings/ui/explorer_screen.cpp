/*
 * Joins the board, the book list, the control bar and three buttons to one shared game state, and
 * lays a note editor, a PGN browser or an analysis panel over or among them. Moves chosen in the
 * list or the panel go through the board, which reports back through callbacks; lineChanged() then
 * brings the other views up to date. Positions come from layout(), worked out from the present
 * size and the control bar state, and layoutPanel() applies them. Opening an overlay closes the
 * other kind, and closed overlays are hidden at once but deleted from the event loop, since their
 * own callbacks may still be running.
 */
#include "openings/ui/explorer_screen.h"

#include "openings/board_pgn_record.h"
#include "openings/explorer_board_accessibility.h"
#include "openings/ui/book_list_view.h"
#include "openings/ui/button_titles.h"
#include "openings/ui/control_bar_view.h"
#include "openings/ui/explorer_board_view.h"
#include "openings/ui/note_editor.h"
#include "openings/ui/pgn_browser_view.h"
#include "platform/pgn_date.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/screen_cover.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    // Fractions are cut off, not rounded: a width of 99.8 becomes 99.
    QRect toQRect(const platform::ViewRect& r)
    {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height));
    }

} // namespace

// Members are built in the order the header declares them, so game_ and controlBarState_ must stay
// declared before the views that are given them here.
ExplorerScreen::ExplorerScreen(const ExplorerServices& services, std::function<void()> close,
    bool showPgnBrowser, bool isPlaying, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , game_(services.game)
    , controlBarState_(services.databases)
    , close_(std::move(close))
    , isPlaying_(isPlaying)
    , board_(
          new ExplorerBoardView(game_, services.settings, services.images, services.sounds, this))
    , bookList_(new BookListView(game_, services.settings, this))
    , controlBarView_(new ControlBarView(controlBarState_, this))
    , actionButton_(makeLargeButton(localizedText("Actions"), this))
    , showToolbarButton_(makeLargeButton(localizedText("Show Control Bar"), this))
    , dazBoardButton_(makeLargeButton(localizedText("DAZ Board"), this))
{
    setAccessibleName(localizedText("Opening Explorer"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    board_->setIsPlaying(isPlaying);
    board_->setOnLineChanged([this] { lineChanged(); });
    board_->setOnAnalysisChanged(
        [this](AnalysisChange change, const std::optional<rules::Move>& move) {
            tellAnalysis(change, move);
        });
    // Without a panel factory the board gets no handler, so a press could do nothing and the
    // button stays hidden.
    if (services_.analysisPanel)
        board_->setOnAnalyze([this] { showHideAnalysisView(); });
    bookList_->setIsPlaying(isPlaying);
    // The list does not play the move itself: going through the board gives it the same sound and
    // callbacks as a move made there.
    bookList_->setOnMoveChosen([this](const rules::Move& move) { board_->sendMove(move); });
    // The key and text are read at the click, and the editor keeps the key, so Done stores the
    // note for the position it was opened on.
    controlBarView_->setOnNoteClicked([this] {
        showNoteView(controlBarState_.noteHashKey(), controlBarState_.theNote(), false);
    });
    controlBarView_->hide();

    connect(actionButton_, &QPushButton::clicked, this, [this] { showActions(); });
    connect(showToolbarButton_, &QPushButton::clicked, this, [this] { showHideToolbar(); });
    connect(dazBoardButton_, &QPushButton::clicked, this, [this] {
        if (close_)
            close_();
    });

    showLoadedNames();
    controlBarState_.follow(game_);
    controlBarView_->refresh();
    describeShownPosition();
    // showHideToolbar() flips the state, so it is set to false first to make the flip end at true.
    // A state left at true by an earlier screen would otherwise flip to false, and that would be
    // saved to the settings.
    if (services_.settings.showControlBar()) {
        game_.setToolbarShowing(false);
        showHideToolbar();
    } else {
        game_.setToolbarShowing(false);
    }
    layoutPanel();
    // The keyboard starts on the board.
    board_->setFocus(Qt::OtherFocusReason);
    // Follows the board's setFocus() because the browser takes the focus for itself.
    if (showPgnBrowser || isPlaying)
        displayPgnView(isPlaying);
    // A damaged database found at start-up is told once, over the first explorer.
    if (const std::string notice = services_.databases.takeNotice(); !notice.empty())
        QTimer::singleShot(0, this, [this, notice] {
            // Runs from the event loop, after the constructor has returned; with the screen as its
            // context, the call is dropped if the screen is destroyed first.
            platform::qt::showAlert(
                this, localizedText("Openings Databases"), QString::fromStdString(notice));
        });
}

ExplorerScreen::~ExplorerScreen() = default;

ExplorerScreenLayout ExplorerScreen::layout() const
{
    // Worked out afresh at each call, so an overlay opened later gets the same rectangles that
    // layoutPanel() would give it.
    ExplorerScreenSpace space;
    space.width = width();
    space.height = height();
    space.toolbarShowing = game_.toolbarShowing();
    return layOutExplorerScreen(space);
}

void ExplorerScreen::layoutPanel()
{
    const ExplorerScreenLayout where = layout();
    board_->setShape(where.portrait, where.columnWidth);
    board_->setGeometry(toQRect(where.board));
    bookList_->setGeometry(toQRect(where.list));
    if (analysisView_)
        analysisView_->setGeometry(toQRect(where.list));
    // The bar and the overlays below are placed from the same layout value, so the parts agree
    // even though toolbarShowing() changes between calls.
    controlBarView_->setGeometry(toQRect(where.toolbar));
    actionButton_->setGeometry(toQRect(where.actionsButton));
    showToolbarButton_->setGeometry(toQRect(where.toolbarButton));
    dazBoardButton_->setGeometry(toQRect(where.dazBoardButton));
    fitTitles({ actionButton_, showToolbarButton_, dazBoardButton_ });
    if (noteView_)
        noteView_->setGeometry(toQRect(where.noteEditor));
    if (pgnView_)
        pgnView_->setGeometry(toQRect(where.pgnBrowser));
    board_->setBoardBackgroundColor();
    board_->redraw();
    controlBarView_->refresh();
    orderTabStops();
}

void ExplorerScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void ExplorerScreen::panelAppeared()
{
    board_->setBoardBackgroundColor();
    board_->redraw();
}

void ExplorerScreen::panelDisappeared()
{
    // Analysis stops whenever the screen is not on view.
    dismissAnalysisView();
}

void ExplorerScreen::lineChanged()
{
    // Also called directly by resetBoard() and loadPgnGameScratch(), which change the game without
    // a board move. controlBarState_ must follow the game before its view is refreshed and before
    // describeShownPosition() reads the last move from it.
    bookList_->reload();
    controlBarState_.follow(game_);
    controlBarView_->refresh();
    board_->redraw();
    describeShownPosition();
}

void ExplorerScreen::describeShownPosition()
{
    // The board's description is the move that led to the position on view, said as it changes;
    // at the start of the line there is none, so an earlier move is never read for it.
    if (game_.lastMove().empty() || controlBarState_.lastMove().empty())
        board_->clearAnnouncement();
    else
        board_->announce(spokenMove(controlBarState_.lastMove()));
}

void ExplorerScreen::showLoadedNames()
{
    // resetBoard() leaves the loaded file as it was, so the game state's entry index, not the
    // file's contents, decides whether there are names to show.
    const PgnFile& loaded = services_.pgnFiles->loaded;
    if (game_.pgnEntry() >= 0)
        board_->setNames(loaded.whiteName(), loaded.blackName());
    else
        board_->setNames({}, {});
}

void ExplorerScreen::closeOverlays()
{
    board_->dismissPromotion();
    removePgnViewCancel();
    hitCancelNote();
}

// The Actions menu.

std::vector<QString> ExplorerScreen::actionTitles() const
{
    // showActions() pairs these titles with its actions by index, so both lists must keep the same
    // order. The optional title stays last: without a PGN game five titles meet six actions and
    // the sixth goes unused, while an optional title further up would shift the pairs after it.
    std::vector<QString> titles { QStringLiteral("Flip"), QStringLiteral("Load Pgn"),
        QStringLiteral("Reset Board"), QStringLiteral("Save Board to PGN"),
        QStringLiteral("About Save Board") };
    if (game_.pgnEntry() != -1)
        titles.push_back(QStringLiteral("Show Game Data"));
    return titles;
}

void ExplorerScreen::showActions()
{
    closeOverlays();
    if (actionsMenu_)
        actionsMenu_->close();
    auto* menu = new QMenu(localizedText("Actions"), this);
    // Closing deletes the menu, which also clears the QPointer actionsMenu_, so the check above
    // does not meet a menu that is gone.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(localizedText("Actions"));
    const std::vector<std::function<void()>> actions { [this] { flip(); },
        [this] { displayPgnView(false); }, [this] { resetBoard(); }, [this] { saveBoardToPgn(); },
        [this] { displayAboutSaveBoard(); }, [this] { displayGameData(); } };
    const std::vector<QString> titles = actionTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i < actions.size())
            menu->addAction(titles[i], this, actions[i]);
        else
            menu->addAction(titles[i]);
    }
    actionsMenu_ = menu;
    // The point is the button's lower left corner in screen coordinates, also when a right-click
    // elsewhere asked for the menu.
    platform::qt::popUpMenu(*menu, actionButton_->mapToGlobal(QPoint(0, actionButton_->height())));
}

void ExplorerScreen::contextMenuEvent(QContextMenuEvent* event)
{
    // A context menu event that a child ignores climbs to its parents and arrives here; accepting
    // it ends the climb.
    event->accept();
    showActions();
}

void ExplorerScreen::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the menu of what has the focus as a right-click there would: a deletable
    // row's menu, else the Actions menu. (The platform turns the Menu key into that event itself.)
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The focus may be nowhere or in another window, and then the screen itself is the target.
        // If the screen has the focus, isAncestorOf() is false for it too, with the same result.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || !isAncestorOf(target))
            target = this;
        const QPoint at = target->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        // Delivered before sendEvent() returns, so an event on the stack is enough. If the target
        // ignores it, it climbs to contextMenuEvent() above.
        QApplication::sendEvent(target, &menuEvent);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExplorerScreen::flip()
{
    // The line stays the same and just the side of view changes, so the list and the control bar
    // need no refresh.
    game_.setUserFlip(!game_.userFlip());
    board_->redraw();
    platform::qt::notifyElementsChanged(board_);
}

void ExplorerScreen::resetBoard()
{
    // An open promotion picker belongs to a move on the old line, so it goes before the game is
    // reset, and a running analysis is stopped before its position disappears.
    board_->dismissPromotion();
    tellAnalysis(AnalysisChange::Stop, {});
    game_.reset();
    board_->setNames({}, {});
    lineChanged();
}

void ExplorerScreen::saveBoardToPgn()
{
    std::string failure;
    // The namespace is needed: inside this method the plain name would find the member function,
    // which takes no arguments.
    const BoardSave saved = openings::saveBoardToPgn(
        game_, services_.folders.documents, platform::todayPgnDate(), &failure);
    if (saved == BoardSave::Failed)
        platform::qt::showAlert(this, localizedText("Save Board to PGN"),
            localizedText("The line could not be saved to openings-user-games.pgn.") + "\n\n"
                + QString::fromStdString(failure));
}

void ExplorerScreen::displayAboutSaveBoard()
{
    // showNoteView() leaves an open editor in place and drops the new text, so the old one must be
    // closed first. The key given below has no use, as a read-only editor has no Done button to
    // hand it back.
    hitCancelNote();
    showNoteView("key", aboutSaveBoardText(), true);
}

void ExplorerScreen::displayGameData()
{
    hitCancelNote();
    if (game_.pgnEntry() < 0)
        return;
    // The loaded file holds the chosen game alone, so its index is 0 whatever its place in the
    // browsed file was.
    showNoteView("key", services_.pgnFiles->loaded.gameText(0), true);
}

// The control bar.

void ExplorerScreen::showHideToolbar()
{
    removePgnViewCancel();
    const bool showing = !game_.toolbarShowing();
    // The editor goes first, so that the bar it covered is shown or hidden as asked.
    if (!showing)
        hitCancelNote();
    // Set before layoutPanel() below, because layout() reads this state to divide the space. The
    // saved setting is what the constructor reads to open the next screen the same way.
    game_.setToolbarShowing(showing);
    services_.settings.setShowControlBar(showing);
    services_.storage.saveAllSettings();
    controlBarView_->setVisible(showing);
    showToolbarButton_->setText(localizedText(showing ? "Hide Control Bar" : "Show Control Bar"));
    layoutPanel();
}

// The note editor.

void ExplorerScreen::showNoteView(const std::string& key, const std::string& text, bool readOnly)
{
    removePgnViewCancel();
    // A second request keeps the open editor with whatever has been typed in it.
    if (noteView_)
        return;
    board_->dismissPromotion();
    auto* editor = new NoteEditor(key, text, readOnly, this);
    editor->setOnDone([this](const std::string& noteKey, const std::string& note) {
        hitDoneNote(noteKey, note);
    });
    editor->setOnCancel([this] { hitCancelNote(); });
    noteView_ = editor;
    platform::qt::ScreenCover::coverSiblings(editor);
    editor->setGeometry(toQRect(layout().noteEditor));
    editor->show();
    editor->raise();
    if (readOnly)
        editor->cancelButton()->setFocus(Qt::OtherFocusReason);
    else
        editor->textView()->setFocus(Qt::OtherFocusReason);
}

void ExplorerScreen::hitDoneNote(const std::string& key, const std::string& text)
{
    // `key` refers to the string inside the editor that is calling. deleteLater() keeps that
    // editor alive until the event loop runs again, so the key is still valid for storeNote(); a
    // direct delete here would leave it dangling.
    if (noteView_) {
        noteView_->hide();
        noteView_->deleteLater();
        noteView_ = nullptr;
    }
    controlBarState_.storeNote(key, text);
    controlBarView_->refresh();
    board_->setFocus(Qt::OtherFocusReason);
    if (!controlBarState_.storeFailure().empty())
        platform::qt::showAlert(this, localizedText("Note not stored"),
            QString::fromStdString(controlBarState_.storeFailure()));
}

void ExplorerScreen::hitCancelNote()
{
    if (!noteView_)
        return;
    // Asked before hide(), which moves the focus away. The board takes the focus just when the
    // editor had it, so closing an editor from elsewhere does not pull the focus from another
    // part.
    const bool hadFocus = noteView_->isAncestorOf(focusWidget());
    noteView_->hide();
    noteView_->deleteLater();
    noteView_ = nullptr;
    if (hadFocus)
        board_->setFocus(Qt::OtherFocusReason);
}

// The PGN browser.

void ExplorerScreen::displayPgnView(bool prompt)
{
    // Unlike the note editor, an open browser is replaced, so the new one starts with the `prompt`
    // asked for now.
    removePgnViewCancel();
    board_->dismissPromotion();
    hitCancelNote();
    auto* browser = new PgnBrowserView(
        services_.folders, services_.pgnFiles->browsed, services_.pgnCache, prompt, this);
    browser->setOnClose([this] { removePgnViewCancel(); });
    browser->setOnGameChosen([this](int index) { loadPgnGameScratch(index); });
    pgnView_ = browser;
    platform::qt::ScreenCover::coverSiblings(browser);
    browser->setGeometry(toQRect(layout().pgnBrowser));
    browser->show();
    browser->raise();
    // Has to come after show(), since isVisible() is false for a child of a hidden widget.
    if (browser->table()->isVisible())
        browser->table()->setFocus(Qt::OtherFocusReason);
    else
        browser->cancelButton()->setFocus(Qt::OtherFocusReason);
}

void ExplorerScreen::openPgnFile(const std::filesystem::path& file)
{
    // Replaces a browser the constructor may have opened on its playing prompt, and leaves
    // pgnView_ set for the next line.
    displayPgnView(false);
    pgnView_->openFile(file);
}

void ExplorerScreen::removePgnViewCancel()
{
    if (!pgnView_)
        return;
    const bool hadFocus = pgnView_->isAncestorOf(focusWidget());
    // The browser may be the caller; it goes once its own event is over.
    pgnView_->hide();
    pgnView_->deleteLater();
    pgnView_ = nullptr;
    if (hadFocus)
        board_->setFocus(Qt::OtherFocusReason);
}

void ExplorerScreen::loadPgnGameScratch(int index)
{
    removePgnViewCancel();
    board_->dismissPromotion();
    PgnFile& browsed = services_.pgnFiles->browsed;
    PgnFile& loaded = services_.pgnFiles->loaded;
    // With three games, 0 to 2 pass. For 3 or -1 the browser is closed already, but the line, the
    // loaded game and a running analysis stay as they were.
    if (index < 0 || static_cast<std::size_t>(index) >= browsed.gameCount())
        return;
    tellAnalysis(AnalysisChange::Stop, {});
    // The game is kept alone, so that later browsing of other files leaves it as it is.
    loaded.gameList() = { browsed.gameList()[static_cast<std::size_t>(index)] };
    game_.loadPgnGame(loaded, 0);
    // Reads the entry index, so it follows loadPgnGame(), and it precedes the redraw in
    // lineChanged() so that the new names are drawn.
    showLoadedNames();
    lineChanged();
}

// The analysis panel.

void ExplorerScreen::showHideAnalysisView()
{
    if (analysisView_) {
        dismissAnalysisView();
        return;
    }
    if (isPlaying_ || !services_.analysisPanel)
        return;
    // The panel gets functions rather than values: it reads the position on view at the time it
    // asks, and its moves take the same way through the board as the list's.
    QWidget* panel = services_.analysisPanel(
        this, [this] { return explorerFen(game_.position(), game_.plyOnView()); },
        [this](const rules::Move& move) { board_->sendMove(move); });
    if (!panel)
        return;
    // Set after the null check, so a factory that makes no panel leaves the list showing; set
    // before orderTabStops(), which looks here to choose between panel and list.
    analysisView_ = panel;
    bookList_->hide();
    panel->setGeometry(toQRect(layout().list));
    panel->show();
    orderTabStops();
    board_->analyzeButton()->setText(localizedText("Move Table"));
    fitTitle(board_->analyzeButton());
    // The overlays stay above the panel.
    if (pgnView_)
        pgnView_->raise();
    if (noteView_)
        noteView_->raise();
    board_->redraw();
}

void ExplorerScreen::dismissAnalysisView()
{
    if (!analysisView_)
        return;
    analysisView_->hide();
    analysisView_->deleteLater();
    // Cleared by hand because the QPointer would clear itself only at the later deletion, and
    // until then tellAnalysis() and orderTabStops() would still use the hidden panel.
    analysisView_ = nullptr;
    bookList_->setGeometry(toQRect(layout().list));
    bookList_->show();
    orderTabStops();
    board_->analyzeButton()->setText(localizedText("Analyze"));
    fitTitle(board_->analyzeButton());
    board_->redraw();
}

void ExplorerScreen::tellAnalysis(AnalysisChange change, const std::optional<rules::Move>& move)
{
    // The receiver sees a plain number, so the values of AnalysisChange must keep to the modes
    // listed in ExplorerServices. Changes made while no panel is open are not lost to a later one,
    // which reads the position itself.
    if (analysisView_ && services_.analysisLineChanged)
        services_.analysisLineChanged(analysisView_, static_cast<int>(change), move);
}

// The factory.

ExplorerScreen* makeExplorerScreen(const ExplorerServices& services, QWidget* parent,
    std::function<void()> close, bool pgnBrowser, bool isPlaying,
    const std::filesystem::path& pgnFile)
{
    // With a file given, the constructor is not asked for the browser, since openPgnFile() below
    // opens one.
    auto* screen = new ExplorerScreen(
        services, std::move(close), pgnBrowser && pgnFile.empty(), isPlaying, parent);
    if (!pgnFile.empty())
        screen->openPgnFile(pgnFile);
    return screen;
}

void ExplorerScreen::orderTabStops()
{
    // Must run after the parts have their geometry, as the stops behind the Analyze button are
    // ordered by place, and again whenever the panel and the list change places.
    setTabOrder(board_, board_->analyzeButton());
    QWidget* panel = analysisView_.data();
    QWidget* list = panel != nullptr ? panel : bookList_;
    QWidget* listFocus = panel != nullptr ? panel : bookList_->table();
    platform::qt::orderTabStopsByPlace(board_->analyzeButton(),
        { { controlBarView_, { controlBarView_, controlBarView_->noteButton() } },
            { dazBoardButton_, { dazBoardButton_ } },
            { showToolbarButton_, { showToolbarButton_ } }, { actionButton_, { actionButton_ } },
            { list, { listFocus } } });
}

} // namespace corvane::openings::ui
