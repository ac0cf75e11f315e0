#!/usr/bin/env bash
# End to end under a window manager (openbox on Xvfb): when the graph was open at the last
# close, it opens again at the start beside the main window, and the main window keeps the
# keyboard: the coefficients typed at once, without a click, go into its fields and solve, and
# the graph draws their equation.
# Usage: graph_restart_focus_e2e.sh <Zandrix executable>. Fails without the tools.
set -u

. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool xwd openbox
copy_program "${1:?usage: graph_restart_focus_e2e.sh <Zandrix executable>}"
cat >"$work/Zandrix.ini" <<'INI'
[Graph]
Visible=1
INI

start_x
# openbox ends with the X server.
openbox >"$work/wm.log" 2>&1 &
sleep 1

start_program 'Solve 2nd or 3rd degree equation'
main=$window
graph=
for _ in $(seq 100); do
  graph=$(xdotool search --onlyvisible --name '^Graph$' 2>/dev/null | head -n 1)
  [ -n "$graph" ] && break
  sleep 0.1
done
[ -n "$graph" ] || fail "the graph, open at the last close, did not open again"
sleep 2 # let the window manager frame and focus the windows, also on a busy machine

active=$(xdotool getactivewindow 2>/dev/null)
[ "$active" = "$main" ] || fail "the active window is $active, not the main window $main"

# The graph's colours: its hint is a line of text, a drawn curve with its grid, markers and
# labels has many more.
colours() {
  xwd -silent -id "$graph" | tail -c 300000 | od -An -v -tx4 -w4 | sort -u | wc -l
}
before=$(colours)
xdotool type --delay 30 -- 1
xdotool key Tab
xdotool type --delay 30 -- -3
xdotool key Tab
xdotool type --delay 30 -- 2
xdotool key Return
after=$before
for _ in $(seq 50); do
  after=$(colours)
  [ "$after" -gt $((before + 20)) ] && break
  sleep 0.2
done
[ "$after" -gt $((before + 20)) ] ||
  fail "the typed equation was not drawn: the graph has $after colours, $before before typing"

close_with_alt_x
echo "PASS: the main window kept the keyboard beside the graph opened at the start"
