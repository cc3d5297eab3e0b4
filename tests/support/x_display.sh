# Sourced by the scripts that play the game from outside (bench/, tests/tools/,
# packaging/check-deb): a private X display, and how they find the game's
# windows. Needs Xvfb, xdotool and x11-utils.

# start_display WORK [XVFB-ARG...]: starts Xvfb on a display number it finds
# free itself, its log in WORK, with the arguments given (a screen of
# 1280x1024 by default); exports DISPLAY and sets xvfb to the server's pid,
# which the caller ends. The server keeps its state while the clients of a
# run come and go (-noreset): a window manager, a screen reader, the game.
start_display() {
  local k work=$1
  shift
  [ $# -gt 0 ] || set -- -screen 0 1280x1024x24
  Xvfb -displayfd 3 "$@" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for ((k = 0; k < 200; ++k)); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || {
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  }
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# role_of WINDOW: the window's role (WM_WINDOW_ROLE). The game's boxes have
# their object names as roles: "InputBox" asks for the name, "MsgBox" tells.
role_of() {
  xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'
}

# with_title TITLE [SECONDS] [PID]: a visible window titled exactly TITLE,
# of the process PID when one is given, once it shows (within SECONDS, 10 by
# default); nothing if none does.
with_title() {
  local window deadline=$((SECONDS + ${2:-10})) of_process=()
  [ -n "${3:-}" ] && of_process=(--all --pid "$3")
  while [ $SECONDS -le $deadline ]; do
    window=$(xdotool search --onlyvisible "${of_process[@]}" --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && {
      echo "$window"
      return
    }
    sleep 0.05
  done
}

# with_role PID ROLE [SECONDS]: a visible window of the process with that
# role, once it shows (within SECONDS, 10 by default); nothing if none does.
with_role() {
  local window deadline=$((SECONDS + ${3:-10}))
  while [ $SECONDS -le $deadline ]; do
    for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
      [ "$(role_of "$window")" = "$2" ] && {
        echo "$window"
        return
      }
    done
    sleep 0.01
  done
}
