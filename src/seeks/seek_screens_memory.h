// What the find-a-game panel and the top-games panel remember while the program runs, never
// saved: the form's last values (and its segment) and the top-games segment. The shell keeps one
// for the program's life, so a panel made again opens as the last one was left.
#pragma once

#include "settings/seek_form_values.h"

namespace corvane::seeks {

struct SeekScreensMemory {
    settings::SeekFormValues seekForm;
    int topGamesTab = 0;
};

} // namespace corvane::seeks
