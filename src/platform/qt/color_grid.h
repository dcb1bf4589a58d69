// The colour picker's grids of colour cells, its basic and its custom colours, which Qt draws
// itself and reads to a screen reader as one part without cells, and whose arrow keys do nothing
// until a cell was clicked. Here each cell reads as its colour in words; the arrow keys go from
// cell to cell choosing each as a click does, so the cell under the keyboard is the one drawn as
// chosen and the one a reader is told of, and a reader's press on a cell chooses it.
#pragma once

class QColorDialog;

namespace corvane::platform::qt {

// Registers the grids' reading once per process; call before a picker is made, so that no grid
// is read through Qt's own interface first.
void installColorGridAccessibility();

// Gives `picker`'s grids that reading and keyboard; once, when the picker is made.
void attachColorGrids(QColorDialog& picker);

} // namespace corvane::platform::qt
