#include "openings/ui/book_list_view.h"

#include "openings/book_list.h"
#include "platform/localized.h"
#include "platform/qt/list_note.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_color.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace corvane::openings::ui {

namespace {

    using platform::qt::toQColor;

    constexpr int kRowHeight = 45;
    // Below this an eighth of the list is too narrow for "Loss: 1234": the rows then take the
    // whole width and share it among their cells.
    constexpr int kNarrowestEighth = 90;

    // Draws a book row from the game state's rows: six cells, each an eighth of the list's width,
    // or a sixth of the row in a narrow list.
    class BookRowDelegate : public QStyledItemDelegate {
    public:
        BookRowDelegate(
            const ExplorerGameState& game, const settings::SharedSettings& settings, QWidget* list)
            : QStyledItemDelegate(list)
            , game_(game)
            , settings_(settings)
            , list_(list)
        {
        }

        void paint(QPainter* painter, const QStyleOptionViewItem& option,
            const QModelIndex& index) const override
        {
            const std::size_t row = static_cast<std::size_t>(index.row());
            painter->fillRect(option.rect, toQColor(kMoveTableColor));
            if (row >= game_.bookRows().size())
                return;
            const BookRow& book = game_.bookRows()[row];
            painter->setPen(Qt::black);
            paintCells(painter, option.rect, book);
            // The row the keyboard is on, and the one chosen last.
            if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
                painter->setPen(QPen(option.palette.highlight().color(), 2));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
            }
        }

    private:
        void paintCells(QPainter* painter, const QRect& rect, const BookRow& book) const
        {
            const auto cells = bookGridCells(book, settings_.openingStatsColorType());
            const int eighth = list_->parentWidget()->width() / 8;
            const int cell = eighth < kNarrowestEighth
                ? rect.width() / static_cast<int>(cells.size())
                : eighth;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const QRect box(
                    rect.x() + static_cast<int>(k) * cell, rect.y(), cell - 1, rect.height() - 1);
                painter->fillRect(box, toQColor(cells[k].background));
                const Qt::Alignment alignment
                    = (cells[k].centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                painter->drawText(
                    box.adjusted(4, 0, -2, 0), alignment, QString::fromStdString(cells[k].text));
            }
        }

        const ExplorerGameState& game_;
        const settings::SharedSettings& settings_;
        QWidget* list_;
    };

} // namespace

BookListView::BookListView(
    const ExplorerGameState& game, const settings::SharedSettings& settings, QWidget* parent)
    : QWidget(parent)
    , game_(game)
    , table_(new RowList(this))
{
    setAccessibleName(platform::qt::localizedText("Book moves"));
    table_->setAccessibleName(platform::qt::localizedText("Book moves"));
    table_->setItemDelegate(new BookRowDelegate(game, settings, table_));
    table_->setFrameShape(QFrame::NoFrame);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(kMoveTableColor));
    colours.setColor(QPalette::Base, toQColor(kMoveTableColor));
    setPalette(colours);
    setAutoFillBackground(true);
    table_->setPalette(colours);
    table_->setOnActivate([this](int row) { chooseRow(row); });
    reload();
}

void BookListView::setIsPlaying(bool playing)
{
    isPlaying_ = playing;
    reload();
}

void BookListView::reload()
{
    std::vector<RowList::Row> rows;
    if (!isPlaying_) {
        const CountLetters letters { platform::localized("W"), platform::localized("D"),
            platform::localized("L") };
        const std::vector<std::string> texts = bookRowTexts(game_.bookRows(), letters);
        for (std::size_t i = 0; i < texts.size(); ++i)
            rows.push_back({ texts[i], {}, bookRowSpokenText(game_.bookRows()[i]) });
    }
    table_->setRows(rows, kRowHeight);
    platform::qt::setListNote(*table_, QString::fromStdString(rows.empty() ? whyEmpty() : ""));
    // A new position's list starts at its first row.
    if (!rows.empty())
        table_->setCurrentIndex(table_->model()->index(0, 0));
    table_->scrollToTop();
}

std::string BookListView::whyEmpty() const
{
    if (isPlaying_)
        return platform::localized("Book moves are not shown while you play a server game.");
    // Stepping onto a mate or a stalemate shows no result, but no move can follow it either.
    if (!game_.resultText().empty() || game_.legalMoves().empty())
        return platform::localized("The game has ended: there are no moves to play.");
    return platform::localized("The opening book has no moves for this position.");
}

void BookListView::chooseRow(int row)
{
    if (isPlaying_ || row < 0 || static_cast<std::size_t>(row) >= game_.bookRows().size()
        || !chosen_)
        return;
    chosen_(bookRowMove(game_.bookRows()[static_cast<std::size_t>(row)]));
}

void BookListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The rows start a sixteenth in, unless the list is narrow.
    if (width() / 8 < kNarrowestEighth)
        table_->setGeometry(0, 0, width(), height());
    else
        table_->setGeometry(width() / 16, 0, width() * 7 / 8, height());
}

} // namespace corvane::openings::ui
