/*
 * Lists the tournaments under a schedule row and runs the join from question to outcome.
 * Activating a tournament stores its offer and opens the box; the answer comes back through
 * answered(), which removes the box and, on Yes, passes the stored offer to joinTournament().
 * While a box is open, further activations are ignored, so the offer always belongs to the box on
 * screen.
 */
#include "seeks/ui/tournament_join_view.h"

#include "platform/qt/localized_text.h"
#include "seeks/lobby_panel_geometry.h"
#include "seeks/site_link.h"
#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/tournament_join_popup.h"

#include <QPushButton>

namespace corvane::seeks::ui {

TournamentJoinView::TournamentJoinView(const session::TournamentList& tournaments,
    session::TournamentBotInfo& botInfo, protocol::CommandSender& sender, std::string siteHost,
    QWidget* parent)
    : LobbyPanel(platform::qt::localizedText("Tournaments"), parent)
    , tournaments_(tournaments)
    , botInfo_(botInfo)
    , sender_(sender)
    , siteHost_(std::move(siteHost))
{
    table()->setOnActivate([this](int row) { rowActivated(row); });
    reload();
}

void TournamentJoinView::reload()
{
    table()->setRows(tournamentRows(tournaments_), static_cast<int>(listPanelRowHeight()));
    table()->setNote(tournamentsNote(tournaments_));
}

void TournamentJoinView::layoutPanel()
{
    const auto frames = tournamentPanelFrames(width(), height());
    placeParts(frames.table, frames.cancel, frames.title);
    // The box takes its width from this panel and has to follow each new layout.
    if (joinTournamentPopup_)
        joinTournamentPopup_->layoutFrameSubviews();
}

void TournamentJoinView::rowActivated(int row)
{
    if (joinTournamentPopup_ || (popupShowing_ && popupShowing_()))
        return;
    // Row 0 is the schedule, so tournaments are shifted by one: row 3 is tournament 2. The panel
    // closes here even when no link was opened.
    if (row == 0) {
        const std::string address = tournamentScheduleAddress(siteHost_);
        if (isSiteLink(address, siteHost_) && openLink_)
            openLink_(address);
        requestClose();
        return;
    }
    offer_ = joinOffer(tournaments_, static_cast<std::size_t>(row - 1));
    if (!offer_)
        return;
    showStatus({});
    joinTournamentPopup_
        = new TournamentJoinPopup(joinOfferText(*offer_), offer_->line.has_value(), this);
    joinTournamentPopup_->setOnAnswer([this](bool accepted) { answered(accepted); });
    joinTournamentPopup_->show();
    joinTournamentPopup_->raise();
    // A disabled button cannot take the focus, so No gets it when the offer has no line to send.
    QPushButton* first
        = offer_->line ? joinTournamentPopup_->yesButton() : joinTournamentPopup_->noButton();
    first->setFocus(Qt::OtherFocusReason);
}

void TournamentJoinView::removeJoinPopup()
{
    if (!joinTournamentPopup_)
        return;
    joinTournamentPopup_->hide();
    // The box may be the caller (its button's signal), so it goes when the event is over.
    joinTournamentPopup_->deleteLater();
    joinTournamentPopup_ = nullptr;
}

void TournamentJoinView::answered(bool accepted)
{
    removeJoinPopup();
    // Hiding the box takes the focus from its button; the list gets it back so that the keyboard
    // keeps working.
    table()->setFocus(Qt::OtherFocusReason);
    if (!accepted || !offer_)
        return;
    // Copied and cleared before the join, so the offer is used once and stays valid whatever the
    // hooks do to this panel.
    const JoinOffer offer = *offer_;
    offer_.reset();
    const JoinHooks hooks { [this] { requestClose(); }, showSplitChat_ };
    const JoinOutcome outcome = joinTournament(offer, { tournaments_, botInfo_, sender_ }, hooks);
    // After a join the host may be closing the panel; only a failure is told here.
    if (outcome != JoinOutcome::Joined)
        showStatus(joinOutcomeText(outcome));
}

} // namespace corvane::seeks::ui
