#!/usr/bin/env bash
# Builds the Debian package build/package/zandrix_<version>_<arch>.deb and checks it: lintian
# (no errors), the desktop entry and the AppStream metadata. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build package
umask 022

# Debian's flags with every hardening feature (fortified functions, full RELRO, bind now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The package's programs are stripped (CPACK_STRIP_FILES): debug information would be built only
# to be thrown away.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DZANDRIX_EXACT_FROM_BUILD_TREE=OFF \
  -DBUILD_TESTING=OFF -DZANDRIX_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target Zandrix zandrix-solve zandrix-exact >/dev/null
rm -f "$build"/zandrix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zandrix_*.deb)

# The changelog's newest entry must be this version.
version=$(dpkg-deb -f "$deb" Version)
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[[ "$version" == "$logged" ]] || {
  echo "package: version $version, but packaging/changelog starts with $logged" >&2
  exit 1
}

staged=$(mktemp -d)
trap 'rm -rf "$staged"' EXIT
dpkg-deb -x "$deb" "$staged"
desktop-file-validate "$staged"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$staged"/usr/share/metainfo/*.metainfo.xml
# Errors fail the build; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "$deb"
