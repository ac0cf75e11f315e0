#!/usr/bin/env bash
# End to end for the Debian package, run as root: build it (scripts/package.sh, which also runs
# lintian and the metadata checks), install it with apt-get, run the installed window as an
# ordinary user made for the test (Dutch from the menu, Alt+X, the settings file in
# ~/.config/Zandrix), check that everything the running program loaded comes from the declared
# dependencies, run the companion from /usr/bin, and purge the package: nothing of it may stay
# under /usr. The package and the user are removed again whatever happens.
# Usage: tests/e2e/package_e2e.sh [zandrix_<version>_<arch>.deb]. Exit 77 (skipped) when not root.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: the package test installs a package and adds a user, so it runs as root"
  exit 77
fi
if dpkg-query -W -f='${Status}' zandrix 2>/dev/null | grep -q ' installed$'; then
  echo "FAIL: zandrix is installed already; the test would remove it" >&2
  exit 1
fi

scripts/install-deps.sh build test package
if [[ $# -eq 0 ]]; then
  scripts/package.sh
  set -- build/package/zandrix_*.deb
fi
deb=$1
[[ -f "$deb" ]] || { echo "FAIL: no package at $deb" >&2; exit 1; }
deb=$(realpath "$deb")

user=zandrix-e2e-$$
home=/home/$user
scratch=$(mktemp -d)
chmod 755 "$scratch"
installed=
user_added=
cleanup() {
  [[ -n "$installed" ]] && DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zandrix >/dev/null 2>&1
  if [[ -n "$user_added" ]]; then
    # Whatever a broken session left running as the test user goes first.
    for pid in $(pgrep -u "$user"); do kill "$pid" 2>/dev/null; done
    sleep 0.5
    userdel -r "$user" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "-- install $(basename "$deb")"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; fail "apt-get could not install the package"; }
dpkg-query -L zandrix | sort >"$scratch/files"

for path in /usr/bin/Zandrix /usr/bin/zandrix-solve /usr/share/doc/zandrix/copyright \
  /usr/share/doc/zandrix/changelog.gz /usr/share/man/man1/Zandrix.1.gz \
  /usr/share/applications/org.example.zandrix.Zandrix.desktop \
  /usr/share/metainfo/org.example.zandrix.Zandrix.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/zandrix.png /usr/share/icons/hicolor/scalable/apps/zandrix.svg; do
  grep -qxF "$path" "$scratch/files" || fail "the package does not install $path"
done
# A packaged program never looks for the exact solver's library in the tree it was built in.
for program in /usr/bin/Zandrix /usr/bin/zandrix-solve; do
  grep -qaF "$PWD/build" "$program" && fail "$program names its build tree ($PWD/build)"
done
# The companion's manual page, when the tree has it, and the completion the build makes.
[[ -f cli/doc/zandrix-solve.1 ]] && ! grep -qxF /usr/share/man/man1/zandrix-solve.1.gz "$scratch/files" &&
  fail "the package does not install the companion's manual page"
! grep -qxF /usr/share/bash-completion/completions/zandrix-solve "$scratch/files" &&
  fail "the package does not install the companion's bash completion"

echo "-- the window as an ordinary user"
useradd --create-home --shell /bin/sh "$user"
user_added=1
# The scripts go where the user can read them, whoever owns the checkout.
install -d -m 755 "$scratch/scripts"
install -m 644 tests/e2e/x_session.sh tests/e2e/package_session.sh "$scratch/scripts/"
install -d -m 700 -o "$user" "$scratch/out"
# From /, as the companion below: the checkout may lie where the user cannot enter.
(cd / && runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  sh "$scratch/scripts/package_session.sh" "$scratch/out") || fail "the window session failed"

ini=$home/.config/Zandrix/Zandrix.ini
[[ -f "$ini" ]] || fail "closing wrote no $ini"
grep -qx 'Language=1' "$ini" || { cat "$ini"; fail "the settings file does not hold Language=1"; }
[[ "$(stat -c '%U %a' "$home/.config/Zandrix")" == "$user 700" ]] ||
  fail "the settings folder is not the user's alone: $(stat -c '%U %a' "$home/.config/Zandrix")"
[[ ! -e /usr/bin/Zandrix.ini ]] || fail "a settings file appeared in /usr/bin"

# Every shared library the window had loaded must come from a package that the package's
# Depends reach, or a fresh system would lack it. Qt also loads whatever optional plugins it
# finds (image formats, say): a plugin from another package, and what that package needs, is
# the system's extra, except the platform plugin, without which no window opens. So is
# libXcursor, which Qt's X11 plugin opens for cursor themes when the system has it.
closure() {
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "$@" | grep -v '^ ' | sort -u
}
# dpkg knows a file by the path its package ships: with /usr merged, /lib/... for /usr/lib/...
owner_of() {
  local path
  for path in "$1" "$(realpath "$1")" "${1#/usr}"; do
    dpkg-query -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1 && return 0
  done
  return 1
}
[[ -s "$scratch/out/libraries" ]] || fail "the session recorded no libraries"
closure zandrix >"$scratch/declared"
echo libxcursor1 >"$scratch/extra-plugins"
while read -r library; do
  owner=$(owner_of "$library") || fail "no package owns $library, which the window loaded"
  echo "$library $owner" >>"$scratch/owners"
  case "$library" in
    */plugins/platforms/*)
      grep -qxF "$owner" "$scratch/declared" ||
        fail "the platform plugin $library comes from $owner, which the dependencies do not reach" ;;
    */plugins/*)
      grep -qxF "$owner" "$scratch/declared" || echo "$owner" >>"$scratch/extra-plugins" ;;
  esac
done <"$scratch/out/libraries"
# shellcheck disable=SC2046 # one package name a line
closure $(sort -u "$scratch/extra-plugins") >"$scratch/extra"
while read -r library owner; do
  grep -qxF "$owner" "$scratch/declared" || grep -qxF "$owner" "$scratch/extra" ||
    echo "$library ($owner)" >>"$scratch/undeclared"
done <"$scratch/owners"
[[ ! -s "$scratch/undeclared" ]] ||
  fail "loaded from packages the dependencies do not reach:
$(cat "$scratch/undeclared")"
echo "PASS: $(wc -l <"$scratch/out/libraries") loaded libraries from the declared dependencies" \
  "(optional, when present: $(sort -u "$scratch/extra-plugins" | tr '\n' ' '))"

echo "-- the companion from /usr/bin"
printf 'x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n' >"$scratch/expected"
(cd / && runuser -u "$user" -- env -i PATH=/usr/bin:/bin zandrix-solve 1 -3 2) >"$scratch/solved" ||
  fail "zandrix-solve 1 -3 2 failed"
cmp -s "$scratch/expected" "$scratch/solved" || { cat "$scratch/solved"; fail "zandrix-solve wrote another block"; }
# The exact mode loads the solver's own library from where the package put it.
printf 'x^3 - 4 x^2 + 5 x - 2 = 0\nOne separate and two identical real roots:\nx1 = 2\nx2 = x3 = 1\n\n' \
  >"$scratch/expected"
(cd / && runuser -u "$user" -- env -i PATH=/usr/bin:/bin zandrix-solve --exact 1 -4 5 -2) \
  >"$scratch/solved" || fail "zandrix-solve --exact 1 -4 5 -2 failed"
cmp -s "$scratch/expected" "$scratch/solved" || { cat "$scratch/solved"; fail "zandrix-solve --exact wrote another block"; }
echo "PASS: companion, classic and exact"

echo "-- purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zandrix >/dev/null 2>&1 || fail "purge failed"
installed=
while read -r path; do
  # A folder may stay while other packages use it; nothing else may.
  [[ -e "$path" ]] || continue
  [[ -d "$path" && ! -L "$path" ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  fail "$path is still there after the purge"
done <"$scratch/files"
left=$(find /usr -xdev -iname '*zandrix*' 2>/dev/null)
[[ -z "$left" ]] || fail "left under /usr after the purge: $left"
echo "PASS: package"
