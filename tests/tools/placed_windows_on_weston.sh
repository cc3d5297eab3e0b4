#!/usr/bin/env bash
# Where the game's placed windows land under weston with XWayland. Starts
# weston (headless, or nested in the X display given), runs the game RUNS
# times and each time opens Levels twice through the New Game button, then
# prints where Levels is from the main window, in pixels of the X server:
# "frames" from the main window's frame to Levels' frame (weston draws both
# alike, so this is also the distance between their outer corners) and
# "clients" between their client areas. The game places Levels 1000 twips
# (67 px) right of and below the main window's outer corner, so both must
# read 67,67: the script fails when any reading differs. Needs weston,
# Xwayland, xdotool and xwininfo; ./dev test runs it headless.
#
#   tests/tools/placed_windows_on_weston.sh GAME [headless | nested HOST_DISPLAY] [RUNS]
#
# With EARLY=1 in the environment New Game is pressed as soon as the main
# window is on the screen, before weston may have placed it; GAME_LOG=FILE
# keeps what the game prints.
#
# Keys go to the windows as sent events, not through the XTEST extension:
# Xwayland has no pointer or keyboard under the headless backend and fails
# on XTEST input there.
set -eu

game=$(realpath "$1")
backend=${2:-headless}
host=""
if [ "$backend" = nested ]; then
  host=$3
  shift
fi
runs=${3:-5}

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=""
game_pid=""
finish() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

if [ "$backend" = nested ]; then
  DISPLAY=$host XDG_RUNTIME_DIR=$work weston --backend=x11-backend.so --use-pixman --xwayland \
    --socket=placed --width=1400 --height=1000 >"$work/weston.log" 2>&1 &
else
  XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --xwayland --socket=placed \
    --width=1400 --height=1000 >"$work/weston.log" 2>&1 &
fi
weston_pid=$!
for _ in $(seq 50); do
  grep -q "xserver listening on display" "$work/weston.log" && break
  sleep 0.1
done
x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
[ -n "$x_display" ] || { cat "$work/weston.log"; exit 1; }
export DISPLAY=$x_display

source "$(dirname "$0")/../support/x_display.sh"
# The window titled exactly so, once it is on the screen: a window that
# never shows fails the run rather than holding it for good.
window() {
  local found
  found=$(with_title "$1" 30)
  [ -n "$found" ] || { echo "placed_windows_on_weston: no window \"$1\"" >&2; exit 1; }
  echo "$found"
}
# A window's frame: its parent, as the window manager reparents it.
frame() { xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    END {print x, y}'
}
# "frames x,y, clients x,y": Levels from the main window.
distance() {
  main=$(window Orbilan)
  levels=$(window Levels)
  set -- $(corner "$(frame "$main")") $(corner "$(frame "$levels")") $(corner "$main") \
    $(corner "$levels")
  echo "frames $(($3 - $1)),$(($4 - $2)), clients $(($7 - $5)),$(($8 - $6))"
}
# Opens Levels with New Game (it has the focus in the main window) and lets
# it settle. weston places an XWayland window when it is next drawn, which
# under the headless backend only a change of focus brings about; the game
# may make Levels anew meanwhile, so the focus goes to whichever is there.
open_levels() {
  xdotool key --window "$(window Orbilan)" space
  for _ in $(seq 8); do
    xdotool windowfocus "$(window Levels)" 2>/dev/null || true
    sleep 0.25
  done
}
# Levels' OK, one Tab from its options.
close_levels() {
  xdotool key --window "$(window Levels)" Tab space
  sleep 0.5
}

expected="frames 67,67, clients 67,67"
misplaced=0
mkdir "$work/game"
for run in $(seq "$runs"); do
  (cd "$work/game" && WAYLAND_DISPLAY=placed XDG_RUNTIME_DIR=$work exec "$game") \
    >>"${GAME_LOG:-$work/game.log}" 2>&1 &
  game_pid=$!
  window Orbilan >/dev/null
  [ "${EARLY:-0}" = 1 ] || sleep 1
  open_levels
  first=$(distance)
  close_levels
  open_levels
  second=$(distance)
  echo "run $run: first opening $first; second opening $second"
  [ "$first" = "$expected" ] && [ "$second" = "$expected" ] || misplaced=$((misplaced + 1))
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
done
if [ "$misplaced" -gt 0 ]; then
  echo "placed_windows_on_weston: Levels was not at 67,67 in $misplaced of $runs runs" >&2
  exit 1
fi
echo "placed_windows_on_weston: Levels at 67,67 in all $runs runs"
