#!/usr/bin/env bash
# Makes the board's piece images, sounds and textures under resources/ from the asset files of
# Debian's pychess package (GPL-3+). The package is downloaded and unpacked in a scratch folder,
# never installed or run. The outputs are committed; the build never runs this. Re-run it on a
# Debian machine to remake them, then look at the result before committing.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
resources="$repo/resources"

# Sound file the board plays -> pychess sound it is made from.
declare -A sounds=(
    [move_hit_hurt.wav]=move1.ogg
    [ios_tell.wav]=choice.ogg
    [ios_game_start.wav]=start1.ogg
    [ios_game_end.wav]=obs_end.ogg
    [ios_buzzer.wav]=invalid.ogg
    [serv1a.wav]=invalid.ogg
)

# Texture file -> pychess board image it is made from (wood light enough for black text).
declare -A textures=(
    [grain-pattern-2.jpeg]=wood_l.png
    [wood_grain_2.png]=maple_l.png
)
texture_size=512

install_missing() {
    local missing=() p status
    for p in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing python3 sox libsox-fmt-base librsvg2-bin imagemagick

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt-get download needs fresh package lists on a new machine.
(cd "$work" && { apt-get download pychess 2>/dev/null ||
    { apt-get update -qq && apt-get download pychess; }; })
deb=$(ls "$work"/pychess_*.deb)
dpkg-deb -x "$deb" "$work/root"
share="$work/root/usr/share/pychess"
echo "Assets from $(basename "$deb")"

mkdir -p "$resources/pieces" "$resources/sounds" "$resources/textures"

python3 "$repo/tools/normalise_piece_svgs.py" "$share/pieces" "$resources/pieces"

# Mono 16-bit PCM at 44.1 kHz; no dither, so a re-run gives the same bytes; -G keeps the
# resampled peaks from clipping.
for out in "${!sounds[@]}"; do
    sox -D -G "$share/sounds/${sounds[$out]}" -b 16 -e signed-integer -c 1 -r 44100 \
        "$resources/sounds/$out"
    printf '%-20s from %-12s %5.2f s\n' "$out" "${sounds[$out]}" \
        "$(soxi -D "$resources/sounds/$out")"
done

# The board stretches a texture over its whole view, so the small board tiles are scaled up
# once here with a good filter; their outer pixel rows are uneven and are shaved off first.
for out in "${!textures[@]}"; do
    args=(-shave 2x2 -filter Lanczos -resize "${texture_size}x${texture_size}!" -strip)
    case "$out" in
        *.jpeg) convert "$share/boards/${textures[$out]}" "${args[@]}" -quality 88 \
                    "$resources/textures/$out" ;;
        *.png) convert "$share/boards/${textures[$out]}" "${args[@]}" -colors 256 \
                    "PNG8:$resources/textures/$out" ;;
    esac
    echo "$out from ${textures[$out]}"
done
