// Checks for screen-reader names: every button and text field under a widget is announced with
// the text a sighted user reads on it (a button's title, a field's label or placeholder), and
// every drop-down list by the choice it shows, labelled by the label beside it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvane::testing {

QString accessibleName(QWidget* widget);

// One line per visible control whose name is empty or differs from its visible text.
QStringList controlsWithWrongNames(QWidget* root);

} // namespace corvane::testing
