#!/usr/bin/env bash
# Makes the crazyhouse hand tiles under resources/tiles/ from the board's own wood textures in
# resources/textures/: a square cut from a texture, turned grey and stretched to full contrast,
# then coloured between a darker and a lighter shade of the colour scheme's square colour, so the
# cell shows the scheme's colour with the wood's grain. The outputs are committed; the build never
# runs this. Needs ImageMagick 6 (`convert`).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
textures="$repo/resources/textures"
tiles="$repo/resources/tiles"
size=128

# tile file, texture, cut (WxH+X+Y of the 512 x 512 texture), square colour "R,G,B".
# Schemes 5 (Tan), 6 (Green-2) and 7 (Tan-2), light then dark square colour.
rows=(
    "olight.gif grain-pattern-2.jpeg 256x256+0+0 210,180,140"
    "odark.gif grain-pattern-2.jpeg 256x256+256+256 160,82,45"
    "wdlight.png wood_grain_2.png 256x256+0+0 141,182,135"
    "wddark2.png wood_grain_2.png 256x256+256+256 64,94,68"
    "mlight.gif grain-pattern-2.jpeg 256x256+256+0 246,214,171"
    "mdark.gif grain-pattern-2.jpeg 256x256+0+256 190,124,86"
)

# A shade of "R,G,B" scaled by a percentage, capped at 255.
shade() {
    local IFS=, r g b
    read -r r g b <<<"$1"
    printf 'rgb(%d,%d,%d)' $((r * $2 / 100 > 255 ? 255 : r * $2 / 100)) \
        $((g * $2 / 100 > 255 ? 255 : g * $2 / 100)) $((b * $2 / 100 > 255 ? 255 : b * $2 / 100))
}

mkdir -p "$tiles"
for row in "${rows[@]}"; do
    read -r out texture cut colour <<<"$row"
    args=(-crop "$cut" +repage -filter Lanczos -resize "${size}x${size}!" -colorspace Gray
        -auto-level -colorspace sRGB -type TrueColor
        +level-colors "$(shade "$colour" 88),$(shade "$colour" 108)" -strip)
    case "$out" in
        *.gif) convert "$textures/$texture" "${args[@]}" -colors 128 "$tiles/$out" ;;
        *.png) convert "$textures/$texture" "${args[@]}" -colors 256 "PNG8:$tiles/$out" ;;
    esac
    echo "$out from $texture ($cut) in $colour"
done
