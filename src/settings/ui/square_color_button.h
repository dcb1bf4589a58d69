// The button of a square colour row: a swatch of the colour it stands for. Screen readers hear
// the row's name and the colour's red, green and blue values, so the choice is not only seen.
#pragma once

#include "platform/color.h"

#include <QPushButton>

namespace corvane::settings::ui {

class SquareColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit SquareColorButton(QWidget* parent = nullptr);

    const platform::Color& color() const { return color_; }
    void showColor(const platform::Color& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Color color_;
};

} // namespace corvane::settings::ui
