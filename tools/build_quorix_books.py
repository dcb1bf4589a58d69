#!/usr/bin/env python3
"""Writes the nine Quorix opening books into resources/quorix/.

The chess book ("bigbook") is every line of the ECO classification file that Debian's
pgn-extract package ships (/usr/share/pgn-extract/eco.pgn), converted to coordinate moves by
pgn-extract itself. The other eight books are the small repertoires written out below.

Book format: one line per opening from the start position, four-character moves (from file,
from rank, to file, to rank), no separators needed, CR LF line ends, at most 50 moves a line.
Lines that do not start with a file letter are notes.

With --check, every line is played through fairy-stockfish (if installed) in its variant and a
line whose moves are not all legal is reported (atomic lines are checked as chess lines: they
are quiet opening moves).
"""
import argparse
import os
import subprocess
import sys

ECO = "/usr/share/pgn-extract/eco.pgn"
PGN_EXTRACT = "/usr/games/pgn-extract"
FAIRY = "/usr/games/fairy-stockfish"
MAX_MOVES = 50

# Each book: lines from the start position, White's first move first. The engine's White books
# are read when White is to move, its Black books when Black is.
REPERTOIRES = {
    "atomicBookWhite": ("chess", [
        "g1f3 f7f6 e2e3 e7e6 d2d4",
        "g1f3 d7d5 e2e3 e7e6",
        "g1h3 e7e6 e2e3 d7d5",
        "e2e3 e7e6 g1f3 f7f6",
        "d2d4 e7e6 g1f3 f7f6",
    ]),
    "atomicBookBlack": ("chess", [
        "g1f3 f7f6 e2e3 e7e6",
        "g1h3 e7e6 e2e3 d7d5",
        "e2e4 e7e6 g1f3 d7d5",
        "d2d4 e7e6 g1f3 f7f6",
        "e2e3 e7e6 g1f3 f7f6",
        "c2c4 e7e6 g1f3 f7f6",
    ]),
    "threeBookWhite": ("3check", [
        "e2e4 e7e5 g1f3 b8c6 f1c4",
        "e2e4 d7d5 e4d5 d8d5 b1c3",
        "d2d4 d7d5 c2c4 e7e6 b1c3",
        "e2e3 d7d5 d2d4 e7e6",
        "b1c3 d7d5 d2d4 g8f6",
        "c2c3 e7e5 d2d4 e5d4",
    ]),
    "threeBookBlack": ("3check", [
        "e2e4 e7e5 g1f3 b8c6",
        "e2e4 e7e6 d2d4 d7d5",
        "d2d4 d7d5 c2c4 e7e6",
        "g1f3 d7d5 d2d4 g8f6",
        "c2c4 e7e5 b1c3 g8f6",
        "e2e3 e7e5 d2d4 e5d4",
        "b1c3 e7e5 e2e4 b8c6",
    ]),
    "suicideBookWhite": ("giveaway", [
        "e2e3 b7b5 f1b5 c8b7 b5d7 b8d7",
        "e2e3 c7c5 b2b4 c5b4",
        "e2e3 g7g5 b2b3",
        "g2g3 b7b6 b2b3",
        "b2b3 b7b6 g2g3",
    ]),
    "suicideBookBlack": ("giveaway", [
        "e2e3 b7b5 f1b5 c8b7",
        "e2e3 c7c5",
        "g2g3 b7b6",
        "b2b3 b7b6",
        "e2e4 b7b5 f1b5 c8b7",
        "d2d3 e7e6",
        "a2a3 b7b6",
    ]),
    "losersWhite": ("losers", [
        "e2e3 b7b6 b2b3",
        "c2c4 e7e6 b2b3",
        "g2g3 e7e6 b2b3",
        "e2e4 e7e6 d2d3",
    ]),
    "losersBlack": ("losers", [
        "e2e4 d7d6",
        "d2d4 e7e6",
        "e2e3 b7b6",
        "c2c4 e7e6",
        "g1f3 d7d6",
    ]),
}


def eco_lines():
    out = subprocess.run([PGN_EXTRACT, "-Wuci", "--notags", "-C", "-N", "-V", "--noresults",
                          "-w", "10000", ECO], capture_output=True, text=True, check=True).stdout
    lines = []
    for text in out.splitlines():
        moves = text.split()
        if not moves or any(len(m) != 4 for m in moves):
            continue
        lines.append(" ".join(moves[:MAX_MOVES]))
    return lines


def plies_played(variant, moves):
    """Plays the moves in fairy-stockfish and returns how many it accepted."""
    script = (f"uci\nsetoption name UCI_Variant value {variant}\n"
              f"position startpos moves {moves}\nd\nquit\n")
    out = subprocess.run([FAIRY], input=script, capture_output=True, text=True).stdout
    for line in out.splitlines():
        if line.startswith("Fen:"):
            fields = line.split()
            side, fullmove = fields[2], int(fields[-1])
            return 2 * (fullmove - 1) + (1 if side == "b" else 0)
    return -1


def write_book(folder, name, lines, origin):
    path = os.path.join(folder, name + ".txt")
    with open(path, "w", newline="") as f:
        f.write(f"Quorix book {name}: {origin}\r\n")
        for line in lines:
            f.write(line + "\r\n")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..",
                                                      "resources", "quorix"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    books = {"bigbook": ("chess", eco_lines(), "the ECO lines of pgn-extract's eco.pgn")}
    for name, (variant, lines) in REPERTOIRES.items():
        books[name] = (variant, lines, "a small repertoire written for Corvane Chess")

    failures = 0
    for name, (variant, lines, origin) in books.items():
        if args.check and os.path.exists(FAIRY):
            for line in lines:
                n = len(line.split())
                if plies_played(variant, line) != n:
                    print(f"{name}: illegal move in {line}", file=sys.stderr)
                    failures += 1
        print(write_book(args.out, name, lines, origin), len(lines), "lines")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
