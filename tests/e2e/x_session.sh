# Shared by the end-to-end scripts (sourced, POSIX sh): a copy of Zandrix in a folder of its
# own (the settings file lives beside the executable), an Xvfb display, and the start and close
# of the program. Every helper fails the test with its log on screen.

# require_tools TOOL...: fails when one is missing (scripts/install-deps.sh test installs them).
require_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed"
      exit 1
    fi
  done
}

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/app.log "$work"/Zandrix.ini; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}

# copy_program EXECUTABLE: $work/Zandrix.
copy_program() {
  [ -x "$1" ] || fail "no executable at $1"
  cp "$1" "$work/Zandrix"
}

# start_x: an X server on a free display (Xvfb picks it and writes its number to descriptor 3).
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  export QT_QPA_PLATFORM=xcb
  unset XDG_SESSION_TYPE WAYLAND_DISPLAY
}

# start_program TITLE [EXECUTABLE]: starts the copy (or the given executable) in $work and sets
# $window to its visible window of that title.
start_program() {
  (cd "$work" && exec "${2:-./Zandrix}") >"$work/app.log" 2>&1 &
  app_pid=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "Zandrix ended before its window appeared"
    sleep 0.1
  done
  fail "no window titled \"$1\""
}

# type_equation WINDOW A B C: focuses the window and types the quadratic's coefficients into the
# first tab's fields, then Enter. Without a window manager keys sent to a window id are ignored,
# hence the focus first.
type_equation() {
  xdotool windowfocus --sync "$1" || fail "cannot focus the window"
  sleep 0.3
  xdotool type --delay 30 -- "$2"
  xdotool key Tab
  xdotool type --delay 30 -- "$3"
  xdotool key Tab
  xdotool type --delay 30 -- "$4"
  xdotool key Return
}

# wait_for_title TITLE: the program's window takes that title within a few seconds.
wait_for_title() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the window never took the title \"$1\""
}

# close_with_alt_x: Alt+X must end the program, with status 0.
close_with_alt_x() {
  xdotool key alt+x
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "Alt+X did not close the window"
  wait "$app_pid"
  status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "Zandrix ended with status $status"
}
