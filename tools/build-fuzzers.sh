#!/usr/bin/env bash
# Builds the libFuzzer targets (tools/fuzz_*.cpp), the protocol's and the feed reader's, with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer into build/fuzz/. Not part of
# `make test`. Run one with, e.g.:
#   build/fuzz/fuzz_server_stream -max_total_time=300 build/fuzz/corpus/server_stream
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz targets" >&2; exit 1; }

out=build/fuzz
mkdir -p "$out/obj"
flags=(-std=c++20 -g -O1 -Isrc -fno-omit-frame-pointer -fsanitize=address,undefined
       -fno-sanitize-recover=undefined -DCORVANE_BUILT_RESOURCES=\"build/resources\")

# Every plain core folder the targets may reach; a folder without sources adds nothing. Of the
# built-in engine only its command reader, which needs nothing of the engine.
shopt -s nullglob
objects=()
for source in src/platform/*.cpp src/text/*.cpp src/chess/*.cpp src/settings/*.cpp \
    src/session/*.cpp src/seeks/*.cpp src/protocol/*.cpp src/openings/*.cpp \
    src/xboard/xboard_command.cpp; do
    object="$out/obj/$(echo "$source" | tr '/' '_').o"
    # Rebuilt when the source or any header changed since, so no object keeps an old layout.
    if [[ ! -f "$object" || "$source" -nt "$object" || -n $(find src -name '*.h' -newer "$object" -print -quit) ]]; then
        clang++ "${flags[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
    fi
    objects+=("$object")
done

for target in tools/fuzz_*.cpp; do
    name=$(basename "$target" .cpp)
    clang++ "${flags[@]}" -fsanitize=fuzzer "$target" "${objects[@]}" -lsqlite3 -o "$out/$name"
    echo "built $out/$name"
done

# Seeds of the feed reader: the feed fixtures of the tests.
mkdir -p "$out/corpus/feed_reader"
cp tests/seeks/data/*.xml "$out/corpus/feed_reader/"

# Seeds: the server side of the protocol test scripts, with "^Y" turned into the marker byte.
mkdir -p "$out/corpus/server_stream"
for script in tests/protocol/data/*.txt; do
    grep -E '^>' "$script" | sed -E 's/^>>? //; s/\^Y/\x19/g' > "$out/corpus/server_stream/$(basename "$script")"
done

# Seeds of the line readers: the style-12, holdings and FEN lines of the test scripts and fixtures.
mkdir -p "$out/corpus/style12_line" "$out/corpus/holdings_line" "$out/corpus/fen" \
    "$out/corpus/pgn_log_file_name"
grep -h '^> <12>' tests/protocol/data/*.txt | sed 's/^> //' | split -l 1 - "$out/corpus/style12_line/line-"
grep -h '^> <b1>' tests/protocol/data/*.txt | sed 's/^> //' | split -l 1 - "$out/corpus/holdings_line/line-" || true
printf 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1' > "$out/corpus/fen/start"
printf 'tester\n86 7 tester opponent {[Event "x"]}' > "$out/corpus/pgn_log_file_name/member"

# Seeds of the engine's command reader and of the panel's line filter.
mkdir -p "$out/corpus/xboard_command" "$out/corpus/analysis_line"
for command in new "level 0 1 1" post hard force e2e4 e7e8q "setboard 8/8/8/8/8/8/8/K6k w - - 0" \
    analyze exit quit; do
    printf '%s' "$command" > "$out/corpus/xboard_command/$(echo "$command" | tr ' /' '__')"
done
printf '12   35   120   456789   e4   e5   Nf3' > "$out/corpus/analysis_line/thinking"
printf '5 -20 3 1234 1. ... e5 2. Nf3 Nc6' > "$out/corpus/analysis_line/black"

# Seeds of the PGN reader: the test fixtures and the start of the engine-game collection.
mkdir -p "$out/corpus/pgn_reader"
cp tests/openings/data/*.pgn "$out/corpus/pgn_reader/"
head -c 4000 resources/openings/engine-games.pgn > "$out/corpus/pgn_reader/engine-games-start.pgn"
