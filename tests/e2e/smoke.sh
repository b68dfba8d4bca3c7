#!/usr/bin/env bash
# Real-input smoke tests: the real program on a virtual X display with a window
# manager, driven by pointer moves, clicks and keys as a person gives them.
#
#   smoke.sh CASE PROGRAM
#
# CASE is web-palette, controls, second-start or drag-color. Each run has its own display, its
# own window manager and its own copy of the program in a temporary folder (the
# program keeps config.ini beside itself), and stops all of them at the end.
# Waits poll for what they wait for, each with a deadline.
set -euo pipefail

case_name="${1:?usage: smoke.sh CASE PROGRAM}"
program="${2:?usage: smoke.sh CASE PROGRAM}"

fail() {
  echo "FAIL [$case_name] at ${SECONDS}s: $*" >&2
  # What the screen showed, kept in the working folder for a look.
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
    import -window root "$PWD/e2e-$case_name-failure.png" 2>/dev/null && echo "screen: $PWD/e2e-$case_name-failure.png" >&2
  fi
  local log
  for log in "${work:-/nonexistent}"/*.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

step() { echo "[$case_name ${SECONDS}s] $*"; }

for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x "$program" ] || fail "no program at $program"

work="$(mktemp -d "${TMPDIR:-/tmp}/pigmora-e2e.XXXXXX")"
started_pids=()

cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${started_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# --- waiting -------------------------------------------------------------------

# poll SECONDS COMMAND...: runs COMMAND until it succeeds (status 0) or time is up (1).
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# wait_for SECONDS WHAT COMMAND...: poll, failing the case when time is up.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  poll "$seconds" "$@" || fail "timed out after ${seconds}s waiting for: $what"
}

running() { kill -0 "$1" 2>/dev/null; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# --- the display -----------------------------------------------------------------

# xprop exits 0 when the property is missing too, so look for the window it names.
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_window_manager: openbox on the display; once seen failing to open a display
# that had just answered, so a start that does not take is tried again.
start_window_manager() {
  local attempt wm
  for attempt in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    started_pids+=("$wm")
    poll 10 window_manager_running && return 0
    kill "$wm" 2>/dev/null || true
    echo "openbox did not start (attempt $attempt): $(tail -n 1 "$work/openbox.log")" >&2
  done
  fail "openbox did not manage the display"
}

start_display() {
  local attempt number
  for attempt in 1 2 3 4 5 6 7 8; do
    number=$((200 + RANDOM % 700))
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    started_pids+=("$xvfb")
    export DISPLAY=":$number"
    local deadline=$((SECONDS + 10))
    while running "$xvfb" && [ "$SECONDS" -lt "$deadline" ]; do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.05
    done
    if running "$xvfb" && xdpyinfo >/dev/null 2>&1; then
      start_window_manager
      return 0
    fi
  done
  cat "$work/xvfb.log" >&2 || true
  fail "Xvfb could not start a display"
}

# --- the program -----------------------------------------------------------------

# make_folder NAME: a program folder with its own copy of the program, its module and
# the data that ships beside it (the tips, the guide), as a portable copy has.
make_folder() {
  mkdir -p "$work/$1"
  cp "$program" "$work/$1/pigmora"
  cp "$(dirname "$program")/libpigmora-gui.so" "$work/$1/"
  local data
  for data in todaytip.ini guide; do
    [ -e "$(dirname "$program")/$data" ] && cp -r "$(dirname "$program")/$data" "$work/$1/"
  done
  echo "$work/$1"
}

# start_pigmora FOLDER [LOG]: starts the copy in FOLDER; sets pid.
start_pigmora() {
  local log="${2:-$1.log}"
  (cd "$1" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ./pigmora >"$log" 2>&1) &
  pid=$!
  started_pids+=("$pid")
}

# main_window PID: the id of the program's visible main window ("Pigmora").
main_window() {
  xdotool search --all --onlyvisible --pid "$1" --name '^Pigmora$' 2>/dev/null | head -n 1
}

# await_window PID: waits for the main window and reads its place; sets wid, win_x,
# win_y (the window's top-left on the screen, inside the frame) and menu_height.
await_window() {
  wait_for 20 "the main window of process $1" main_window "$1"
  wid="$(main_window "$1")"
  [ -n "$wid" ] || fail "no main window"
  dismiss_tips "$1"
  read_geometry
}

# dismiss_tips PID: closes the tips window a first start opens over the main window,
# as a user would, when it comes.
tips_window() { xdotool search --all --onlyvisible --pid "$1" --name '^每日小秘訣$' 2>/dev/null | head -n 1 | grep .; }
no_tips_window() { ! tips_window "$1"; }
dismiss_tips() {
  poll 5 tips_window "$1" || return 0
  local tips attempt
  # The window manager may call the window active a moment before Qt has the
  # keyboard focus, and then the key goes nowhere: try again while it is open.
  for attempt in 1 2 3 4; do
    tips="$(tips_window "$1")" || return 0
    activate "$tips"
    key alt+F4
    poll 3 no_tips_window "$1" && return 0
  done
  fail "the tips window did not close on alt+F4"
}

read_geometry() {
  local info
  info="$(xwininfo -id "$wid")"
  win_x="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")"
  win_y="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")"
  win_w="$(awk '/Width:/ {print $2}' <<<"$info")"
  win_h="$(awk '/Height:/ {print $2}' <<<"$info")"
  # The window is the menu bar and 270 pixels of form below it.
  menu_height=$((win_h - 270))
  [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] || fail "unexpected window height $win_h"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! viewable "$1"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() {
  xdotool windowactivate "$1" >/dev/null 2>&1 || true
  wait_for 10 "window $1 active" active_is "$1"
}

# --- input, as a person gives it ---------------------------------------------------

# at X Y: moves the pointer to a point of the form (below the menu bar).
at() { xdotool mousemove "$((win_x + $1))" "$((win_y + menu_height + $2))"; }

click() {
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

# key KEYS...: each key pressed and released 0.2 s later.
key() {
  local k
  for k in "$@"; do
    xdotool keydown "$k"
    sleep 0.2
    xdotool keyup "$k"
    sleep 0.05
  done
}

# sweep X Y W H STEP: the pointer over every point of a grid in the rectangle, in
# one xdotool run.
sweep() {
  local x0="$1" y0="$2" w="$3" h="$4" step="$5" x y args=()
  for ((y = y0; y < y0 + h; y += step)); do
    for ((x = x0; x < x0 + w; x += step)); do
      args+=(mousemove "$((win_x + x))" "$((win_y + menu_height + y))")
    done
  done
  xdotool "${args[@]}"
}

# expect_running PID WHAT
expect_running() { running "$1" || fail "the program ended (crashed?) during: $2"; }

# close_normally PID FOLDER: closes the main window as the user does and waits for
# the program to end, writing config.ini.
close_normally() {
  activate "$wid"
  key alt+F4
  wait_for 15 "the program to end after Alt+F4" ended "$1"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  [ -s "$2/config.ini" ] || fail "no config.ini written on closing"
}

ini_value() { tr -d '\r' <"$1/config.ini" | awk -F= -v k="$2" '$1 == k {print $2}'; }

# --- the cases -------------------------------------------------------------------

# The web palette: open it, the pointer over every cell (the marker follows it, so
# most moves land on the marker), pick one, check the colour.
case_web_palette() {
  local folder
  folder="$(make_folder palette)"
  start_pigmora "$folder"
  await_window "$pid"
  # "網頁色盤" (132, 34, 89 x 25) drops the palette right under it.
  activate "$wid"
  at 170 46
  click
  # The palette picture: 18 x 12 cells of 11 pixels and a bottom row of 12, at
  # (136, 85) of the form once the panel is open.
  local ix=136 iy=85 row column args=()
  sleep 0.3
  for ((row = 0; row < 12; row++)); do
    for ((column = 0; column < 18; column++)); do
      args+=(mousemove "$((win_x + ix + column * 11 + 6))" "$((win_y + menu_height + iy + row * 11 + 6))" sleep 0.005)
    done
  done
  for ((column = 0; column < 12; column++)); do
    args+=(mousemove "$((win_x + ix + column * 11 + 6))" "$((win_y + menu_height + iy + 12 * 11 + 6))" sleep 0.005)
  done
  step "cell sweep"
  xdotool "${args[@]}"
  expect_running "$pid" "the sweep over the web palette"
  # Back and forth across cell edges, where the marker takes the moves.
  step "fine sweep"
  sweep "$ix" "$iy" 198 143 5
  expect_running "$pid" "the fine sweep over the web palette"
  # Column 7, row 8 of the cube arrangement is #CC3366.
  at $((ix + 7 * 11 + 5)) $((iy + 8 * 11 + 5))
  sleep 0.1
  at $((ix + 7 * 11 + 6)) $((iy + 8 * 11 + 6))
  click
  expect_running "$pid" "picking from the web palette"
  close_normally "$pid" "$folder"
  local color
  color="$(ini_value "$folder" LastColor)"
  # red + 256 x green + 65536 x blue of #CC3366
  [ "$color" = "$((0xCC + 256 * 0x33 + 65536 * 0x66))" ] || fail "picked LastColor=$color, expected #CC3366"
}

# Every visible control under the pointer, each menu opened and closed by keys, the
# screen picker started and cancelled, the image picker opened and closed; then the
# program still runs and closes normally.
case_controls() {
  local folder
  folder="$(make_folder controls)"
  start_pigmora "$folder"
  await_window "$pid"

  # Without config.ini the window's frame is centred on the screen.
  local frame frame_x frame_y frame_w frame_h
  wait_for 10 "the frame extents" xprop -id "$wid" _NET_FRAME_EXTENTS
  frame="$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r fl fr ft fb <<<"$frame"
  centred() {
    read_geometry
    frame_x=$((win_x - fl)) frame_y=$((win_y - ft)) frame_w=$((win_w + fl + fr)) frame_h=$((win_h + ft + fb))
    local dx=$((frame_x + frame_w / 2 - screen_w / 2)) dy=$((frame_y + frame_h / 2 - screen_h / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
  }
  poll 5 centred || fail "frame at $frame_x,$frame_y ${frame_w}x$frame_h is not centred on ${screen_w}x$screen_h"

  activate "$wid"
  # The three pages, each swept; Ctrl+Tab from the red or hue field shows the next.
  local page
  for page in 0 1 2; do
    step "sweep page $page"
    sweep 0 0 542 270 12
    expect_running "$pid" "the sweep over page $page"
    [ "$page" -lt 2 ] || break
    at 22 132
    click
    key ctrl+Tab
  done

  # Each menu of the menu bar opened and closed by keys: F10 (or Alt) to the bar,
  # Down opens the first, Right walks along, Escape closes.
  step "menus"
  local menus=5 m
  activate "$wid"
  key alt
  key Down
  for ((m = 1; m < menus; m++)); do
    wait_for 5 "menu $m open" menu_open
    key Right
  done
  wait_for 5 "the last menu open" menu_open
  key Escape Escape
  wait_for 5 "the menus closed" menu_closed
  expect_running "$pid" "the menus"

  step "screen picker"
  # The screen picker: "螢幕取色" hides the window and covers the screen; Escape cancels.
  at 260 46
  click
  wait_for 10 "the main window hidden for the screen pick" unmapped "$wid"
  wait_for 10 "the screen picker" picker_shown
  sleep 0.3
  key Escape
  wait_for 10 "the main window back after the cancelled pick" viewable "$wid"
  expect_running "$pid" "the screen picker"

  step "image picker"
  # The image picker, from the 工具 menu (third): opened by keys, closed with Alt+F4.
  # The menu is 螢幕取色 (a submenu), 圖像取色, ...: the picture picker is the second
  # item. A key that reaches the menu before it holds the keyboard is lost, so a
  # person would try again.
  local attempt
  for attempt in 1 2 3; do
    activate "$wid"
    key alt Right Right Down
    wait_for 5 "the 工具 menu open" menu_open
    sleep 0.3
    key Down Return
    poll 10 image_picker && break
    key Escape Escape Escape
    poll 5 menu_closed || true
  done
  wait_for 1 "the image picker" image_picker
  local picker
  picker="$(image_picker)"
  step "image picker window $picker"
  activate "$picker"
  key alt+F4
  wait_for 10 "the image picker closed" no_image_picker
  expect_running "$pid" "the image picker"

  close_normally "$pid" "$folder"
  [ -n "$(ini_value "$folder" MianFormX)" ] || fail "config.ini holds no window position"
}

# The program's windows named NAME at SIZE (WxH, or any), anywhere in the tree, shown.
shown_windows() {
  local w
  for w in $(xwininfo -root -tree | awk -v name="\"$1\":" -v size="$2" \
    '$2 == name && $0 !~ / 1x1\+/ && (size == "any" || index($0, " " size "+")) {print $1}'); do
    viewable "$w" && echo "$w"
  done
}
# Open menus are shown popups of a menu type (tool tips are not); unmanaged, they
# are children of the root window.
menu_windows() {
  local w
  for w in $(xwininfo -root -children | awk '$2 == "\"Pigmora\":" && $0 !~ / 1x1\+/ {print $1}'); do
    [ "$w" = "$wid" ] && continue
    viewable "$w" && xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU' && echo "$w"
  done
}
menu_open() { [ -n "$(menu_windows)" ]; }
menu_closed() { [ -z "$(menu_windows)" ]; }
# The screen picker covers the whole screen.
picker_shown() { [ -n "$(shown_windows Pigmora "${screen_w}x$screen_h")" ]; }
image_picker() { xdotool search --all --onlyvisible --pid "$pid" --name '^圖像取色$' 2>/dev/null | head -n 1 | grep .; }
no_image_picker() { ! image_picker; }

# A second start in the same folder brings the first to the front and ends; a start
# in another folder is a Pigmora of its own.
case_second_start() {
  local first other
  first="$(make_folder first)"
  other="$(make_folder other)"
  start_pigmora "$first"
  local first_pid=$pid
  await_window "$first_pid"
  local first_wid=$wid
  start_pigmora "$other"
  local other_pid=$pid
  await_window "$other_pid"
  local other_wid=$wid
  # The other folder's window, clicked, is the active one now.
  activate "$other_wid"
  at 300 200
  click
  wait_for 10 "the other folder's window active" active_is "$other_wid"

  start_pigmora "$first" "$first.second.log"
  local second_pid=$pid
  wait_for 15 "the second start in the same folder to end" ended "$second_pid"
  local status=0
  wait "$second_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$first.second.log")"
  wait_for 10 "the first window brought to the front" active_is "$first_wid"
  expect_running "$first_pid" "the second start"
  expect_running "$other_pid" "the second start"
  [ -n "$(main_window "$first_pid")" ] && [ -n "$(main_window "$other_pid")" ] || fail "a Pigmora window went away"

  wid=$first_wid
  close_normally "$first_pid" "$first"
  wid=$other_wid
  close_normally "$other_pid" "$other"
  [ ! -e "$first/pigmora.lock" ] || fail "the lock file stayed after a normal close"
}

# The current colour dragged with the pointer from its panel onto the first item of
# the open set: the colour goes in above that item and the set's file is written.
case_drag_color() {
  local folder
  folder="$(make_folder drag)"
  mkdir -p "$folder/colors"
  printf '255\r\n' >"$folder/colors/drop.color"
  start_pigmora "$folder"
  await_window "$pid"
  activate "$wid"
  # A colour of its own: Ctrl+R ("亂數顏色") draws one.
  key ctrl+r
  sleep 0.3
  step "drag"
  # From the middle of the current colour panel (4, 8, 49 x 49) in small steps, as
  # a hand moves, to the first row of the swatch list (346, 118).
  at 28 32
  xdotool mousedown 1
  sleep 0.2
  local i args=()
  for ((i = 1; i <= 20; i++)); do
    args+=(mousemove "$((win_x + 28 + (400 - 28) * i / 20))" "$((win_y + menu_height + 32 + (125 - 32) * i / 20))" sleep 0.03)
  done
  xdotool "${args[@]}"
  at 401 125
  sleep 0.3
  xdotool mouseup 1
  dropped() { [ "$(tr -d '\r' <"$folder/colors/drop.color" | wc -l)" -eq 2 ]; }
  wait_for 10 "the dropped colour in the set's file" dropped
  expect_running "$pid" "the drag"
  close_normally "$pid" "$folder"
  local expected
  expected="$(printf '%s\n255' "$(ini_value "$folder" LastColor)")"
  [ "$(tr -d '\r' <"$folder/colors/drop.color")" = "$expected" ] ||
    fail "the set holds $(tr '\r\n' '  ' <"$folder/colors/drop.color"), expected the current colour above 255"
}

start_display
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
case "$case_name" in
  web-palette) case_web_palette ;;
  controls) case_controls ;;
  second-start) case_second_start ;;
  drag-color) case_drag_color ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS [$case_name]"
