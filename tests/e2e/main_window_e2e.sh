#!/bin/sh
# Starts the built program in a real X server, solves x^2 - 3x + 2 = 0 from the keyboard, reads
# the output pane back through the clipboard and closes the window with Alt+X.
# Usage: main_window_e2e.sh <path of the built Zandrix>. Exit 77 when the X tools are missing.
set -u

program=$1
for tool in Xvfb xdotool xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

# The settings file is written beside the executable, so run a copy in a folder of its own.
work=$(mktemp -d)
cp "$program" "$work/Zandrix"

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset XDG_SESSION_TYPE WAYLAND_DISPLAY
tries=0
until xdotool getmouselocation >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && fail "the X server did not start"
  sleep 0.1
done

"$work/Zandrix" >"$work/app.log" 2>&1 &
app=$!
window=""
tries=0
while [ -z "$window" ]; do
  window=$(xdotool search --onlyvisible --name '^Solve 2nd or 3rd degree equation$' 2>/dev/null | head -n 1)
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && fail "the main window did not appear"
  sleep 0.1
done

# Without a window manager keys sent to a window id are ignored; focus the window, then type.
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool type --delay 30 '1'
xdotool key Tab
xdotool type --delay 30 -- '-3'
xdotool key Tab
xdotool type --delay 30 '2'
xdotool key Return

# The output pane fills the window below the input panel: click into it, select all, copy.
# A loaded machine may take a moment to solve and to hand over the clipboard, so retry a while.
expected='x^2 - 3 x + 2 = 0
Two separate real roots:
x1 = 2
x2 = 1'
tries=0
copied=""
while [ "$copied" != "$expected" ] && [ "$tries" -lt 20 ]; do
  sleep 0.25
  xdotool mousemove --window "$window" 150 330 click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.1
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  tries=$((tries + 1))
done
[ "$copied" = "$expected" ] || fail "the output pane holds:
$copied"

xdotool key alt+x
tries=0
while kill -0 "$app" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -gt 50 ] && fail "Alt+X did not close the window"
  sleep 0.1
done
wait "$app"
status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -f "$work/Zandrix.ini" ] || fail "closing wrote no settings file beside the program"
echo "PASS"
