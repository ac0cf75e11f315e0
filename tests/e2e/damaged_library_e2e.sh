#!/bin/sh
# The window in exact mode with a bad exact-solver library where the program looks for it
# first: a FIFO, a copy cut short, or a copy of full size zeroed from 64 KiB on. Enter must bring
# up the error box naming the library (not wait for a writer, not map a short or zeroed file),
# and Alt+X must then end the program: a loader stuck in open() would keep its lock, and the
# program's exit would wait on it for ever.
# Usage: damaged_library_e2e.sh <Zandrix executable> <libzandrix-exact.so> fifo|truncated|zeroed.
# Fails when the X tools are missing.
set -u
. "$(dirname "$0")/x_session.sh"

usage='usage: damaged_library_e2e.sh <Zandrix executable> <libzandrix-exact.so> fifo|truncated|zeroed'
program=${1:?$usage}
library=${2:?$usage}
kind=${3:?$usage}
require_tools Xvfb xdotool xclip

# The installed layout: bin/Zandrix finds ../lib/zandrix/libzandrix-exact.so first, and the
# first library that exists is the only one tried, so the build tree's copy stays out of it.
# The loader refuses folders others may write: give ours the usual mode whatever the umask.
app="$work/app"
planted="$app/lib/zandrix/libzandrix-exact.so"
mkdir -p "$app/bin" "$app/lib/zandrix"
chmod 0755 "$app" "$app/bin" "$app/lib" "$app/lib/zandrix"
[ -x "$program" ] || fail "no executable at $program"
cp "$program" "$app/bin/Zandrix"
case $kind in
  fifo)
    mkfifo -m 0644 "$planted" || fail "cannot make a FIFO at $planted"
    expected_reason='it is not a regular file.'
    ;;
  truncated)
    [ -f "$library" ] || fail "no library at $library"
    head -c 60000 "$library" >"$planted"
    chmod 0644 "$planted"
    [ "$(wc -c <"$planted")" -eq 60000 ] || fail "the cut copy is not 60000 bytes"
    # the box adds no full stop after a closing bracket
    expected_reason='it is damaged (cut short at 60000 bytes?)'
    ;;
  zeroed)
    [ -f "$library" ] || fail "no library at $library"
    size=$(wc -c <"$library")
    { head -c 65536 "$library" && head -c $((size - 65536)) /dev/zero; } >"$planted"
    chmod 0644 "$planted"
    [ "$(wc -c <"$planted")" -eq "$size" ] || fail "the zeroed copy is not $size bytes"
    expected_reason='it is from another build of the program, or damaged.'
    ;;
  *) fail "$usage" ;;
esac
printf '[Options]\nExact=1\n' >"$app/bin/Zandrix.ini"

start_x
start_program 'Solve 2nd or 3rd degree equation' "$app/bin/Zandrix"

type_equation "$window" 1 -3 2

# other_window: a visible window of the program's title other than the main one, the error box.
other_window() {
  xdotool search --onlyvisible --name '^Solve 2nd or 3rd degree equation$' 2>/dev/null |
    grep -vx "$window" | head -n 1
}
box=
for _ in $(seq 100); do
  box=$(other_window)
  [ -n "$box" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "Zandrix ended instead of showing the error box"
  sleep 0.1
done
[ -n "$box" ] || fail "no error box within 10 seconds of Enter"

# The box's text may be selected with the mouse: a triple click on it selects the whole
# message, which X offers as the primary selection. Where the text sits depends on the fonts,
# so try a few points across the box's text area until one of them is on the label.
expected_text="Exact roots are unavailable: $planted is not loaded: $expected_reason"
selected=
for _ in $(seq 5); do
  for point in '90 22' '150 30' '250 30' '120 45' '300 50'; do
    # shellcheck disable=SC2086 # x and y as two words
    xdotool mousemove --window "$box" $point click --repeat 3 --delay 80 1
    sleep 0.2
    selected=$(xclip -o -selection primary 2>/dev/null)
    [ "$selected" = "$expected_text" ] && break 2
  done
done
[ "$selected" = "$expected_text" ] ||
  fail "the error box does not read \"$expected_text\"; the selection holds:
$selected"

xdotool key Return
for _ in $(seq 50); do
  [ -z "$(other_window)" ] && break
  sleep 0.1
done
[ -z "$(other_window)" ] || fail "Enter did not dismiss the error box"

xdotool windowfocus --sync "$window" || fail "cannot focus the window after the error box"
sleep 0.3
close_with_alt_x
echo "PASS: $kind"
