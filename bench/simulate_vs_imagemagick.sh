#!/usr/bin/env bash
# Times `pigmora simulate protanopia` against ImageMagick's colour matrix on the same
# 12-megapixel JPEG, both written as BMP, and prints the ratio. Goal: Pigmora at
# least 5 times faster end to end.
#
#   bench/simulate_vs_imagemagick.sh [path/to/pigmora]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
pigmora="${1:-$root/build/bin/pigmora}"
[ -x "$pigmora" ] || { echo "no program at $pigmora; build first" >&2; exit 1; }
# ImageMagick itself: 7's magick, else 6's convert under its own name, so that a wrapper
# named convert earlier in PATH does not stand in for it.
magick=""
for candidate in magick convert-im6.q16 convert; do
    if command -v "$candidate" >/dev/null; then magick="$(command -v "$candidate")"; break; fi
done
[ -n "$magick" ] || { echo "ImageMagick is missing (scripts/setup.sh installs it)" >&2; exit 1; }
echo "ImageMagick: $magick"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A photograph-like picture: smooth colour fields with fine noise, 4000 x 3000.
"$magick" -size 1000x750 plasma:fractal -seed 13 -resize 4000x3000! -attenuate 0.3 +noise Gaussian \
    -quality 90 "$work/in.jpg"
echo "input: $(identify -format '%w x %h, %b' "$work/in.jpg")"

# A widely used linear protanopia matrix.
matrix="0.567 0.433 0 0.558 0.442 0 0 0.242 0.758"

seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

best() {  # the fastest of five runs, so a busy machine disturbs less
    local best="" t
    for _ in 1 2 3 4 5; do
        t=$(seconds "$@")
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    echo "$best"
}

pigmora_time=$(best "$pigmora" simulate protanopia "$work/in.jpg" "$work/pigmora.bmp")
magick_time=$(best "$magick" "$work/in.jpg" -color-matrix "$matrix" "$work/magick.bmp")
[ "$(stat -c %s "$work/pigmora.bmp")" = 36000054 ] || { echo "pigmora wrote no 4000 x 3000 BMP" >&2; exit 1; }

printf 'pigmora simulate protanopia: %.3f s\n' "$pigmora_time"
printf 'convert -color-matrix:       %.3f s\n' "$magick_time"
awk -v m="$magick_time" -v p="$pigmora_time" 'BEGIN { printf "ratio (ImageMagick / Pigmora): %.2f (goal: at least 5)\n", m / p }'
