#!/usr/bin/env bash
# What Orca says of a game played with the keyboard alone: Debian's screen
# reader (Orca 43) with the game on a virtual display of its own, under
# openbox, with a session bus and an accessibility bus of their own and no
# speech synthesizer; what Orca would speak is read from its debug log (its
# "SPEECH OUTPUT" lines). The game is the same every run, since its random
# source is never seeded. Each step presses keys and waits until Orca says
# what the step expects; a step whose words do not come within its time
# fails the script. On success the transcript is written to TRANSCRIPT (the
# standard output without one).
#
#   tests/tools/orca_transcript.sh GAME [TRANSCRIPT]
#
# Needs Xvfb, openbox, orca, dbus-run-session, xdotool and python3, which
# ./dev installs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside ]; then
  game=$(realpath "$1")
  transcript=${2:-}
  work=$(mktemp -d)
  chmod 700 "$work"
  xvfb=""
  finish() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
  }
  trap finish EXIT
  source "$here/../support/x_display.sh"
  start_display "$work"
  status=0
  dbus-run-session -- "$0" --inside "$work" "$game" || status=$?
  # One line an utterance: the log breaks an utterance's own line breaks
  # onto lines of their own, indented, which are joined again with " / ".
  spoken=$(awk '
    /SPEECH OUTPUT: / { if (said != "") print said; said = $0; sub(/^.*SPEECH OUTPUT: /, "", said); next }
    said != "" && /^                  / { more = $0; sub(/^ +/, "", more); said = said " / " more; next }
    { if (said != "") print said; said = "" }
    END { if (said != "") print said }' "$work/orca.log" 2>/dev/null |
    sed -E "s/^'//; s/' ?(\{.*)?\$//" || true)
  if [ "$status" -ne 0 ]; then
    echo "orca_transcript: the last words Orca said:" >&2
    printf '%s\n' "$spoken" | tail -n 40 >&2
    # What Orca made of the game's window and focus events in the failed
    # step, and why.
    echo "orca_transcript: what Orca did with the last step's window and focus events:" >&2
    tail -n +"$(($(cat "$work/mark" 2>/dev/null || echo 0) + 1))" "$work/orca.log" 2>/dev/null |
      grep -E 'EVENT MANAGER: (window:|focus:|object:state-changed:focused)|DEFAULT: |INPUT EVENT: Updated|SPEECH OUTPUT' |
      cut -c 1-160 | tail -n 40 >&2 || true
    tail -n 20 "$work/orca.out" "$work/game.log" >&2 2>/dev/null || true
    exit "$status"
  fi
  if [ -n "$transcript" ]; then printf '%s\n' "$spoken" >"$transcript"; else printf '%s\n' "$spoken"; fi
  exit 0
fi

# Inside the session bus: openbox, Orca, then the game.
work=$2
game=$3
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt's bridge speaks to the accessibility bus whether or not a desktop says
# a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
log=$work/orca.log
pids=()
finish_inside() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap finish_inside EXIT

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Speech goes nowhere: no speech server is started, and Orca still logs
# each utterance it would send to one.
mkdir -p "$work/orca"
cat >"$work/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "", "speechFactoryModules": [], "enableBraille": false,
             "enableSound": false, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
: >"$log"
# The Python of Orca's own launcher, which has Orca's modules.
orca_python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
$orca_python "$here/orca_session.py" -u "$work/orca" --debug-file "$log" >"$work/orca.out" 2>&1 &
pids+=($!)

# The lines of Orca's log from this one on are what the next step hears.
mark=0
# hear WORDS [SECONDS]: waits until Orca says WORDS (a part of one utterance)
# after the mark.
hear() {
  local words=$1 deadline=$((SECONDS + ${2:-20}))
  # The last grep reads to the end: one that stopped at the first match
  # could leave the one before it to die of SIGPIPE, a failure to pipefail.
  until tail -n +"$((mark + 1))" "$log" | grep -F "SPEECH OUTPUT: '" | grep -F -- "$words" >/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "orca_transcript: Orca did not say \"$words\"" >&2
      exit 1
    fi
    sleep 0.1
  done
}
# press KEY...: the keys, one after the other, as the player types them.
# The mark is kept in a file too, for the report of a step that fails.
press() {
  mark=$(wc -l <"$log")
  echo "$mark" >"$work/mark"
  xdotool key --delay 120 "$@"
}
# back_on SQUARE: a window or a box has closed, and the keyboard is back on
# the board, on SQUARE ("row 5, column 2"). Orca 43 says the main window's
# name ("Orbilan frame.") only when it hears the main window's activation
# before the release of the key that closed the other window: a key event
# that comes while no window is active makes Orca take the active window
# from the game at once, and the activation that follows is for a window it
# already has. Either way it then says the square that has the focus, which
# is what the player needs to hear.
back_on() {
  hear "$1."
}

hear "Screen reader on."

# A score file of three games, written as the game writes one: 20 bytes of
# name, then score, minutes and seconds, each 16 bits, little-endian.
mkdir -p "$work/game"
python3 - "$work/game/score.dat" <<'GAMES'
import struct, sys
with open(sys.argv[1], "wb") as file:
    for name, score, minutes, seconds in [("Kim", 360, 4, 26), ("Lee", 40, 5, 6), ("Ann", 120, 1, 15)]:
        file.write(name.ljust(20).encode() + struct.pack("<hhh", score, minutes, seconds))
GAMES
mark=$(wc -l <"$log")
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
pids+=($!)
hear "New Game push button."

# F10 opens the menu bar; Escape goes back, to the bar, then to the game.
press F10
hear "File."
press Down
hear "New Game."
press Escape Escape Escape
hear "New Game push button."

# New Game opens Levels, whose options the group's name leads; Escape
# closes it, and the keyboard is back in the main window.
press space
hear "Dificalt"
hear "Beginer."
press Escape
hear "New Game push button."

# The board by Tab; two moves, the second making a run of three.
press Tab Tab
hear "table with 10 rows 10 columns"
press Right Right Down Down Down Down Down Down space Up space
hear "Olive ball to row 6, column 3. New balls: teal at row 2, column 9;"
press Down Down space Left Left space
hear "Gone: green in column 1, rows 8 to 10. Score 30."

# Options, through the menu bar: each field by the caption beside it. Ok
# stores 20 new balls a turn, which the next moves bring to Game Over.
press F10 Right
hear "Options."
press Return
hear "Color of squers editable combo box."
press Tab
hear "Number of circles to load on turn"
press 2 0 Tab
hear "Number of circles to delete"
press Tab
hear "Ok push button."
press space
back_on "row 8, column 1"

press Right Right Up Up space Up space
hear "Olive ball to row 5, column 3. New balls:"
press space Up space
hear "Olive ball to row 4, column 3."
press space Up space
hear "Olive ball to row 3, column 3."
press space Left space
hear "Olive ball to row 3, column 2."
press Left space Right space
hear "Green ball to row 3, column 2."
press space Down Down space
hear "Green ball to row 5, column 2."
hear "Game Over"
press Return
hear "Score 290. Game Over."

# Options again, closed with Escape.
press F10 Right Return
hear "Color of squers editable combo box."
press Escape
back_on "row 5, column 2"

# The three games of the score file, row by row; Escape closes the list.
press F10 Right Right Return
hear "Kim, 360, 4:26."
press Down
hear "Ann, 120, 1:15."
press Down
hear "Lee, 40, 5:6."
press Escape
back_on "row 5, column 2"

# How to play and About, from the Help menu, each closed with Escape.
press F10 Left Down
hear "How to play."
press Return
hear "OK push button."
press Escape
back_on "row 5, column 2"
press F10 Left Down Down
hear "About."
press Return
hear "Name: Orbilan"
press Escape
back_on "row 5, column 2"
