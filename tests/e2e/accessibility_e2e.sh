#!/bin/sh
# The window as a screen reader such as Orca sees it: a D-Bus session of its own with the
# accessibility bus, an Xvfb display, and the program with Qt's AT-SPI bridge switched on. The
# walk of the accessible tree and the checks are in accessibility_e2e.py.
# Usage: accessibility_e2e.sh <Zandrix executable>. Fails when the tools are missing
# or the accessibility bus cannot be started (scripts/install-deps.sh test installs them).
set -u

# A session bus of our own, so that the accessibility bus and its registry are ours too.
if [ -z "${ZANDRIX_A11Y_SESSION:-}" ]; then
  if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "FAIL: dbus-run-session is not installed"
    exit 1
  fi
  ZANDRIX_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

. "$(dirname "$0")/x_session.sh"

require_tools Xvfb xdotool dbus-send
# Debian's Python with the AT-SPI bindings, not whichever python3 comes first on the path.
python=/usr/bin/python3
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1; then
  echo "FAIL: python3-pyatspi is not installed"
  exit 1
fi
copy_program "${1:?usage: accessibility_e2e.sh <Zandrix executable>}"
start_x

# The session bus starts the accessibility bus on request, and the program and the checks find
# it there. Without it there is nothing to test.
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress 2>"$work/a11y-bus.log")
if [ -z "$address" ]; then
  echo "FAIL: the accessibility bus did not start"
  cat "$work/a11y-bus.log"
  exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

WORK_DIR="$work" "$python" "$(dirname "$0")/accessibility_e2e.py" || fail "see the checks above"
