// The seek graph as screen readers see it: a list whose items are the discs in rating order, each
// named by who seeks, the rating, the time control and the variant, and each with the "Press"
// action, which accepts the seek as Return does. A disc's item is known by its seek's number: it
// names that seek while the seek stays on the graph, wherever the order puts it.
#pragma once

namespace corvane::seeks::ui {

// Registers the graph's accessibility factory once per process.
void installSeekGraphAccessibility();

} // namespace corvane::seeks::ui
