#!/usr/bin/env bash
# Installs, quietly, the Debian packages that the given purposes need and that are missing.
# Purposes: build (compilers, CMake, Qt with its SVG module and the translations of its own texts,
# GMP, FLINT and Arb for the exact roots), test (GoogleTest, X server tools, xwd and xmllint for
# the graph's end-to-end test, locales, Python and man for the companion's formats and manual
# page, GNU parallel for the README's recipe across machines, the accessibility bus and its
# Python bindings, clang-format for the format test), fuzz (clang and its fuzzer runtime), package (Debian packaging
# tools and the checks of the package).
set -euo pipefail

declare -A wanted=()
for purpose in "$@"; do
  case "$purpose" in
    build) pkgs=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation libgmp-dev libflint-dev libflint-arb-dev
           qt6-translations-l10n) ;;
    test) pkgs=(libgtest-dev xvfb xauth xdotool xclip x11-utils x11-apps libxml2-utils locales-all openbox python3 man-db
                groff-base bash parallel dbus dbus-x11 at-spi2-core python3-pyatspi clang-format) ;;
    fuzz) pkgs=(clang libclang-rt-14-dev) ;;
    package) pkgs=(dpkg-dev file gzip lintian appstream desktop-file-utils man-db) ;;
    *) echo "install-deps: unknown purpose '$purpose'" >&2; exit 2 ;;
  esac
  for p in "${pkgs[@]}"; do wanted[$p]=1; done
done

missing=()
for p in "${!wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
