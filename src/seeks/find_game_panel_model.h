// The find-a-game panel without its widgets: which segment shows (Graph, Seek or Pool), the
// working copy of the seek values that the form rows edit, and what Post and the pool rows send.
// The chosen segment is written to the user's values at once, so it outlives Cancel; the other
// values reach them only through Post. Guest status is the server's, taken when the panel opens.
#pragma once

#include "protocol/command_sender.h"
#include "seeks/pool_rows.h"
#include "settings/seek_form_values.h"

#include <vector>

namespace corvane::seeks {

enum class Segment { Graph = 0, Seek = 1, Pool = 2 };

class FindGamePanelModel {
public:
    // Opens on the segment the user last chose.
    FindGamePanelModel(
        settings::SeekFormValues& seekForm, bool guest, protocol::CommandSender& sender);

    Segment viewSelected() const { return viewSelected_; }
    // Shows another segment and remembers it; false when it is already shown.
    bool pickSegment(Segment segment);

    settings::SeekFormValues& workingSeek() { return workingSeek_; }
    const settings::SeekFormValues& seekForm() const { return seekForm_; }
    bool guest() const { return guest_; }
    const std::vector<PoolRow>& poolRows() const { return poolRows_; }

    // The working copy becomes the user's values and the seek is sent; false when it could not
    // be. The panel closes after Post either way.
    bool post();
    // A pool row was chosen: sends its command. True when the panel closes, which a row without
    // a command does not do.
    bool choosePoolRow(int row);

private:
    settings::SeekFormValues& seekForm_;
    settings::SeekFormValues workingSeek_;
    bool guest_;
    protocol::CommandSender& sender_;
    Segment viewSelected_ = Segment::Graph;
    std::vector<PoolRow> poolRows_;
};

} // namespace corvane::seeks
