// The explorer's large buttons ("Actions", "DAZ Board", "Analyze" …) have fixed widths: their
// titles are 24 points high where the width holds them and smaller where it does not.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace corvane::openings::ui {

QPushButton* makeLargeButton(const QString& title, QWidget* parent);
void fitTitle(QPushButton* button);

} // namespace corvane::openings::ui
