#!/usr/bin/env bash
# Makes resources/fonts/corvane-control-pictures.ttf: the control pictures (U+2400 to U+2426) and
# the replacement character (U+FFFD) of GNU FreeFont's FreeMono, from Debian's fonts-freefont-ttf
# package (GPL-3+ with the font exception), under a family name of its own. The screens show
# control characters of other people's text as these pictures, and few fonts have them. The
# package is downloaded and unpacked in a scratch folder, never installed. The output is
# committed; the build never runs this. Re-run it on a Debian machine to remake it.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
out="$repo/resources/fonts/corvane-control-pictures.ttf"

if ! /usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends python3-fonttools
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt-get download needs fresh package lists on a new machine.
(cd "$work" && { apt-get download fonts-freefont-ttf 2>/dev/null ||
    { apt-get update -qq && apt-get download fonts-freefont-ttf; }; })
deb=$(ls "$work"/fonts-freefont-ttf_*.deb)
dpkg-deb -x "$deb" "$work/root"
echo "Font from $(basename "$deb")"

mkdir -p "$(dirname "$out")"
/usr/bin/python3 - "$work/root/usr/share/fonts/truetype/freefont/FreeMono.ttf" "$out" <<'PY'
import sys
from fontTools import subset
from fontTools.ttLib import TTFont

source, target = sys.argv[1], sys.argv[2]
options = subset.Options()
options.name_IDs = ['*']
options.notdef_outline = True
options.layout_features = []
options.hinting = False
options.drop_tables += ['FFTM']
font = TTFont(source, recalcTimestamp=False)
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=list(range(0x2400, 0x2427)) + [0xFFFD])
subsetter.subset(font)
# A family name of its own, so the font never stands in for an installed FreeMono.
family = 'Corvane Control Pictures'
for record in font['name'].names:
    if record.nameID in (1, 4, 16):
        record.string = family
    elif record.nameID == 6:
        record.string = family.replace(' ', '')
    elif record.nameID == 3:
        record.string = family + ' (GNU FreeFont FreeMono)'
# Fixed times, so a re-run gives the same bytes.
font['head'].created = font['head'].modified = 0
font.save(target, reorderTables=True)
PY
echo "Wrote $out ($(stat -c %s "$out") bytes)"
