// Test helper: the test binary's global operator new, counted while a measured stretch runs, so a
// test can show that a search allocates nothing. The replacement operators sit in a file of their
// own, away from any new-expression, so each allocation is only ever seen paired with its own
// release.
#pragma once

namespace corvane::quorix::testing {

// Counts the calls of global operator new (single and array, throwing and nothrow) from now on,
// starting from zero.
void startCountingAllocations();

// Stops counting and returns how many allocations happened since the start.
long stopCountingAllocations();

} // namespace corvane::quorix::testing
