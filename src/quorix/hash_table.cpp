// Transposition table sizing and emptying, the key tables, and the keys of the main search.
#include "quorix/quorix_engine.h"

#include <cstdlib>

namespace corvane::quorix {

namespace {
    constexpr std::uint64_t kHashUnit = 8;
    constexpr std::uint64_t kEntriesPerUnit = kHashUnit * 16384;
    // More than this many units would not be a sensible request; refusing it keeps the size
    // computation far from overflow.
    constexpr int kMaxUnits = 4096;
} // namespace

void QuorixEngine::setQuorixHash(int units)
{
    deleteQuorixHash();
    if (units < 1 || units > kMaxUnits) {
        diagnostic = kOutOfMemory;
        return;
    }
    diagnostic = nullptr;
    hashEntries = kEntriesPerUnit * static_cast<std::uint64_t>(units);
    hashTable = static_cast<HashEntry*>(std::malloc(hashEntries * sizeof(HashEntry)));
    if (hashTable == nullptr) {
        // The searches run without a table.
        diagnostic = kOutOfMemory;
        return;
    }
    clearHashTable();
}

void QuorixEngine::deleteQuorixHash()
{
    std::free(hashTable);
    hashTable = nullptr;
}

void QuorixEngine::clearHashTable()
{
    if (hashTable == nullptr)
        return;
    for (std::uint64_t i = 0; i < hashEntries; ++i)
        hashTable[i] = HashEntry { 0, 70, 70, 0, 0, 0 };
}

void QuorixEngine::fillKeyTables(std::uint64_t seed)
{
    random.seed(seed);
    for (int s = 1; s <= 64; ++s)
        for (int p = 1; p <= 24; ++p)
            pieceKeys[s][p] = random.next();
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

std::uint64_t QuorixEngine::computeHashKey(int enPassantFlag) const
{
    std::uint64_t key = baseKey;
    for (int s = 1; s <= 64; ++s)
        if (pos.board[s])
            key ^= pieceKeys[s][pos.board[s]];
    if (pos.r1c > 0)
        key ^= castleKeys[1];
    if (pos.r2c > 0)
        key ^= castleKeys[2];
    if (pos.r1p > 0)
        key ^= castleKeys[3];
    if (pos.r2p > 0)
        key ^= castleKeys[4];
    if (enPassantFlag == 1)
        key ^= enPassantKey;
    if (variantThreeCheck) {
        if (pos.engineChecks >= 1)
            key ^= checkKeys[1];
        if (pos.engineChecks >= 2)
            key ^= checkKeys[2];
        if (pos.opponentChecks >= 1)
            key ^= checkKeys[3];
        if (pos.opponentChecks >= 2)
            key ^= checkKeys[4];
    }
    return key;
}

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

std::uint64_t QuorixEngine::computeHashKeyHouse(int enPassantFlag, const int eHand[32],
    const int oHand[32], const int ePawns[17], const int oPawns[17]) const
{
    std::uint64_t key = computeHashKey(enPassantFlag);
    for (int s = 1; s <= 64; ++s) {
        int code = pos.board[s];
        if ((code >= 2 && code <= 6 && listed(ePawns, s))
            || (code >= 8 && code <= 12 && listed(oPawns, s)))
            key ^= pieceKeys[s][code + 12];
    }
    for (const int* hand : { eHand, oHand }) {
        int seen[13] = {};
        for (int k = 1; k <= 31; ++k) {
            int code = hand[k];
            if (code >= 1 && code <= 12 && seen[code] < 16)
                key ^= handKeys[code][++seen[code]];
        }
    }
    return key;
}

std::uint64_t QuorixEngine::updateHashKeyMain(std::uint64_t key, int from, int to, int captured,
    int promoted, int castleA, int castleB, int epBefore, int epAfter, int epCapture,
    int checkIndex, int castleCode, const int eHand[32], const int oHand[32], const int ePawns[17],
    const int oPawns[17], const HandRecord& hand) const
{
    key ^= sideKey;
    if (epBefore == 1)
        key ^= enPassantKey;
    if (from < 0) {
        // A drop: the piece appears, the hand loses the n-th piece of its kind.
        int code = -from;
        key ^= pieceKeys[to][code];
        const int* h = code <= 6 ? eHand : oHand;
        int n = handCount(h, code) + 1;
        if (n <= 16)
            key ^= handKeys[code][n];
        return key;
    }
    int piece = pos.board[to];
    bool engineMoved = piece <= 6;
    if (promoted) {
        key ^= pieceKeys[from][engineMoved ? 1 : 7] ^ pieceKeys[to][piece];
        if (variantCrazyhouse)
            key ^= pieceKeys[to][piece + 12];
    } else {
        key ^= pieceKeys[from][piece] ^ pieceKeys[to][piece];
        if (variantCrazyhouse && piece != 1 && piece != 7
            && listed(engineMoved ? ePawns : oPawns, to))
            key ^= pieceKeys[from][piece + 12] ^ pieceKeys[to][piece + 12];
    }
    if (captured) {
        key ^= pieceKeys[to][captured];
        if (variantCrazyhouse && hand.removedSquare == to && captured != 1 && captured != 7)
            key ^= pieceKeys[to][captured + 12];
    }
    if (epCapture)
        key ^= engineMoved ? pieceKeys[to - 8][7] : pieceKeys[to + 8][1];
    if (variantCrazyhouse && hand.slot > 0) {
        const int* h = engineMoved ? eHand : oHand;
        int code = h[hand.slot];
        int n = handCount(h, code);
        if (n >= 1 && n <= 16)
            key ^= handKeys[code][n];
    }
    if (!variantCrazyhouse && variantChess960 && (castleCode == -1 || castleCode == -2)) {
        int index = (engineMoved ? 0 : 2) + (castleCode == -1 ? 1 : 2);
        key ^= chess960CastleKeys[index];
    } else if ((piece == 6 || piece == 12) && castleCode == 0 && (from - to == 2 || to - from == 2)
        && !variantChess960) {
        int rookCode = piece == 6 ? 4 : 10;
        if (from - to == 2) {
            int corner = piece == 6 ? 1 : 57;
            key ^= pieceKeys[corner][rookCode] ^ pieceKeys[to + 1][rookCode];
        } else {
            int corner = piece == 6 ? 8 : 64;
            key ^= pieceKeys[corner][rookCode] ^ pieceKeys[to - 1][rookCode];
        }
    }
    if (castleA == 1 || castleA == 3)
        key ^= castleKeys[castleA];
    if (castleB == 2 || castleB == 4)
        key ^= castleKeys[castleB];
    if (checkIndex >= 1 && checkIndex <= 4 && variantThreeCheck)
        key ^= checkKeys[checkIndex];
    if (epAfter == 1)
        key ^= enPassantKey;
    return key;
}

} // namespace corvane::quorix
