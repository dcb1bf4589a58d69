// The swatch at the right of a chat colour table row: a plain box filled with the row's colour.
#pragma once

#include "platform/color.h"

#include <QWidget>

namespace corvane::console::ui {

class ColorAccessoryView : public QWidget {
    Q_OBJECT

public:
    explicit ColorAccessoryView(QWidget* parent = nullptr);

    void setSwatch(const platform::Color& color);
    const platform::Color& swatch() const { return swatch_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Color swatch_ { 255, 255, 255, 255 };
};

} // namespace corvane::console::ui
