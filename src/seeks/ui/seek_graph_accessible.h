// The seek graph as screen readers see it: a list whose items are the discs in rating order, each
// named by who seeks, the rating, the time control and the variant, and each with the "Press"
// action, which accepts the seek as Return does. Items refer to their place in the order, so
// they always name what the graph shows now.
#pragma once

namespace corvane::seeks::ui {

// Registers the graph's accessibility factory once per process.
void installSeekGraphAccessibility();

} // namespace corvane::seeks::ui
