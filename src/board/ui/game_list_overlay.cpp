#include "board/ui/game_list_overlay.h"

#include "board/game_list_choice.h"
#include "board/ui/checked_send.h"
#include "platform/qt/item_view_accessible.h"
#include "platform/qt/list_note.h"
#include "platform/qt/localized_text.h"
#include "text/visible_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;

    constexpr int kTopBand = 46;

    // A row as a reader hears it: its text; a game row or a "View …" row presses as a click
    // does, a header or progress row is read only.
    class GameListRowAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

        QAccessible::State state() const override
        {
            QAccessible::State state = ItemViewRowAccessible::state();
            state.readOnly = !choosable();
            return state;
        }
        QStringList actionNames() const override
        {
            return choosable() ? ItemViewRowAccessible::actionNames() : QStringList();
        }
        void doAction(const QString& action) override
        {
            if (choosable())
                ItemViewRowAccessible::doAction(action);
        }

    protected:
        void pressed() override { table()->activateRow(row()); }

    private:
        GameListTable* table() const { return static_cast<GameListTable*>(view()); }
        bool choosable() const { return isValid() && table()->rowChoosable(row()); }
    };

    class GameListAccessible : public platform::qt::ItemViewAccessible {
    public:
        using ItemViewAccessible::ItemViewAccessible;

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new GameListRowAccessible(view(), index);
        }
    };

} // namespace

GameListTable::GameListTable(GameListModel& model, QWidget* parent)
    : QListView(parent)
    , model_(model)
{
    platform::qt::installAccessibility<GameListTable, GameListAccessible>();
    setModel(&model_);
    // Every row has the same height, so laying out a long list reads no row's text.
    setUniformItemSizes(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAccessibleName(localizedText("Games"));
    // After the click's own handling, as a chosen row may replace every row of the list.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        QMetaObject::invokeMethod(
            this, [this, row = index.row()] { activateRow(row); }, Qt::QueuedConnection);
    });
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] {
        status_.clear();
        updateNote();
    });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &GameListTable::updateNote);
    connect(&model_, &QAbstractItemModel::modelReset, this, &GameListTable::updateNote);
    updateNote();
}

void GameListTable::setStatus(const QString& status)
{
    status_ = status;
    updateNote();
}

void GameListTable::updateNote()
{
    // A list asked for says so until it comes; one the server left empty says that.
    QString note;
    if (count() == 0)
        note = status_.isEmpty() ? localizedText("No games are listed.") : status_;
    platform::qt::setListNote(*this, note);
}

GameListTable::~GameListTable()
{
    // The list may empty its rows as it goes; the note has nobody to show to by then. The model
    // may already be gone (the overlay's member goes before its child widgets).
    if (QAbstractItemModel* rows = model())
        rows->disconnect(this);
}

void GameListTable::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    platform::qt::paintListNote(*this);
}

QString GameListTable::rowText(int row) const
{
    return model_.index(row, 0).data().toString();
}

void GameListTable::activateRow(int row)
{
    if (activate_ && row >= 0 && row < count())
        activate_(row);
}

void GameListTable::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateRow(currentRow());
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void GameListTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // Screen readers follow the keyboard from row to row.
    if (hasFocus() && current.isValid())
        platform::qt::notifyChildFocused(this, current.row());
}

GameListOverlay::GameListOverlay(
    session::GameList& list, protocol::CommandSender& sender, QWidget* parent)
    : QFrame(parent)
    , list_(list)
    , sender_(sender)
    , model_(list)
    , table_(new GameListTable(model_, this))
    , cancel_(new QPushButton(localizedText("Cancel"), this))
    , titleLabel_(new QLabel(localizedText("Games"), this))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAccessibleName(localizedText("Games"));
    cancel_->setAutoDefault(true);
    connect(cancel_, &QPushButton::pressed, this, &GameListOverlay::clickedCancelButton);
    table_->setOnActivate([this](int row) { rowActivated(row); });
    setFocusProxy(table_);
    // The keyboard starts on the first row, and stays on a row as others arrive.
    connect(&model_, &GameListModel::modelReset, table_, [this] { table_->setCurrentRow(0); });
    connect(&model_, &GameListModel::rowsInserted, table_, [this] {
        if (table_->currentRow() < 0)
            table_->setCurrentRow(0);
    });
    table_->setCurrentRow(0);
}

bool GameListOverlay::sendToDAZ(const std::string& line)
{
    if (sender_.send(line))
        return true;
    showNetworkAlert(this);
    return false;
}

bool GameListOverlay::requestList(const std::string& line, const std::string& trying)
{
    list_.resetGameLists();
    table_->setStatus(QString::fromStdString(text::oneLineText(trying)));
    return sendToDAZ(line);
}

void GameListOverlay::clickedCancelButton()
{
    if (close_)
        close_();
}

void GameListOverlay::rowActivated(int row)
{
    const GameListChoice choice = chooseGameListRow(list_, row);
    switch (choice.kind) {
    case GameListChoice::Kind::Nothing:
        return;
    case GameListChoice::Kind::AskForList:
        requestList(choice.line, choice.tryingRow);
        return;
    case GameListChoice::Kind::Examine:
        if (sendToDAZ(choice.line) && close_)
            close_();
        return;
    }
}

void GameListOverlay::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    table_->setGeometry(0, kTopBand, w, std::max(height() - kTopBand, 0));
    cancel_->setGeometry(w - 112, 1, 112, 44);
    titleLabel_->setGeometry(5, 1, std::max(w - 114, 0), 44);
}

void GameListOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedCancelButton();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane::board::ui
