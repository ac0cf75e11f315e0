#!/usr/bin/env bash
# End to end under a real window manager (openbox on Xvfb): the stored outer size and place of
# the window, frame included, come back unchanged at every start, although the window manager
# frames the window only after the settings file has been read.
# Usage: window_manager_e2e.sh <Zandrix executable>. Fails without the tools.
set -u

. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool openbox
copy_program "${1:?usage: window_manager_e2e.sh <Zandrix executable>}"
cat >"$work/Zandrix.ini" <<'INI'
[Position]
Left=50
Top=40
Width=400
Height=450
INI

start_x
# openbox ends with the X server.
openbox >"$work/wm.log" 2>&1 &
sleep 1

position() { grep -E '^(Left|Top|Width|Height)=' "$work/Zandrix.ini" | tr '\n' ' '; }
expected="Left=50 Top=40 Width=400 Height=450 "

for round in 1 2 3; do
  start_program 'Solve 2nd or 3rd degree equation'
  sleep 2  # let the window manager frame it, also on a busy machine
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  sleep 0.3
  close_with_alt_x
  [ "$(position)" = "$expected" ] || fail "round $round: stored $(position), expected $expected"
done
echo "PASS: the outer size and place survived three starts under a window manager"
