// The explorer's large buttons ("Actions", "DAZ Board", "Analyze" …) have fixed widths: their
// titles are 24 points high where the width holds them and smaller where it does not.
#pragma once

#include <QString>

#include <initializer_list>

class QPushButton;
class QWidget;

namespace corvane::openings::ui {

QPushButton* makeLargeButton(const QString& title, QWidget* parent);
void fitTitle(QPushButton* button);
// A row of buttons shares one title size: the largest at which every title fits.
void fitTitles(std::initializer_list<QPushButton*> row);

} // namespace corvane::openings::ui
