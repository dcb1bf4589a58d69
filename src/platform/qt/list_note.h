// A sentence a list shows under its rows, such as why it has none ("No tournaments are running
// now."): drawn in the list's viewport below the last row, wrapped at words to the list's width.
// The list also gives it to screen readers as its description.
#pragma once

class QAbstractItemView;
class QString;

namespace corvane::platform::qt {

// Sets the sentence of `view`; an empty text removes it.
void setListNote(QAbstractItemView& view, const QString& note);

// Paints the sentence; the view calls it from its paint event, after its rows.
void paintListNote(QAbstractItemView& view);

} // namespace corvane::platform::qt
