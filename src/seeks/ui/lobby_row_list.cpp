#include "seeks/ui/lobby_row_list.h"

#include "platform/qt/keyed_rows.h"
#include "platform/qt/list_note.h"
#include "seeks/ui/lobby_row_accessible.h"
#include "text/visible_text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace corvane::seeks::ui {

LobbyRowList::LobbyRowList(QWidget* parent)
    : QListView(parent)
    , rows_(new QStandardItemModel(this))
{
    installLobbyRowAccessibility();
    setModel(rows_);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListView::clicked, this,
        [this](const QModelIndex& index) { activateRow(index.row()); });
}

void LobbyRowList::setRows(const std::vector<std::string>& texts, int rowHeight)
{
    const int current = currentIndex().row();
    if (model() != rows_)
        setModel(rows_);
    std::vector<QString> shown;
    shown.reserve(texts.size());
    // Rows hold server text: a control character shows as a stand-in, never acts.
    for (const auto& text : texts)
        shown.push_back(QString::fromStdString(text::oneLineText(text)));
    // Rows that stay keep their items, so a screen reader hears only of those that changed.
    platform::qt::setKeyedRows(*rows_, platform::qt::keysOfTexts(shown), QSize(0, rowHeight),
        [&shown](int index) { return new QStandardItem(shown[static_cast<std::size_t>(index)]); });
    // A reload keeps the keyboard where it was.
    if (current >= 0 && current < rows_->rowCount())
        setCurrentIndex(rows_->index(current, 0));
}

void LobbyRowList::setNote(const std::string& note)
{
    platform::qt::setListNote(*this, QString::fromStdString(note));
}

void LobbyRowList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    platform::qt::paintListNote(*this);
}

void LobbyRowList::activateRow(int row)
{
    if (row < 0 || model() == nullptr || row >= model()->rowCount() || !activate_)
        return;
    // The action may close the panel, which the owner deletes later.
    auto activate = activate_;
    activate(row);
}

void LobbyRowList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && currentIndex().isValid()) {
        activateRow(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

void LobbyRowList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // Screen readers follow the keyboard from row to row.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace corvane::seeks::ui
