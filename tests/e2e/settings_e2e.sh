#!/usr/bin/env bash
# End to end: a copy of Zandrix reads the settings file beside it at start-up and writes it
# back when closed with Alt+X, on a real X display (Xvfb, no window manager).
# Usage: settings_e2e.sh <Zandrix executable>. Fails without Xvfb or xdotool.
set -u

. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool
copy_program "${1:?usage: settings_e2e.sh <Zandrix executable>}"
cat >"$work/Zandrix.ini" <<'INI'
; written by hand, kept by every save
[Options]
Language=1
Precision=7
DecimalSep=1
INI

start_x
# The Dutch title shows that Language=1 was read before the window appeared.
start_program 'Oplossing 2e of 3e graads vergelijking'

# Without a window manager the window takes the keyboard only when given the focus; Qt ignores
# keys sent to a window that does not have it.
xdotool windowfocus --sync "$window" || fail "cannot focus the window"
sleep 0.5
# Options ("&Opties") > Toolbar ("&Taakbalk"): hides the toolbar.
xdotool key alt+o
sleep 0.5
xdotool key t
sleep 0.5
close_with_alt_x

ini="$work/Zandrix.ini"
expect_line() {
  grep -qxF -- "$1" "$ini" || fail "the saved file has no line \"$1\""
}
expect_line '; written by hand, kept by every save'
expect_line 'Language=1'
expect_line 'Precision=7'
expect_line 'DecimalSep=1'
expect_line 'Toolbar=0'
expect_line 'Hints=1'
expect_line 'Name=Arial'
expect_line 'Size=10'
expect_line 'Color=-2147483640'
for key in Left Top Width Height; do
  grep -qE "^${key}=-?[0-9]+\$" "$ini" || fail "the saved file has no integer $key"
done
[ "$(grep -c '=' "$ini")" -eq 14 ] || fail "the saved file does not hold exactly the 14 keys"
# The hand-written section stays first; the save adds the other two after it.
[ "$(grep -E '^\[' "$ini" | tr '\n' ' ')" = "[Options] [Position] [Font] " ] ||
  fail "the sections are not in the expected order"

echo "PASS"
exit 0
