// Key tables, and the keys computed from scratch and updated per move of every search.
#include "quorix/position_keys.h"

#include "quorix/engine_random.h"

#include <initializer_list>

namespace corvane::quorix {

// Draws the tables from one generator in a fixed order. Adding, removing or moving a draw changes
// the keys drawn after it for the same seed, so keys kept from an earlier order would no longer
// match.
void KeyTables::fill(std::uint64_t seed)
{
    EngineRandom random;
    random.seed(seed);
    // Codes 1 to 12 are the men themselves; 13 to 24 are the extra mark of a promoted man, its
    // code plus 12.
    for (int s = 1; s <= 64; ++s)
        for (int p = 1; p <= 24; ++p)
            pieceKeys[s][p] = random.next();
    // The second index is the man's ordinal in the hand, so two equal men in a hand do not cancel
    // each other under xor.
    for (int c = 1; c <= 12; ++c)
        for (int n = 1; n <= 16; ++n)
            handKeys[c][n] = random.next();
    baseKey = random.next();
    sideKey = random.next();
    for (int k = 1; k <= 4; ++k)
        castleKeys[k] = random.next();
    enPassantKey = random.next();
    for (int k = 1; k <= 4; ++k)
        checkKeys[k] = random.next();
    for (int k = 1; k <= 4; ++k)
        chess960CastleKeys[k] = random.next();
    for (int k = 1; k <= 4; ++k)
        atomicCastleKeys[k] = random.next();
}

// Leaves out sideKey, which the per-move updates toggle. After an odd number of updates the
// running key therefore differs from this one by sideKey, and a comparison has to allow for that.
std::uint64_t computeKey(
    const KeyTables& keys, const Position& pos, int enPassantFlag, Variant variant)
{
    std::uint64_t key = keys.baseKey;
    for (int s = 1; s <= 64; ++s)
        if (pos.board[s])
            key ^= keys.pieceKeys[s][pos.board[s]];
    // A right is judged by its rook square alone, so losing both rights through a king move has to
    // show in both rook squares.
    if (pos.r1c > 0)
        key ^= keys.castleKeys[1];
    if (pos.r2c > 0)
        key ^= keys.castleKeys[2];
    if (pos.r1p > 0)
        key ^= keys.castleKeys[3];
    if (pos.r2p > 0)
        key ^= keys.castleKeys[4];
    if (enPassantFlag == 1)
        key ^= keys.enPassantKey;
    // The check keys add up: two checks carry keys 1 and 2 together, so one more check toggles a
    // single key. A third check adds none.
    if (variant == Variant::threeCheck) {
        if (pos.engineChecks >= 1)
            key ^= keys.checkKeys[1];
        if (pos.engineChecks >= 2)
            key ^= keys.checkKeys[2];
        if (pos.opponentChecks >= 1)
            key ^= keys.checkKeys[3];
        if (pos.opponentChecks >= 2)
            key ^= keys.checkKeys[4];
    }
    return key;
}

// Expects a real square: 0 would match a free entry.
static bool listed(const int pawns[17], int square)
{
    for (int k = 1; k <= 16; ++k)
        if (pawns[k] == square)
            return true;
    return false;
}

static int handCount(const int hand[32], int code)
{
    int n = 0;
    for (int k = 1; k <= 31; ++k)
        n += hand[k] == code;
    return n;
}

// Extends the plain key with promoted marks and hands. Hands and pawn lists come in as arguments,
// not from the root arrays in the position, so the caller must pass the ones that belong to the
// current board.
std::uint64_t computeKeyHouse(const KeyTables& keys, const Position& pos, int enPassantFlag,
    const int eHand[32], const int oHand[32], const int ePawns[17], const int oPawns[17])
{
    std::uint64_t key = computeKey(keys, pos, enPassantFlag, Variant::crazyhouse);
    for (int s = 1; s <= 64; ++s) {
        int code = pos.board[s];
        // A promoted man goes to the hand as a pawn when captured, so two equal-looking boards can
        // differ in play. Pawns are in the lists too but get no mark.
        if ((code >= 2 && code <= 6 && listed(ePawns, s))
            || (code >= 8 && code <= 12 && listed(oPawns, s)))
            key ^= keys.pieceKeys[s][code + 12];
    }
    for (const int* hand : { eHand, oHand }) {
        int seen[13] = {};
        for (int k = 1; k <= 31; ++k) {
            int code = hand[k];
            // Two pawns of code 1 give handKeys[1][1] and handKeys[1][2], whichever slots they sit
            // in. Men beyond the sixteenth have no key, the same limit the update uses.
            if (code >= 1 && code <= 12 && seen[code] < 16)
                key ^= keys.handKeys[code][++seen[code]];
        }
    }
    return key;
}

// Updates the key by xoring out what the move removed and xoring in what it added. It must be
// called after the make: the moved man is read from `to`, and hands and pawn lists are expected in
// their new state.
template <Variant V>
std::uint64_t updateKeyMain(const KeyTables& keys, const Position& pos, std::uint64_t key, int from,
    int to, int captured, int promoted, int castleA, int castleB, int epBefore, int epAfter,
    int epCapture, int checkIndex, int castleCode, const int eHand[32], const int oHand[32],
    const int ePawns[17], const int oPawns[17], const HandRecord& hand)
{
    constexpr bool house = V == Variant::crazyhouse;
    constexpr bool chess960 = V == Variant::chess960;
    key ^= keys.sideKey;
    // The old en-passant flag goes out here and the new one comes in at the end, so two moves in a
    // row with the flag set cancel correctly.
    if (epBefore == 1)
        key ^= keys.enPassantKey;
    if (from < 0) {
        // A drop: the piece appears, the hand loses the n-th piece of its kind.
        int code = -from;
        key ^= keys.pieceKeys[to][code];
        const int* h = code <= 6 ? eHand : oHand;
        // The hand has already lost the dropped man, hence the plus 1: dropping one of two knights
        // leaves one, and the second knight's key is removed.
        int n = handCount(h, code) + 1;
        if (n <= 16)
            key ^= keys.handKeys[code][n];
        // A drop ends here, so epAfter, castle and check arguments have no effect on it.
        return key;
    }
    int piece = pos.board[to];
    bool engineMoved = piece <= 6;
    // The pawn's key leaves the from-square and the new man's key enters on `to`; in crazyhouse
    // the new man also gains its promoted mark.
    if (promoted) {
        key ^= keys.pieceKeys[from][engineMoved ? 1 : 7] ^ keys.pieceKeys[to][piece];
        if (house)
            key ^= keys.pieceKeys[to][piece + 12];
    } else {
        key ^= keys.pieceKeys[from][piece] ^ keys.pieceKeys[to][piece];
        // The list entry has already moved along, so the lookup uses `to` while the mark is
        // shifted from one square to the other.
        if (house && piece != 1 && piece != 7 && listed(engineMoved ? ePawns : oPawns, to))
            key ^= keys.pieceKeys[from][piece + 12] ^ keys.pieceKeys[to][piece + 12];
    }
    if (captured) {
        key ^= keys.pieceKeys[to][captured];
        // removedSquare equal to `to` says the captured man was in a pawn list. A plain pawn is
        // listed as well but had no mark to take out.
        if (house && hand.removedSquare == to && captured != 1 && captured != 7)
            key ^= keys.pieceKeys[to][captured + 12];
    }
    // The pawn taken en passant stands one row behind the target: an engine pawn going from 35 to
    // 42 removes the one on 34.
    if (epCapture)
        key ^= engineMoved ? keys.pieceKeys[to - 8][7] : keys.pieceKeys[to + 8][1];
    // The captured man is already in its slot, so the count is its ordinal: with one such man held
    // before, n is 2 and the second key comes in.
    if (house && hand.slot > 0) {
        const int* h = engineMoved ? eHand : oHand;
        int code = h[hand.slot];
        int n = handCount(h, code);
        if (n >= 1 && n <= 16)
            key ^= keys.handKeys[code][n];
    }
    // One key for side and direction records the castle here, and no rook squares are touched: the
    // engine uses 1 and 2 for codes -1 and -2, the opponent 3 and 4.
    if (!house && chess960 && (castleCode == -1 || castleCode == -2)) {
        int index = (engineMoved ? 0 : 2) + (castleCode == -1 ? 1 : 2);
        key ^= keys.chess960CastleKeys[index];
    } else if ((piece == 6 || piece == 12) && castleCode == 0 && (from - to == 2 || to - from == 2)
        && !chess960) {
        // The king's own squares were handled above, so just the rook remains: for an engine king
        // going from 5 to 3 it moves from 1 to 4.
        const int rookCode = piece == 6 ? 4 : 10;
        const CastleRook rook = castleRookOf(piece, from, to);
        key ^= keys.pieceKeys[rook.corner][rookCode] ^ keys.pieceKeys[rook.target][rookCode];
        // A promoted rook keeps its mark: its pawn-list entry has come along.
        if (house && listed(engineMoved ? ePawns : oPawns, rook.target))
            key ^= keys.pieceKeys[rook.corner][rookCode + 12]
                ^ keys.pieceKeys[rook.target][rookCode + 12];
    }
    // These are toggles, so a right may be passed only on the move that loses it; passing it again
    // would put its key back.
    if (castleA == 1 || castleA == 3)
        key ^= keys.castleKeys[castleA];
    if (castleB == 2 || castleB == 4)
        key ^= keys.castleKeys[castleB];
    if (checkIndex >= 1 && checkIndex <= 4 && V == Variant::threeCheck)
        key ^= keys.checkKeys[checkIndex];
    if (epAfter == 1)
        key ^= keys.enPassantKey;
    return key;
}

// The main search's variants and the giveaway family use the main update.
using UpdateKeyMain = std::uint64_t(const KeyTables&, const Position&, std::uint64_t, int, int, int,
    int, int, int, int, int, int, int, int, const int[32], const int[32], const int[17],
    const int[17], const HandRecord&);
// The template's body is in this source file, so a variant used elsewhere needs an instantiation
// here or the program will not link.
template UpdateKeyMain updateKeyMain<Variant::chess>;
template UpdateKeyMain updateKeyMain<Variant::chess960>;
template UpdateKeyMain updateKeyMain<Variant::crazyhouse>;
template UpdateKeyMain updateKeyMain<Variant::threeCheck>;
template UpdateKeyMain updateKeyMain<Variant::giveaway>;

// Here a castle key needs both the king square and the rook square to be set, unlike computeKey.
// There is no en-passant argument and sideKey is left out.
std::uint64_t computeKeyAtomic(const KeyTables& keys, const Position& pos)
{
    std::uint64_t key = keys.baseKey;
    for (int s = 1; s <= 64; ++s)
        if (pos.board[s])
            key ^= keys.pieceKeys[s][pos.board[s]];
    if (pos.k1c >= 1) {
        if (pos.r1c >= 1)
            key ^= keys.atomicCastleKeys[1];
        if (pos.r2c >= 1)
            key ^= keys.atomicCastleKeys[2];
    }
    if (pos.k1p >= 1) {
        if (pos.r1p >= 1)
            key ^= keys.atomicCastleKeys[3];
        if (pos.r2p >= 1)
            key ^= keys.atomicCastleKeys[4];
    }
    return key;
}

// Must run before the move is made and before the castle squares are cleared, as it reads the man
// on from and the rights still held. A rook leaving its castle square drops one key, a king those
// of its remaining rights.
std::uint64_t updateCastleKeyAtomic(
    const KeyTables& keys, const Position& pos, std::uint64_t key, int from)
{
    const int piece = pos.board[from];
    if (pos.k1c >= 1) {
        if (piece == 4 && from == pos.r1c)
            key ^= keys.atomicCastleKeys[1];
        else if (piece == 4 && from == pos.r2c)
            key ^= keys.atomicCastleKeys[2];
        else if (piece == 6) {
            if (pos.r1c >= 1)
                key ^= keys.atomicCastleKeys[1];
            if (pos.r2c >= 1)
                key ^= keys.atomicCastleKeys[2];
        }
    }
    if (pos.k1p >= 1) {
        if (piece == 10 && from == pos.r1p)
            key ^= keys.atomicCastleKeys[3];
        else if (piece == 10 && from == pos.r2p)
            key ^= keys.atomicCastleKeys[4];
        else if (piece == 12) {
            if (pos.r1p >= 1)
                key ^= keys.atomicCastleKeys[3];
            if (pos.r2p >= 1)
                key ^= keys.atomicCastleKeys[4];
        }
    }
    return key;
}

// Needs the board with the moved man on `to`, the opposite of updateCastleKeyAtomic, which handles
// the castle keys. Men removed around a capture are not xored out here.
std::uint64_t updateKeyAtomic(const KeyTables& keys, const Position& pos, std::uint64_t key,
    int from, int to, int captured, int promoted, int epBefore, int epAfter)
{
    const int piece = pos.board[to];
    const bool engineMoved = piece <= 6;
    key ^= keys.sideKey;
    if (promoted)
        key ^= keys.pieceKeys[from][engineMoved ? 1 : 7] ^ keys.pieceKeys[to][piece];
    else
        key ^= keys.pieceKeys[from][piece] ^ keys.pieceKeys[to][piece];
    if (const CastleRook rook = castleRookOf(piece, from, to); rook.corner) {
        const int rookCode = piece == 6 ? 4 : 10;
        key ^= keys.pieceKeys[rook.corner][rookCode] ^ keys.pieceKeys[rook.target][rookCode];
    }
    // With no captured man given, a pawn that changed column must have taken en passant, so no
    // separate flag is needed.
    if (captured)
        key ^= keys.pieceKeys[to][captured];
    else if ((piece == 1 || piece == 7) && column(from) != column(to))
        key ^= engineMoved ? keys.pieceKeys[to - 8][7]
                           : keys.pieceKeys[to + 8][1]; // the pawn taken en passant
    if (epBefore == 1)
        key ^= keys.enPassantKey;
    if (epAfter == 1)
        key ^= keys.enPassantKey;
    return key;
}

// Adapts a make record to the main update. The empty hands and lists fill parameters that board
// moves outside crazyhouse do not read, so from must be a board square.
std::uint64_t updateKeyGiveaway(const KeyTables& keys, const Position& pos, std::uint64_t key,
    int from, int to, int captured, const MakeRecord& rec, int epBefore, int epAfter)
{
    static constexpr int noHand[32] = {};
    static constexpr int noPawns[17] = {};
    // Turns the record's lost-right flags into castle key numbers: 1 and 2 for the engine's rooks,
    // 3 and 4 for the opponent's, 0 for no change.
    const int castleA = rec.lostR1c ? 1 : (rec.lostR1p ? 3 : 0);
    const int castleB = rec.lostR2c ? 2 : (rec.lostR2p ? 4 : 0);
    return updateKeyMain<Variant::giveaway>(keys, pos, key, from, to, captured, rec.promoted,
        castleA, castleB, epBefore, epAfter, rec.enPassantCapture, 0, 0, noHand, noHand, noPawns,
        noPawns, HandRecord {});
}

} // namespace corvane::quorix
