// How screen readers see a LobbyRowList: a list whose items are its rows, each named by its text,
// with a press action that does what a click does and a focus action that makes it current.
#pragma once

namespace corvane::seeks::ui {

// Registers the factory once per process; every LobbyRowList calls it.
void installLobbyRowAccessibility();

} // namespace corvane::seeks::ui
