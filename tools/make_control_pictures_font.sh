#!/usr/bin/env bash
# Makes resources/fonts/corvane-control-pictures.ttf: the control pictures (U+2400 to U+2426) and
# the replacement character (U+FFFD), under a family name of its own. The screens show control
# characters of other people's text as these pictures, and few fonts have them. The pictures of
# the C0 controls, SP and DEL (U+2400 to U+2421) are drawn here to be read at a glance at any
# text size: a box as tall as capitals, filled (so drawn in the text's own colour), with the
# control's abbreviation ("NUL", "ESC", "LF") cut out of it in the bold capitals of GNU
# FreeFont's FreeSansBold. The other pictures and the replacement character are FreeMono's
# outlines, unchanged. Both fonts come from Debian's fonts-freefont-ttf package (GPL-3+ with the
# font exception), which is downloaded and unpacked in a scratch folder, never installed. The
# output is committed; the build never runs this. Re-run it on a Debian machine to remake it.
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
echo "Fonts from $(basename "$deb")"

mkdir -p "$(dirname "$out")"
fonts="$work/root/usr/share/fonts/truetype/freefont"
/usr/bin/python3 - "$fonts/FreeMono.ttf" "$fonts/FreeSansBold.ttf" "$out" <<'PY'
import sys
from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

source, letters_source, target = sys.argv[1], sys.argv[2], sys.argv[3]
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

# The abbreviations of the C0 controls, SP and DEL, as the Unicode names of their pictures give
# them.
ABBREVIATIONS = ('NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI DLE DC1 DC2 DC3 DC4 '
                 'NAK SYN ETB CAN EM SUB ESC FS GS RS US SP DEL').split()
# In font units of 1000 to the em: the box stands on the baseline and is as tall as capitals
# (0.68 em, between those of Liberation Mono and DejaVu Sans); the letters inside are 0.48 em
# tall, a little narrowed, so that three fit in two cells of a console.
BOX_TOP = 680
LETTER_HEIGHT = 480
NARROWING = 0.82
SIDE = 70
GAP = 40
RADIUS = 90
ROOM = 120

letters = TTFont(letters_source)
letter_glyphs = letters.getGlyphSet()
letter_cmap = letters.getBestCmap()
scale = LETTER_HEIGHT / letters['OS/2'].sCapHeight


def ink(name):
    pen = BoundsPen(letter_glyphs)
    letter_glyphs[name].draw(pen)
    return pen.bounds


def box(pen, left, right):
    # Clockwise, as TrueType draws what is filled.
    bottom, top, r = 0, BOX_TOP, RADIUS
    pen.moveTo((left, bottom + r))
    pen.lineTo((left, top - r))
    pen.qCurveTo((left, top), (left + r, top))
    pen.lineTo((right - r, top))
    pen.qCurveTo((right, top), (right, top - r))
    pen.lineTo((right, bottom + r))
    pen.qCurveTo((right, bottom), (right - r, bottom))
    pen.lineTo((left + r, bottom))
    pen.qCurveTo((left, bottom), (left, bottom + r))
    pen.closePath()


cmap = font.getBestCmap()
for offset, abbreviation in enumerate(ABBREVIATIONS):
    names = [letter_cmap[ord(c)] for c in abbreviation]
    widths = [(ink(n)[2] - ink(n)[0]) * scale * NARROWING for n in names]
    inner = sum(widths) + GAP * (len(names) - 1)
    left, right = ROOM / 2, ROOM / 2 + 2 * SIDE + inner
    pen = TTGlyphPen(None)
    box(pen, left, right)
    # The letters run the other way round, so they are cut out of the box.
    x = left + SIDE
    baseline = (BOX_TOP - LETTER_HEIGHT) / 2
    for name, width in zip(names, widths):
        shift = x - ink(name)[0] * scale * NARROWING
        placed = TransformPen(ReverseContourPen(pen),
                              (scale * NARROWING, 0, 0, scale, shift, baseline))
        outline = DecomposingRecordingPen(letter_glyphs)
        letter_glyphs[name].draw(outline)
        outline.replay(placed)
        x += width + GAP
    glyph = pen.glyph()
    name = cmap[0x2400 + offset]
    font['glyf'][name] = glyph
    glyph.recalcBounds(font['glyf'])
    font['hmtx'][name] = (round(right + ROOM / 2), glyph.xMin)

# A family name of its own, so the font never stands in for an installed FreeMono.
family = 'Corvane Control Pictures'
for record in font['name'].names:
    if record.nameID in (1, 4, 16):
        record.string = family
    elif record.nameID == 6:
        record.string = family.replace(' ', '')
    elif record.nameID == 3:
        record.string = family + ' (GNU FreeFont FreeMono and FreeSansBold)'
# Fixed times, so a re-run gives the same bytes.
font['head'].created = font['head'].modified = 0
font.save(target, reorderTables=True)
PY
echo "Wrote $out ($(stat -c %s "$out") bytes)"
