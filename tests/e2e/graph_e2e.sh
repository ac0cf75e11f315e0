#!/bin/sh
# The graph window on a real X display: after a solve, Ctrl+G maps a window titled "Graph" that
# shows a painted picture; "Save picture..." writes an SVG file that parses; Esc closes the
# graph, and Alt+X stores it as closed.
# Usage: graph_e2e.sh <path of the built Zandrix>. Fails when the X tools are missing.
set -u
. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool xwininfo xwd xmllint

# visible_window TITLE: the id of a visible window of exactly that title, waiting for it a while.
visible_window() {
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
copy_program "${1:?usage: graph_e2e.sh <Zandrix executable>}"
start_x
start_program 'Solve 2nd or 3rd degree equation'
main=$window

type_equation "$main" 1 -3 2
sleep 0.3
xdotool key ctrl+g

graph=$(visible_window Graph) || fail "Ctrl+G mapped no window titled \"Graph\""
xwininfo -id "$graph" | grep -q 'Map State: IsViewable' || fail "the graph window is not viewable"

# A painted graph has paper, ink, grid, curve and markers, and their antialiased edges: many
# colours. An unpainted window has one or two.
colours=0
for _ in $(seq 30); do
  colours=$(xwd -silent -id "$graph" | tail -c 300000 | od -An -v -tx4 -w4 | sort -u | wc -l)
  [ "$colours" -gt 20 ] && break
  sleep 0.2
done
[ "$colours" -gt 20 ] || fail "the graph window shows $colours colours only"

# Save picture... (Alt+S) opens the file dialog with the file name selected; type over it.
xdotool windowfocus --sync "$graph"
sleep 0.3
xdotool key alt+s
dialog=$(visible_window 'Save picture') || fail "Save picture... opened no dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 10 "$work/graph.svg"
sleep 0.3
xdotool key Return
for _ in $(seq 50); do
  [ -s "$work/graph.svg" ] && break
  sleep 0.1
done
[ -s "$work/graph.svg" ] || fail "no SVG file was written"
xmllint --noout "$work/graph.svg" || fail "the SVG file does not parse"
grep -q '<svg' "$work/graph.svg" || fail "the saved file is not an SVG document"

# Esc closes the graph window, not the program.
xdotool windowfocus --sync "$graph"
sleep 0.3
xdotool key Escape
for _ in $(seq 30); do
  xwininfo -id "$graph" 2>/dev/null | grep -q 'IsViewable' || break
  sleep 0.1
done
xwininfo -id "$graph" 2>/dev/null | grep -q 'IsViewable' && fail "Esc did not close the graph"

xdotool windowfocus --sync "$main"
sleep 0.3
close_with_alt_x
grep -qx 'Visible=0' "$work/Zandrix.ini" || fail "the closed graph was not stored as closed"
echo "PASS"
