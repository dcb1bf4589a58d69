#include "protocol/game_handlers.h"

#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"
#include "text/leading_number.h"

namespace corvane::protocol {

namespace {

    constexpr int kGameStarted = 15;
    constexpr int kGameResult = 16;
    constexpr int kMyGameEnded = 17;
    constexpr int kStartedObserving = 18;
    constexpr int kStoppedObserving = 19;
    constexpr int kTakeBack = 22;
    constexpr int kBackward = 23;
    constexpr int kMove = 24;
    constexpr int kMoveList = 25;
    constexpr int kIsolatedBoard = 40;
    constexpr int kIllegalMove = 42;
    constexpr int kExamining = 43;
    constexpr int kClock = 56;

    GameEventsListener* events(ParserContext& c)
    {
        return c.listeners.games;
    }

    // The start fields of a game datagram: wild number 3, category 4, rated 5, played 10,
    // ratings 12 and 13, titles 15 and 16.
    session::GameStart gameStart(const Datagram& d)
    {
        session::GameStart start;
        start.variant = serverVariant(d.field(3));
        start.ratingType = std::string(d.field(4));
        // The server files every variant under a general category; the boards show the variant.
        if (start.ratingType == "Wild" || start.ratingType == "Loser's")
            start.ratingType = std::string(variantNameForWildNumber(d.field(3)));
        start.rated = d.field(5) == "1";
        // Datagram 18 announces a game the user starts to observe, never one the user examines.
        start.examining = d.number != kStartedObserving && d.field(10) == "0";
        start.whiteRating = std::string(d.field(12));
        start.blackRating = std::string(d.field(13));
        start.whiteTitles = std::string(d.field(15));
        start.blackTitles = std::string(d.field(16));
        return start;
    }

    // "\x19(15 GAME WHITE BLACK WILD TYPE RATED ... PLAYED ...\x19)" and the same shape for 18
    // (observing) and 40 (an isolated board).
    void onGameStarted(ParserContext& c, const Datagram& d)
    {
        if (!c.games.shownGame())
            return;
        const bool wasPlaying = c.games.checkIfPlaying();
        if (d.number == kStartedObserving)
            c.games.shownGame()->setObservingGameNumber(std::string(d.field(0)));
        auto game = c.games.newGame(d.field(0));
        game->startGame(gameStart(d));
        const bool userPlays = d.number == kGameStarted && d.field(10) == "1";
        if (userPlays) {
            if (c.settings.gameSounds())
                c.out.playSound("gamestart");
            c.session.setHavePlayed(true);
            if (events(c) != nullptr)
                events(c)->ownGameStarting();
        }
        // While the user plays, a newly observed game is registered but not shown.
        if (!wasPlaying) {
            c.games.setShownGame(game);
            if (events(c) != nullptr)
                events(c)->showGame(game);
        }
        if (events(c) != nullptr)
            events(c)->gameStarted(c.games.shownGame());
        if (userPlays) {
            if (c.listeners.popups != nullptr)
                c.listeners.popups->removeAllPopups();
            if (events(c) != nullptr)
                events(c)->ownGameStarted();
        }
    }

    bool userPlayed(const ParserContext& c, const session::GameState& game)
    {
        const std::string& me = c.session.whoAmI();
        return !me.empty() && (game.whiteName() == me || game.blackName() == me)
            && !game.userExamines();
    }

    // "\x19(16 GAME ... RESULT ...\x19)", "\x19(17 GAME\x19)", "\x19(19 GAME\x19)".
    void onGameEnded(ParserContext& c, const Datagram& d)
    {
        const auto& current = c.games.shownGame();
        if (d.number != kGameResult && current) {
            // The game observed beside the user's own has ended: the small boards that showed it
            // go back to the current game.
            const bool observedEnded = current->observingGameNumber() == d.field(0);
            if (observedEnded)
                current->setObservingGameNumber("");
            if (events(c) != nullptr)
                events(c)->boardsChanged(observedEnded ? current : nullptr);
            if (c.games.checkIfPlaying())
                return;
        }
        const auto found = c.games.registeredGame(d.field(0));
        if (!current)
            return;
        if (d.number == kGameResult && found == current) {
            if (c.games.checkIfPlaying() && d.field(0) == "-1")
                return;
            current->setGameResult(std::string(d.field(3)));
            if (events(c) != nullptr)
                events(c)->boardsChanged(nullptr);
        }
        if (!found)
            return;
        // The PGN is asked for once per game, judged by the ended game's own record: a game
        // already marked ended (no relation left) was asked for when it ended.
        const bool askForPgn
            = userPlayed(c, *found) && found->relation() != session::Relation::IsolatedPosition;
        if (askForPgn)
            c.sender.send(logPgnCommand(c.session.whoAmI()));
        found->gameEnded();
        found->setClockRunning(false);
        found->setRelation(session::Relation::IsolatedPosition);
        if (events(c) != nullptr)
            events(c)->gameEnded(found == current);
        if (askForPgn && c.settings.gameSounds() && found == current)
            c.out.playSound("gameend");
    }

    // "\x19(22 GAME COUNT\x19)" and 23 alike.
    void onTakeBack(ParserContext& c, const Datagram& d)
    {
        if (auto game = c.games.registeredGame(d.field(0)))
            game->takeBackMoves(text::leadingInt(d.field(1)));
    }

    // "\x19(24 GAME e2e4 ...\x19)".
    void onMove(ParserContext& c, const Datagram& d)
    {
        if (auto game = c.games.registeredGame(d.field(0)))
            recordMove(*game, d.field(1));
    }

    // "\x19(25 GAME X MOVE MOVE ...\x19)": the whole move list replaces the record's.
    void onMoveList(ParserContext& c, const Datagram& d)
    {
        auto game = c.games.registeredGame(d.field(0));
        if (!game) {
            game = c.games.newGame(d.field(0));
            c.games.setShownGame(game);
            if (events(c) != nullptr)
                events(c)->showGame(game);
        }
        game->clearMoveList();
        for (std::size_t k = 2; k < d.count(); ++k) {
            const std::optional<rules::Move> move = datagramMove(d.field(k));
            if (!move)
                break;
            game->addToMoveList(*move);
        }
    }

    // "\x19(42 GAME MOVE REASON\x19)": the server refused the user's move.
    void onIllegalMove(ParserContext& c, const Datagram&)
    {
        if (c.settings.gameSounds())
            c.out.playSound("illegal");
        if (events(c) != nullptr)
            events(c)->moveRefused();
    }

    // "\x19(43 GAME E\x19)" the user examines the game; "X" no longer.
    void onExamining(ParserContext& c, const Datagram& d)
    {
        auto game = c.games.registeredGame(d.field(0));
        if (!game)
            return;
        if (d.field(1) == "E") {
            game->setUserExamines(true);
            game->setRelation(session::Relation::Examining);
        } else if (d.field(1) == "X" && c.games.shownGame()
            && c.games.shownGame()->userExamines()) {
            game->setUserExamines(false);
            game->setRelation(session::Relation::IsolatedPosition);
        }
        if (events(c) != nullptr)
            events(c)->examiningChanged();
    }

    // "\x19(56 GAME W|B MILLISECONDS RUNNING\x19)". Applied to the registered record even before
    // its first style-12 line has given it its number; a side other than W or B names no clock.
    void onClock(ParserContext& c, const Datagram& d)
    {
        if (d.field(1) != "W" && d.field(1) != "B")
            return;
        auto game = c.games.registeredGame(d.field(0));
        if (game) {
            if (c.games.checkIfPlaying() && d.field(0) == "-1")
                return;
            game->runningClockUpdate(
                d.field(1) == "W", text::leadingDecimal(d.field(2)), d.field(3) != "0");
        }
        if (!game || events(c) == nullptr)
            return;
        const bool otherClockRuns = (d.field(1) == "B" && game->whiteClockRunning())
            || (d.field(1) == "W" && game->blackClockRunning());
        if (d.field(3) == "0" && otherClockRuns)
            return;
        if (game == c.games.shownGame())
            events(c)->clockChanged(d.field(3));
    }

} // namespace

void registerGameHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    for (int n : { kGameStarted, kStartedObserving, kIsolatedBoard })
        dispatcher.add(n, bound(context, onGameStarted));
    for (int n : { kGameResult, kMyGameEnded, kStoppedObserving })
        dispatcher.add(n, bound(context, onGameEnded));
    for (int n : { kTakeBack, kBackward })
        dispatcher.add(n, bound(context, onTakeBack));
    dispatcher.add(kMove, bound(context, onMove));
    dispatcher.add(kMoveList, bound(context, onMoveList));
    dispatcher.add(kIllegalMove, bound(context, onIllegalMove));
    dispatcher.add(kExamining, bound(context, onExamining));
    dispatcher.add(kClock, bound(context, onClock));
}

} // namespace corvane::protocol
