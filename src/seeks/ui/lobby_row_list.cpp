#include "seeks/ui/lobby_row_list.h"

#include "platform/qt/keyed_rows.h"
#include "platform/qt/list_note.h"
#include "seeks/ui/lobby_row_accessible.h"
#include "text/visible_text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace corvane::seeks::ui {

namespace {

    bool isInstruction(const std::vector<bool>& instructions, std::size_t row)
    {
        return row < instructions.size() && instructions[row];
    }

} // namespace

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
    std::vector<QString> shown;
    shown.reserve(texts.size());
    QStringList said;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // Rows hold server text: a control character shows as a stand-in, never acts.
        shown.push_back(QString::fromStdString(text::oneLineText(texts[row])));
        if (isInstruction(instructions, row))
            said << shown.back();
    }
    // An instruction is keyed apart from a choice that reads the same, so that a row turning from
    // one to the other is made again with its own flags.
    std::vector<QString> keys = platform::qt::keysOfTexts(shown);
    for (std::size_t row = 0; row < keys.size(); ++row) {
        if (isInstruction(instructions, row))
            keys[row].prepend(QLatin1Char('!'));
    }
    // Rows that stay keep their items, so a screen reader hears only of those that changed.
    platform::qt::setKeyedRows(*rows_, keys, QSize(0, rowHeight), [&](int index) {
        const auto row = static_cast<std::size_t>(index);
        auto* item = new QStandardItem(shown[row]);
        if (isInstruction(instructions, row)) {
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(palette().brush(QPalette::Active, QPalette::Text));
        }
        return item;
    });
    setAccessibleDescription(said.join(QLatin1Char('\n')));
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
