// A command sent from the Board tab's own controls (the typing line, the quick seeks, the menus):
// the connection leaves its status line in the main log when a line cannot go out, and the user,
// who is looking at the tab, is also told "Check Network Status." over it. The board and the
// screens over it that send lines of their own tell the same alert.
#pragma once

#include "protocol/command_sender.h"

#include <optional>
#include <string>

class QWidget;

namespace corvane::board::ui {

// Sends `line` when there is one; false when there is none or, after the alert over `tab`, when
// it could not go out.
bool sendChecked(
    protocol::CommandSender& sender, const std::optional<std::string>& line, QWidget* tab);

void showNetworkAlert(QWidget* tab);

} // namespace corvane::board::ui
