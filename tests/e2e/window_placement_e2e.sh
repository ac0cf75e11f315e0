#!/usr/bin/env bash
# End to end under a real window manager (openbox on Xvfb): where the window opens without a
# stored place, that a user's move in the first seconds stands, that a place the window manager
# refuses is given up, and that a maximised window stores the rectangle the window manager
# gives it.
# Usage: window_placement_e2e.sh <Zandrix executable>. Fails without the tools.
set -u

. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool xwininfo openbox
copy_program "${1:?usage: window_placement_e2e.sh <Zandrix executable>}"
start_x
# openbox ends with the X server.
openbox >"$work/wm.log" 2>&1 &
sleep 1

title='Solve 2nd or 3rd degree equation'

# corner WINDOW: "X Y" of the window on the screen.
corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}
# frame WINDOW: "Left Top Width Height" of the window manager's frame around the window.
frame() {
  parent=$(xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}')
  xwininfo -id "$parent" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# wait_steady WINDOW: until the window has kept its place for a few looks (it is framed).
wait_steady() {
  last=
  same=0
  for _ in $(seq 100); do
    now=$(corner "$1")
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 3 ] && return 0
    else
      same=0
    fi
    last=$now
    sleep 0.05
  done
  fail "the window never held still"
}
stored() {
  grep -E '^(Left|Top|Width|Height)=' "$work/Zandrix.ini" | sed 's/^[A-Za-z]*=//' | tr '\n' ' ' |
    sed 's/ $//'
}
close_window() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  sleep 0.3
  close_with_alt_x
}

# Without a stored place the window manager places each new window; two copies (each with a
# settings file of its own) must not open on top of each other.
rm -f "$work/Zandrix.ini"
mkdir "$work/second"
cp "$work/Zandrix" "$work/second/Zandrix"
start_program "$title"
first=$window
wait_steady "$first"
(cd "$work/second" && exec ./Zandrix) >"$work/second.log" 2>&1 &
second_pid=$!
second=
for _ in $(seq 150); do
  second=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$first" | head -n 1)
  [ -n "$second" ] && break
  sleep 0.1
done
[ -n "$second" ] || fail "the second copy showed no window"
wait_steady "$second"
[ "$(corner "$first")" != "$(corner "$second")" ] ||
  fail "both copies opened at $(corner "$first")"
kill "$second_pid"
wait "$second_pid" 2>/dev/null
close_window

# A place partly off the screen, which openbox refuses; the user moves the window by its title
# bar as soon as it shows. The move stands, and is what the file keeps.
printf '[Position]\nLeft=-400\nTop=40\nWidth=400\nHeight=450\n' >"$work/Zandrix.ini"
start_program "$title"
wait_steady "$window"
set -- $(frame "$window")
grab_x=$(($1 + $3 - 20))
grab_y=$(($2 + 8))
xdotool mousemove "$grab_x" "$grab_y" mousedown 1 mousemove $((grab_x + 100)) $((grab_y + 50)) \
  sleep 0.1 mousemove $((grab_x + 400)) $((grab_y + 200)) sleep 0.1 mouseup 1
sleep 0.3
dropped=$(frame "$window")
sleep 3.5  # past the first seconds in which the window holds its stored place
[ "$(frame "$window")" = "$dropped" ] ||
  fail "the user's move to $dropped was undone: the frame is at $(frame "$window")"
close_window
set -- $dropped
[ "$(stored)" = "$1 $2 $3 $4" ] || fail "stored $(stored) after the user's move to $dropped"

# The same refused place, left alone: the window manager's place stands and is stored.
printf '[Position]\nLeft=-400\nTop=40\nWidth=400\nHeight=450\n' >"$work/Zandrix.ini"
start_program "$title"
sleep 3.5
kept=$(frame "$window")
close_window
[ "$(stored)" = "$kept" ] || fail "stored $(stored) for a window the window manager keeps at $kept"

# Maximised by a double click on the title bar: the stored rectangle is the maximised frame.
for round in 1 2 3 4; do
  printf '[Position]\nLeft=50\nTop=40\nWidth=400\nHeight=450\n' >"$work/Zandrix.ini"
  start_program "$title"
  wait_steady "$window"
  set -- $(frame "$window")
  xdotool mousemove $(($1 + 100)) $(($2 + 8)) click --repeat 2 --delay 80 1
  for _ in $(seq 50); do
    set -- $(frame "$window")
    [ "$3" -eq 1024 ] && break
    sleep 0.1
  done
  sleep 0.5
  maximised=$(frame "$window")
  [ "${maximised#* * }" = "1024 768" ] || fail "round $round: not maximised: $maximised"
  close_window
  [ "$(stored)" = "$maximised" ] ||
    fail "round $round: stored $(stored) for the maximised frame $maximised"
done
echo "PASS: first place, a user's early move, a refused place and a maximised close"
