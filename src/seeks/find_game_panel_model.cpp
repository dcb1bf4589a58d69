/*
 * Keeps two sets of seek values, the user's own and a working copy, and sends commands built from
 * the former. Editing touches the copy until post() writes it back.
 */
#include "seeks/find_game_panel_model.h"

#include "protocol/seek_commands.h"
#include "seeks/seek_form_choices.h"

namespace corvane::seeks {

FindGamePanelModel::FindGamePanelModel(
    settings::SeekFormValues& seekForm, bool guest, protocol::CommandSender& sender)
    : seekForm_(seekForm)
    , guest_(guest)
    , sender_(sender)
    , poolRows_(seeks::poolRows(guest))
{
    copySeek(workingSeek_, seekForm_);
    const int choice = seekForm_.seekViewChoice();
    // Any other stored number leaves the Graph default, so an unknown value is never cast to a
    // Segment.
    if (choice == static_cast<int>(Segment::Seek) || choice == static_cast<int>(Segment::Pool))
        pickSegment(static_cast<Segment>(choice));
}

bool FindGamePanelModel::pickSegment(Segment segment)
{
    if (segment == viewSelected_)
        return false;
    viewSelected_ = segment;
    seekForm_.setSeekViewChoice(static_cast<int>(segment));
    return true;
}

bool FindGamePanelModel::post()
{
    // The copy comes first because the command is built from seekForm_; the values stay changed
    // even if sending fails.
    copySeek(seekForm_, workingSeek_);
    return sender_.send(protocol::seekCommand(seekForm_, guest_));
}

bool FindGamePanelModel::choosePoolRow(int row)
{
    if (row < 0 || row >= static_cast<int>(poolRows_.size()) || !poolRows_[row].command)
        return false;
    sender_.send(*poolRows_[row].command);
    return true;
}

} // namespace corvane::seeks
