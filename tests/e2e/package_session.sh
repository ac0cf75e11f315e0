#!/bin/sh
# The ordinary user's part of package_e2e.sh: start the installed /usr/bin/Zandrix on an Xvfb
# display, switch to Dutch from the Options menu, close with Alt+X. The shared libraries the
# running program had loaded go to $1/libraries, for the check of the package's dependencies.
# Usage: package_session.sh <folder the user may write>.
set -u
. "$(dirname "$0")/x_session.sh"

out=${1:?usage: package_session.sh <output folder>}
require_tools Xvfb xdotool
start_x
start_program 'Solve 2nd or 3rd degree equation' /usr/bin/Zandrix

# Without a window manager the window takes keys only once it has the focus.
xdotool windowfocus --sync "$window" || fail "cannot focus the window"
sleep 0.5
# Options > Language... > Nederlands.
xdotool key alt+o
sleep 0.5
xdotool key l
sleep 0.5
xdotool key n
wait_for_title 'Oplossing 2e of 3e graads vergelijking'

grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$app_pid/maps" | sort -u >"$out/libraries" ||
  fail "cannot read the program's memory map"
close_with_alt_x
echo "PASS: window"
