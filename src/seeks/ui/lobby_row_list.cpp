#include "seeks/ui/lobby_row_list.h"

#include "platform/qt/accessible_children.h"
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

void LobbyRowList::setRows(
    const std::vector<std::string>& texts, int rowHeight, const std::vector<bool>& instructions)
{
    const int current = currentIndex().row();
    if (model() != rows_)
        setModel(rows_);
    rows_->clear();
    QStringList said;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // Rows hold server text: a control character shows as a stand-in, never acts.
        auto* item = new QStandardItem(QString::fromStdString(text::oneLineText(texts[row])));
        item->setSizeHint(QSize(0, rowHeight));
        if (row < instructions.size() && instructions[row]) {
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(palette().brush(QPalette::Active, QPalette::Text));
            said << item->text();
        }
        rows_->appendRow(item);
    }
    setAccessibleDescription(said.join(QLatin1Char('\n')));
    // A reload keeps the keyboard where it was.
    if (current >= 0 && current < rows_->rowCount())
        setCurrentIndex(rows_->index(current, 0));
    platform::qt::notifyChildrenChanged(this);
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
