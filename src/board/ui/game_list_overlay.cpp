#include "board/ui/game_list_overlay.h"

#include "board/game_list_choice.h"
#include "platform/qt/alert.h"
#include "platform/qt/list_note.h"
#include "platform/qt/localized_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;

    constexpr int kRowHeight = 70;
    constexpr int kTopBand = 46;

} // namespace

GameListTable::GameListTable(QWidget* parent)
    : QListWidget(parent)
{
    platform::qt::installDrawnElementsAccessibility();
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setAccessibleName(localizedText("Games"));
    // After the click's own handling, as a chosen row may replace every row of the list.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        QMetaObject::invokeMethod(
            this, [this, index = row(item)] { pressElement(index); }, Qt::QueuedConnection);
    });
    // A list the server left empty says so.
    const auto noteWhetherEmpty = [this] {
        platform::qt::setListNote(
            *this, count() == 0 ? localizedText("No games are listed.") : QString());
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, noteWhetherEmpty);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, noteWhetherEmpty);
    connect(model(), &QAbstractItemModel::modelReset, this, noteWhetherEmpty);
    noteWhetherEmpty();
}

GameListTable::~GameListTable()
{
    // The list empties its rows as it goes; the note has nobody to show to by then.
    model()->disconnect(this);
}

void GameListTable::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    platform::qt::paintListNote(*this);
}

int GameListTable::elementCount() const
{
    return count();
}

QString GameListTable::elementName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? entry->text() : QString();
}

QRect GameListTable::elementRect(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        return {};
    const QRect inViewport = visualItemRect(entry) & viewport()->rect();
    if (inViewport.isEmpty())
        return {};
    return QRect(viewport()->mapTo(this, inViewport.topLeft()), inViewport.size());
}

QAccessible::Role GameListTable::elementRole(int) const
{
    return QAccessible::ListItem;
}

bool GameListTable::elementPressable(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < choosable_.size()
        && choosable_[static_cast<std::size_t>(index)];
}

void GameListTable::pressElement(int index)
{
    if (activate_ && index >= 0 && index < count())
        activate_(index);
}

int GameListTable::focusedElement() const
{
    return currentRow();
}

void GameListTable::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressElement(currentRow());
        return;
    default:
        break;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        notifyElementFocus(this, currentRow());
}

GameListOverlay::GameListOverlay(
    session::GameList& list, protocol::CommandSender& sender, QWidget* parent)
    : QFrame(parent)
    , list_(list)
    , sender_(sender)
    , myTable_(new GameListTable(this))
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
    myTable_->setOnActivate([this](int row) { tableViewDidSelectRow(row); });
    setFocusProxy(myTable_);
    list_.setListener(this);
    reloadRows();
}

GameListOverlay::~GameListOverlay()
{
    list_.setListener(nullptr);
}

bool GameListOverlay::sendToDAZ(const std::string& line)
{
    if (sender_.send(line))
        return true;
    showInternetAlert();
    return false;
}

void GameListOverlay::clickedCancelButton()
{
    if (close_)
        close_();
}

void GameListOverlay::tableViewDidSelectRow(int row)
{
    const GameListChoice choice = chooseGameListRow(list_, row);
    switch (choice.kind) {
    case GameListChoice::Kind::Nothing:
        return;
    case GameListChoice::Kind::AskForList:
        list_.resetGameLists();
        list_.addGameItem(choice.tryingRow, session::GameList::noCommand);
        sendToDAZ(choice.line);
        return;
    case GameListChoice::Kind::Examine:
        if (sendToDAZ(choice.line) && close_)
            close_();
        return;
    }
}

void GameListOverlay::gameListChanged()
{
    reloadRows();
}

void GameListOverlay::reloadRows()
{
    const int current = myTable_->currentRow();
    myTable_->clear();
    std::vector<bool> choosable;
    const auto& listings = list_.gameListings();
    for (std::size_t i = 0; i < listings.size(); ++i) {
        auto* item = new QListWidgetItem(
            listings[i].empty() ? QStringLiteral("-") : QString::fromStdString(listings[i]));
        item->setSizeHint(QSize(0, kRowHeight));
        myTable_->addItem(item);
        choosable.push_back(list_.gameCommands()[i] != session::GameList::noCommand);
    }
    myTable_->setChoosable(std::move(choosable));
    if (myTable_->count() > 0)
        myTable_->setCurrentRow(std::clamp(current, 0, myTable_->count() - 1));
    platform::qt::notifyElementsChanged(myTable_);
}

void GameListOverlay::showInternetAlert()
{
    platform::qt::showAlert(this, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

void GameListOverlay::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    myTable_->setGeometry(0, kTopBand, w, std::max(height() - kTopBand, 0));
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
