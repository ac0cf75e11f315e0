#!/usr/bin/env bash
# End to end under a real window manager (openbox on Xvfb): the stored outer size and place of
# the window, frame included, come back unchanged at every start, although the window manager
# frames the window only after the settings file has been read.
# Usage: window_manager_e2e.sh <Zandrix executable>. Exit 77 (skipped) without the tools.
set -u

exe=${1:?usage: window_manager_e2e.sh <Zandrix executable>}
for tool in Xvfb xdotool openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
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
[Position]
Left=50
Top=40
Width=400
Height=450
INI

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 1

position() { grep -E '^(Left|Top|Width|Height)=' "$work/Zandrix.ini" | tr '\n' ' '; }
expected="Left=50 Top=40 Width=400 Height=450 "

for round in 1 2 3; do
  (cd "$work" && exec ./Zandrix) >"$work/app.log" 2>&1 &
  app_pid=$!
  wid=
  for _ in $(seq 150); do
    wid=$(xdotool search --onlyvisible --name '^Solve 2nd or 3rd degree equation$' 2>/dev/null |
      head -n 1)
    [ -n "$wid" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "Zandrix ended before its window appeared"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "round $round: no window"
  sleep 2  # let the window manager frame it, also on a busy machine
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowfocus --sync "$wid"
  sleep 0.3
  xdotool key alt+x
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "round $round: Alt+X did not close the window"
  wait "$app_pid" 2>/dev/null
  app_pid=
  [ "$(position)" = "$expected" ] || fail "round $round: stored $(position), expected $expected"
done
echo "PASS: the outer size and place survived three starts under a window manager"
