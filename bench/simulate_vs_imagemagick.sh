#!/usr/bin/env bash
# Times `pigmora simulate protanopia` against ImageMagick's colour matrix on the same
# pictures, the two programs taking turns run after run, and prints the ratios and the
# sizes written:
#   - a 12-megapixel JPEG photograph written as BMP (goal: Pigmora at least 5 times faster),
#     and, when libjpeg-turbo's djpeg is installed (Debian: libjpeg-turbo-progs), the floor:
#     Pigmora's processor time at most 1.15 times that of `djpeg -bmp` on the same picture;
#   - 3840 x 2160 PNG screen pictures written as PNG (goal: at least 10 times faster):
#     a web page (text, flat areas and a photograph with noise) and a desktop of
#     windows (the user guide's own screenshots side by side). ImageMagick's matrix
#     gives other pixels than Pigmora's simulation, so its PNG of Pigmora's own pixels
#     is shown too: that is the size to hold ours against. Every PNG written is checked
#     with pngcheck when it is installed and read back by ImageMagick.
#
#   bench/simulate_vs_imagemagick.sh [path/to/pigmora] [RUNS] [jpeg|png]
# The last argument runs the JPEG or the PNG comparisons alone. SCREEN_PNG=path races
# on that PNG (a real screenshot, say) instead of the two made here.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
pigmora="${1:-$root/build/bin/pigmora}"
runs="${2:-5}"
only="${3:-}"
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
if [ "$only" != png ]; then
    "$magick" -seed 13 -size 1000x750 plasma:fractal -resize 4000x3000! -attenuate 0.3 +noise Gaussian \
        -quality 90 "$work/in.jpg"
    echo "JPEG input: $(identify -format '%w x %h, %b' "$work/in.jpg")"
fi

if [ -n "${SCREEN_PNG:-}" ]; then
    cp "$SCREEN_PNG" "$work/screen.png"
    pictures=(screen)
elif [ "$only" != jpeg ]; then
    # A screen picture as a web page gives one: a bar, a column of text, a photograph and
    # a gradient on a light background, 8-bit RGB.
    awk 'BEGIN { srand(3); split("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore magna aliqua colour swatch palette picker", w, " ");
                 for (i = 0; i < 2500; i++) printf "%s ", w[int(rand() * 25) + 1] }' >"$work/text.txt"
    "$magick" -size 3840x2160 xc:'#f3f3f3' \
        \( -size 1600x1800 -background white -fill '#222222' -pointsize 22 caption:@"$work/text.txt" \) -geometry +100+220 -composite \
        \( -seed 7 -size 500x375 plasma:fractal -resize 2000x1500! -attenuate 0.4 +noise Gaussian \) -geometry +1800+200 -composite \
        \( -size 2000x300 gradient:'#4a90d9'-'#f5a623' \) -geometry +1800+1750 -composite \
        -fill '#2b579a' -draw 'rectangle 0,0 3840,110' -fill '#dddddd' -draw 'rectangle 0,2080 3840,2160' \
        -depth 8 -alpha off PNG24:"$work/webpage.png"
    # A desktop of windows: the user guide's screenshots in rows on a plain background.
    layout=() x=0 y=0 row=0
    for shot in "$root"/data/guide/images/*.png "$root"/data/guide/en/images/*.png; do
        read -r w h <<<"$(identify -format '%w %h' "$shot")"
        if ((x + w > 3840)); then x=0; y=$((y + row + 8)); row=0; fi
        ((y + h > 2160)) && continue
        layout+=("$shot" -geometry "+$x+$y" -composite)
        x=$((x + w + 8)); ((h > row)) && row=$h
    done
    "$magick" -size 3840x2160 xc:'#2d5a88' "${layout[@]}" -depth 8 -alpha off PNG24:"$work/windows.png"
    pictures=(webpage windows)
fi

# A widely used linear protanopia matrix.
matrix="0.567 0.433 0 0.558 0.442 0 0 0.242 0.758"

# Wall time and processor time (user + system, which a busy machine stretches far less)
# of one run, in seconds.
seconds() {
    local TIMEFORMAT='%R %U %S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk '{ print $1, $2 + $3 }' <<<"$times"
}

# The fastest of the runs of each, by wall time and by processor time, the two taking
# turns, so that a busy moment of the machine weighs on both alike.
# The smaller of two times; the first when the second is empty.
smaller() { awk -v t="$1" -v b="$2" 'BEGIN { print (b == "" || t < b) ? t : b }'; }

race() {  # race INPUT OUTPUT_EXTENSION
    local input=$1 extension=$2 best_p="" best_m="" cpu_p="" cpu_m="" wall cpu
    for ((run = 1; run <= runs; run++)); do
        read -r wall cpu < <(seconds "$pigmora" simulate protanopia "$input" "$work/pigmora.$extension")
        best_p=$(smaller "$wall" "$best_p")
        cpu_p=$(smaller "$cpu" "$cpu_p")
        read -r wall cpu < <(seconds "$magick" "$input" -color-matrix "$matrix" "$work/magick.$extension")
        best_m=$(smaller "$wall" "$best_m")
        cpu_m=$(smaller "$cpu" "$cpu_m")
    done
    echo "$best_p $best_m $cpu_p $cpu_m"
}

# Processor time of Pigmora and of djpeg writing the JPEG as a BMP, taking turns.
floor_race() {  # floor_race INPUT
    local cpu_p="" cpu_d="" wall cpu
    for ((run = 1; run <= runs; run++)); do
        read -r wall cpu < <(seconds "$pigmora" simulate protanopia "$1" "$work/pigmora.bmp")
        cpu_p=$(smaller "$cpu" "$cpu_p")
        read -r wall cpu < <(seconds djpeg -bmp -outfile "$work/djpeg.bmp" "$1")
        cpu_d=$(smaller "$cpu" "$cpu_d")
    done
    echo "$cpu_p $cpu_d"
}

report() {  # report TITLE GOAL PIGMORA_SECONDS MAGICK_SECONDS PIGMORA_CPU MAGICK_CPU
    printf '%s\n  pigmora simulate protanopia: %.3f s (processor %.3f s)\n  convert -color-matrix:       %.3f s (processor %.3f s)\n' \
        "$1" "$3" "$5" "$4" "$6"
    awk -v m="$4" -v p="$3" -v g="$2" -v mc="$6" -v pc="$5" \
        'BEGIN { printf "  ratio (ImageMagick / Pigmora): %.2f (goal: at least %s); of processor time: %.2f\n", m / p, g, mc / pc }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$only" != png ]; then
    read -r pigmora_time magick_time pigmora_cpu magick_cpu < <(race "$work/in.jpg" bmp)
    [ "$(stat -c %s "$work/pigmora.bmp")" = 36000054 ] || { echo "pigmora wrote no 4000 x 3000 BMP" >&2; exit 1; }
    report "JPEG -> BMP, 4000 x 3000" 5 "$pigmora_time" "$magick_time" "$pigmora_cpu" "$magick_cpu"
    if command -v djpeg >/dev/null; then
        read -r pigmora_cpu djpeg_cpu < <(floor_race "$work/in.jpg")
        awk -v p="$pigmora_cpu" -v d="$djpeg_cpu" 'BEGIN { printf "  processor time, Pigmora %.3f s against djpeg -bmp %.3f s: %.2fx (goal: at most 1.15x)\n", p, d, p / d }'
    else
        echo "  djpeg is not installed (Debian: libjpeg-turbo-progs): the floor is not measured"
    fi
fi
[ "$only" = jpeg ] && exit 0

for picture in "${pictures[@]}"; do
    echo "PNG input, $picture: $(identify -format '%w x %h, %b' "$work/$picture.png")"
    read -r pigmora_time magick_time pigmora_cpu magick_cpu < <(race "$work/$picture.png" png)
    report "PNG -> PNG, $picture, $(identify -format '%w x %h' "$work/$picture.png")" 10 "$pigmora_time" "$magick_time" "$pigmora_cpu" "$magick_cpu"
    if command -v pngcheck >/dev/null; then pngcheck -q "$work/pigmora.png" && echo "  pngcheck: Pigmora's PNG is valid"; fi
    [ "$(identify -format '%w x %h' "$work/pigmora.png")" = "$(identify -format '%w x %h' "$work/$picture.png")" ] || { echo "ImageMagick cannot read Pigmora's PNG" >&2; exit 1; }
    "$magick" "$work/pigmora.png" PNG24:"$work/pigmora-by-magick.png"
    printf '  sizes: Pigmora %s bytes, ImageMagick %s bytes, ImageMagick writing Pigmora'"'"'s pixels %s bytes\n' \
        "$(stat -c %s "$work/pigmora.png")" "$(stat -c %s "$work/magick.png")" "$(stat -c %s "$work/pigmora-by-magick.png")"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
