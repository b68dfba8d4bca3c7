#!/usr/bin/env bash
# Start-up of Pigmora against an empty Qt 6 window, the same window showing a line of
# Chinese text and a field (the floor of any window with text), and the colour pickers
# Debian has, round-robin on one X display with a window manager: the time from exec
# to the first window mapped, and the memory then held without the GL libraries (medians). Peers
# that are not installed are left out. Goals: Pigmora at most 1.5x the empty window and
# at most 0.6x the fastest peer, at most 40 MiB. With a BASELINE_FOLDER (another build's
# folder holding bin/pigmora), that Pigmora runs warm in the same rounds, as baseline-warm.
#
#   DISPLAY=:n bench/startup_vs_peers.sh [ROUNDS] [BUILD_FOLDER] [BASELINE_FOLDER]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-9}"
build="${2:-$root/build}"
baseline="${3:-}"
probe="$build/bin/window_map_probe"
empty="$build/bin/empty_qt_window"
text="$build/bin/text_qt_window"
pigmora="$build/bin/pigmora"
for program in "$probe" "$empty" "$text" "$pigmora"; do
    [ -x "$program" ] || { echo "no $program; build the pigmora, empty_qt_window, text_qt_window and window_map_probe targets" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Warm: a program folder that has run before (its settings written).
mkdir "$work/warm"
cp "$pigmora" "$work/warm/pigmora"
cp "$(dirname "$pigmora")"/libpigmora-gui.so "$work/warm/"  # the windows' module
for data in todaytip.ini guide; do
    [ -e "$(dirname "$pigmora")/$data" ] && cp -r "$(dirname "$pigmora")/$data" "$work/warm/"
done
"$probe" 500 "$work/warm/pigmora" >/dev/null

names=(pigmora-warm pigmora-first empty-qt6 text-qt6)
commands=("$work/warm/pigmora" "first" "$empty" "$text")
if [ -n "$baseline" ]; then
    [ -x "$baseline/bin/pigmora" ] || { echo "no $baseline/bin/pigmora" >&2; exit 1; }
    cp -r "$work/warm" "$work/baseline"
    cp "$baseline/bin/pigmora" "$work/baseline/pigmora"
    rm -f "$work/baseline/libpigmora-gui.so"
    [ -e "$baseline/bin/libpigmora-gui.so" ] && cp "$baseline/bin/libpigmora-gui.so" "$work/baseline/"
    "$probe" 500 "$work/baseline/pigmora" >/dev/null
    names+=(baseline-warm)
    commands+=("$work/baseline/pigmora")
fi
for peer in gcolor3 color-picker kcolorchooser gpick; do
    if command -v "$peer" >/dev/null; then names+=("$peer"); commands+=("$(command -v "$peer")"); fi
done

declare -A times memory
for ((round = 1; round <= rounds; round++)); do
    for i in "${!names[@]}"; do
        command="${commands[$i]}"
        if [ "$command" = first ]; then
            # First start: a fresh folder with nothing written yet.
            rm -rf "$work/first"
            cp -r "$work/warm" "$work/first"
            rm -rf "$work/first/config.ini" "$work/first/colors" "$work/first/type_history.ini"
            command="$work/first/pigmora"
        fi
        read -r ms kib < <("$probe" 300 "$command" 2>/dev/null) || { echo "${names[$i]}: no window" >&2; continue; }
        times[${names[$i]}]+="$ms "
        memory[${names[$i]}]+="$kib "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)   rounds: $rounds"
printf '%-16s %10s %12s\n' program "map (ms)" "RSS (MiB)"
declare -A medians
fastest_peer=""
for name in "${names[@]}"; do
    [ -n "${times[$name]:-}" ] || continue
    medians[$name]=$(echo "${times[$name]}" | median)
    mib=$(echo "${memory[$name]}" | median | awk '{ printf "%.1f", $1 / 1024 }')
    printf '%-16s %10.1f %12s\n' "$name" "${medians[$name]}" "$mib"
    case "$name" in pigmora-*|baseline-*|empty-qt6|text-qt6) ;; *)
        if [ -z "$fastest_peer" ] || awk -v a="${medians[$name]}" -v b="${medians[$fastest_peer]}" 'BEGIN { exit !(a < b) }'; then
            fastest_peer=$name
        fi ;;
    esac
done
awk -v t="${medians[text-qt6]}" -v e="${medians[empty-qt6]}" \
    'BEGIN { printf "text window / empty Qt 6 window: %.2f\n", t / e }'
for name in pigmora-warm pigmora-first baseline-warm; do
    [ -n "${medians[$name]:-}" ] || continue
    awk -v p="${medians[$name]}" -v e="${medians[empty-qt6]}" -v t="${medians[text-qt6]}" -v n="$name" \
        'BEGIN { printf "%s / empty Qt 6 window: %.2f (goal: at most 1.5); / text window: %.2f\n", n, p / e, p / t }'
    if [ -n "$fastest_peer" ]; then
        awk -v p="${medians[$name]}" -v f="${medians[$fastest_peer]}" -v n="$name" -v peer="$fastest_peer" \
            'BEGIN { printf "%s / fastest peer (%s): %.2f (goal: at most 0.6)\n", n, peer, p / f }'
    fi
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
