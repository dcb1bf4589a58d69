/*
 * Draws the state held by browser_ and turns clicks and keys into calls on it. Nearly every
 * handler follows one path: change browser_, then call showState, which refills the list or page,
 * sets which buttons show and lays everything out again. Handlers that swap one list for another
 * also clear the current row first, so that the new list opens at its top. Closing and choosing a
 * game leave through callbacks that may end the view's life, so those calls come last in their
 * handlers.
 */
#include "openings/ui/pgn_browser_view.h"

#include "openings/ui/overlay_focus.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "platform/system_log.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextBrowser>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    // The buttons start at 1 and are 44 high, so the content begins one pixel below them.
    constexpr int kTop = 46;
    // Tall enough for the two lines that paintGame stacks; file rows get 48.
    constexpr int kGameRowHeight = 65;

    // Gives the full path of the mail program, or an empty string when it is not found. The
    // command is built with an empty path because only its program name is wanted here.
    QString mailProgram()
    {
        return QStandardPaths::findExecutable(QString::fromStdString(mailGamesCommand({}).program));
    }

    // A file row, or a game row with its event and date, when it has them, under the players;
    // while editing, a "Delete" box at the right end of a row that can be deleted.
    class PgnRowDelegate : public QStyledItemDelegate {
    public:
        // gameRows is asked at each paint instead of being stored as a flag, so one delegate
        // serves both lists as the browser changes mode.
        PgnRowDelegate(RowList* list, std::function<bool()> gameRows)
            : QStyledItemDelegate(list)
            , list_(list)
            , gameRows_(std::move(gameRows))
        {
        }

        void paint(QPainter* painter, const QStyleOptionViewItem& option,
            const QModelIndex& index) const override
        {
            if (gameRows_()) {
                paintGame(painter, option, index, index.data(RowList::detailRole).toString());
            } else {
                QStyledItemDelegate::paint(painter, option, index);
            }
            // Drawn after the row so that it covers any text beneath it. RowList tests mouse
            // clicks against the same deleteBox rectangle, so the drawn box and the clickable one
            // stay together.
            if (list_->editing() && list_->rowDeletable(index.row())) {
                const QRect box = RowList::deleteBox(option.rect);
                painter->fillRect(box, QColor(220, 40, 40));
                painter->setPen(Qt::white);
                painter->drawText(box, Qt::AlignCenter, localizedText("Delete"));
            }
        }

    private:
        // The players and result over the event and date, the two lines together in the middle
        // of the row and a rule under it, so each row's lines read as one.
        void paintGame(QPainter* painter, const QStyleOptionViewItem& option,
            const QModelIndex& index, const QString& detail) const
        {
            QStyleOptionViewItem row = option;
            initStyleOption(&row, index);
            // initStyleOption has just filled in the title. Clearing it makes the style draw only
            // the background and selection; otherwise the title would appear a second time under
            // the lines drawn below.
            row.text.clear();
            const QWidget* view = option.widget;
            QStyle* style = view ? view->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
            painter->save();
            QFont title = option.font;
            title.setPixelSize(20);
            QFont small = option.font;
            small.setPixelSize(14);
            const int titleHeight = QFontMetrics(title).height();
            const int detailHeight = detail.isEmpty() ? 0 : QFontMetrics(small).height();
            const int gap = detail.isEmpty() ? 0 : 2;
            const QRect text = option.rect.adjusted(12, 0, -12, 0);
            // Centres the lines as one block. With a row 65 high, a title of 24, a gap of 2 and a
            // detail of 17, the top offset is (65 - 24 - 2 - 17) / 2 = 11; without a detail it is
            // (65 - 24) / 2 = 20, so the title stands alone in the middle.
            const int top = text.top() + (text.height() - titleHeight - gap - detailHeight) / 2;
            painter->setPen(option.palette.color(option.state & QStyle::State_Selected
                    ? QPalette::HighlightedText
                    : QPalette::Text));
            painter->setFont(title);
            painter->drawText(QRect(text.left(), top, text.width(), titleHeight),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(title).elidedText(
                    index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
            painter->setFont(small);
            painter->drawText(
                QRect(text.left(), top + titleHeight + gap, text.width(), detailHeight),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(small).elidedText(detail, Qt::ElideRight, text.width()));
            painter->setPen(option.palette.color(QPalette::Mid));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }

        RowList* list_;
        std::function<bool()> gameRows_;
    };

} // namespace

// Creates the child widgets before anything else, since the closing showState call touches all of
// them. The callbacks capture this, and the widgets that hold them are children of the view.
PgnBrowserView::PgnBrowserView(
    platform::Folders folders, PgnFile& file, PgnFileCache& cache, bool prompt, QWidget* parent)
    : QWidget(parent)
    , browser_(std::move(folders), file, cache, prompt)
    , cancelButton_(new QPushButton(localizedText("Cancel"), this))
    , getButton_(new QPushButton(localizedText("Get PGN"), this))
    , editButton_(new QPushButton(localizedText("Edit"), this))
    , mailButton_(new QPushButton(localizedText("Mail Games"), this))
    , table_(new RowList(this))
    , page_(new QTextBrowser(this))
    , note_(new QLabel(this))
{
    setAccessibleName(localizedText("PGN files"));
    setAutoFillBackground(true);
    table_->setItemDelegate(new PgnRowDelegate(
        table_, [this] { return browser_.mode() == PgnBrowser::Mode::GameList; }));
    table_->setAccessibleName(localizedText("PGN files"));
    page_->setAccessibleName(localizedText("Information"));
    // A click on a link neither replaces the page shown nor opens anything outside.
    page_->setOpenLinks(false);
    note_->setWordWrap(true);
    // The caption names the list for screen readers too.
    note_->setBuddy(table_);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, [this] { clickedCancelButton(); });
    connect(getButton_, &QPushButton::clicked, this, [this] { clickedGetButton(); });
    connect(editButton_, &QPushButton::clicked, this, [this] { clickedEditButton(); });
    connect(mailButton_, &QPushButton::clicked, this, [this] { mailGames(); });
    // Without a mail program the button can do nothing.
    mailButton_->setEnabled(!mailProgram().isEmpty());
    table_->setOnActivate([this](int row) { rowChosen(row); });
    // The list asks browser_ about each row when it needs to know, so what can be deleted follows
    // the current mode without being set again.
    table_->setDeletion([this](int row) { return browser_.rowDeletable(row); },
        [this](int row) { deleteRow(row); });
    showState();
}

// Rebuilds everything visible from browser_ and must run after each change to it. It keeps no copy
// of the state, so calling it again without a change is harmless.
void PgnBrowserView::showState()
{
    const bool list = browser_.mode() != PgnBrowser::Mode::Information;
    const bool games = browser_.mode() == PgnBrowser::Mode::GameList;
    std::vector<RowList::Row> rows;
    for (int row = 0; row < browser_.rowCount(); ++row)
        rows.push_back(
            { browser_.rowTitle(row), browser_.rowDetail(row), browser_.rowSpoken(row) });
    // setRows restores the current row by number. That suits a refresh of the same list, but a
    // caller that switches lists has to clear the current index beforehand.
    table_->setRows(rows, games ? kGameRowHeight : 48);
    table_->setAccessibleName(localizedText(games ? "Games" : "PGN files"));
    const QString note = QString::fromStdString(browser_.caption());
    note_->setText(note);
    note_->setVisible(list && !note.isEmpty());
    table_->setAccessibleDescription(note);
    if (!list)
        page_->setHtml(QString::fromStdString(pgnBrowserPageHtml(browser_.page())));
    table_->setVisible(list);
    page_->setVisible(!list);
    cancelButton_->setText(localizedText(browser_.cancelGoesBack() ? "Back" : "Cancel"));
    getButton_->setVisible(browser_.showsGetButton());
    editButton_->setVisible(browser_.showsEditButton());
    // Editing ends as soon as the Edit button is not offered, so no "Delete" boxes linger over
    // another list. This comes before the button's text is chosen from the editing state.
    if (!browser_.showsEditButton())
        table_->setEditing(false);
    editButton_->setText(localizedText(table_->editing() ? "Done" : "Edit"));
    mailButton_->setVisible(browser_.showsMailButton());
    // Has to follow the setVisible calls, because the caption takes up height only when it is
    // shown.
    layOut();
    // Only a list without a current row is sent to its first one; a refresh leaves the user's
    // place alone.
    if (list && table_->rowCount() > 0 && !table_->currentIndex().isValid())
        table_->setCurrentIndex(table_->model()->index(0, 0));
}

void PgnBrowserView::layOut()
{
    const int w = width();
    cancelButton_->setGeometry(0, 1, 112, 44);
    getButton_->setGeometry(w / 2 - 56, 1, 112, 44);
    editButton_->setGeometry(w - 150, 1, 142, 44);
    // Shares its rectangle with the Edit button, so a state that showed both would draw one over
    // the other.
    mailButton_->setGeometry(w - 150, 1, 142, 44);
    // The caption, when there is one, stands between the buttons and the list.
    constexpr int kMargin = 8;
    // isVisibleTo asks whether the caption would show once the view does, so the result is right
    // even in the constructor, before the view is on screen. A caption 20 high gives 28 here: it
    // stands at 46 and the list starts at 74. Without one the list starts at 46.
    const int noteHeight
        = note_->isVisibleTo(this) ? note_->heightForWidth(w - 2 * kMargin) + kMargin : 0;
    note_->setGeometry(kMargin, kTop, w - 2 * kMargin, std::max(0, noteHeight - kMargin));
    const QRect list(0, kTop + noteHeight, w, height() - kTop - noteHeight);
    table_->setGeometry(list);
    page_->setGeometry(QRect(0, kTop, w, height() - kTop));
}

void PgnBrowserView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Qt calls this for Tab and Shift+Tab. The helper always returns true, so the search for a next
// control never moves on to the parent's widgets.
bool PgnBrowserView::focusNextPrevChild(bool next)
{
    return focusNextInOverlay(this, next);
}

// Keys that the focused child leaves unhandled arrive here, so Escape works from the list and the
// buttons alike.
void PgnBrowserView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedCancelButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PgnBrowserView::openFile(const std::filesystem::path& path)
{
    table_->setEditing(false);
    browser_.openFile(path);
    // Cleared before showState so that the row number from the previous list is not carried over
    // to the games of this file.
    table_->setCurrentIndex({});
    showState();
    table_->setFocus(Qt::OtherFocusReason);
}

void PgnBrowserView::rowChosen(int row)
{
    switch (browser_.mode()) {
    case PgnBrowser::Mode::FileList:
        // RowList still activates a row from the keyboard while editing, so opening a file has to
        // be stopped here as well. When openRow returns false, the list and its current row stay
        // as they are.
        if (table_->editing() || !browser_.openRow(row))
            return;
        table_->setCurrentIndex({});
        showState();
        table_->setFocus(Qt::OtherFocusReason);
        return;
    case PgnBrowser::Mode::GameList:
        // Asked before the owner hears of the choice, so a refused game leads to an alert and the
        // browser stays open.
        if (const GameRefusal refusal = browser_.refusal(row); !refusal.empty()) {
            platform::qt::showAlert(this, QString::fromStdString(refusal.title),
                QString::fromStdString(refusal.sentence));
            return;
        }
        if (chosen_) {
            // The owner closes the browser as it loads the game.
            auto chosen = chosen_;
            // The local copy keeps the callable alive if the owner destroys this view or replaces
            // chosen_ during the call. Nothing after the call may use a member.
            chosen(row);
        }
        return;
    case PgnBrowser::Mode::Information:
        return;
    }
}

void PgnBrowserView::deleteRow(int row)
{
    if (!browser_.deleteRow(row))
        return;
    // The current index is not cleared here: if row 2 of five was current and is deleted, row 2 of
    // the remaining four becomes current, which is the file that followed it.
    showState();
}

// Steps back inside the browser first. Only when back() returns false is there nothing to return
// to, and the owner is then asked to close.
void PgnBrowserView::clickedCancelButton()
{
    if (browser_.back()) {
        table_->setCurrentIndex({});
        showState();
        table_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (close_) {
        // Copied for the same reason as in rowChosen: closing may destroy the view along with
        // close_.
        auto close = close_;
        close();
    }
}

void PgnBrowserView::clickedEditButton()
{
    // The rows themselves do not change, so a repaint by setEditing and a new button text are
    // enough without showState.
    table_->setEditing(!table_->editing());
    editButton_->setText(localizedText(table_->editing() ? "Done" : "Edit"));
}

void PgnBrowserView::clickedGetButton()
{
    const std::string failure = browser_.installSamples();
    // Runs on failure too, and before the alert, so the list behind the alert already shows the
    // present state and has the focus.
    showState();
    table_->setFocus(Qt::OtherFocusReason);
    if (!failure.empty())
        platform::qt::showAlert(this, localizedText("Get PGN"), QString::fromStdString(failure));
}

void PgnBrowserView::mailGames()
{
    // Looked up again at each call, since the button's enabled state was settled once in the
    // constructor and the program may have gone since.
    const QString program = mailProgram();
    const std::filesystem::path& path = browser_.currentPath();
    // An empty path is not readable either, so a call with no file chosen ends here quietly.
    if (program.isEmpty() || !QFileInfo(QString::fromStdString(path.string())).isReadable())
        return;
    const MailCommand command = mailGamesCommand(path);
    QStringList arguments;
    for (const std::string& argument : command.arguments)
        arguments << QString::fromStdString(argument);
    // An argument list and no shell: file names come from imports.
    if (!QProcess::startDetached(program, arguments))
        platform::systemLog("Mail sent failure: cannot start " + program.toStdString());
}

} // namespace corvane::openings::ui
