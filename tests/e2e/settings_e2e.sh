#!/usr/bin/env bash
# End to end: a copy of Zandrix reads the settings file beside it at start-up and writes it
# back when closed with Alt+X, on a real X display (Xvfb, no window manager).
# Usage: settings_e2e.sh <Zandrix executable>. Exit 77 (skipped) without Xvfb or xdotool.
set -u

exe=${1:?usage: settings_e2e.sh <Zandrix executable>}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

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

[ -x "$exe" ] || fail "no executable at $exe"
cp "$exe" "$work/Zandrix"
cat >"$work/Zandrix.ini" <<'INI'
; written by hand, kept by every save
[Options]
Language=1
Precision=7
DecimalSep=1
INI

# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

(cd "$work" && exec ./Zandrix) >"$work/app.log" 2>&1 &
app_pid=$!

# The Dutch title shows that Language=1 was read before the window appeared.
title='Oplossing 2e of 3e graads vergelijking'
wid=
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "Zandrix ended before its window appeared"
  sleep 0.1
done
[ -n "$wid" ] || fail "no window titled \"$title\""

# Without a window manager the window takes the keyboard only when given the focus; Qt ignores
# keys sent to a window that does not have it.
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
sleep 0.5
# Options ("&Opties") > Toolbar ("&Taakbalk"): hides the toolbar.
xdotool key alt+o
sleep 0.5
xdotool key t
sleep 0.5
xdotool key alt+x

for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "Alt+X did not close the window"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "Zandrix exited with status $status"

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
