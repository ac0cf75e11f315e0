#!/bin/sh
# Starts the built program in a real X server, solves x^2 - 3x + 2 = 0 from the keyboard, reads
# the output pane back through the clipboard and closes the window with Alt+X.
# Usage: main_window_e2e.sh <path of the built Zandrix>. Fails when the X tools are missing.
set -u
. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool xclip
copy_program "${1:?usage: main_window_e2e.sh <Zandrix executable>}"
start_x
start_program 'Solve 2nd or 3rd degree equation'

type_equation "$window" 1 -3 2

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

close_with_alt_x
[ -f "$work/Zandrix.ini" ] || fail "closing wrote no settings file beside the program"
echo "PASS"
