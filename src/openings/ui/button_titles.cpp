/*
 * Finds a title's size by trial, measuring the button's text at falling sizes against its present
 * width, so a button needs its text and geometry before it is fitted.
 */
#include "openings/ui/button_titles.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace corvane::openings::ui {

namespace {

    constexpr int kLargest = 24;
    constexpr int kSmallest = 12;
    constexpr int kMargin = 20;

} // namespace

QPushButton* makeLargeButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    QFont font = button->font();
    font.setPixelSize(kLargest);
    button->setFont(font);
    return button;
}

void fitTitle(QPushButton* button)
{
    QFont font = button->font();
    // A text 130 wide at 24 needs 150, so a button 140 wide goes on to 23. If nothing fits, the
    // font stays at 12.
    for (int size = kLargest; size >= kSmallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(button->text()) + kMargin <= button->width())
            break;
    }
    button->setFont(font);
}

void fitTitles(std::initializer_list<QPushButton*> row)
{
    int size = kLargest;
    for (QPushButton* button : row) {
        fitTitle(button);
        size = std::min(size, button->font().pixelSize());
    }
    // The shared size is known only after the whole row is measured, hence a second pass.
    for (QPushButton* button : row) {
        QFont font = button->font();
        font.setPixelSize(size);
        button->setFont(font);
    }
}

} // namespace corvane::openings::ui
