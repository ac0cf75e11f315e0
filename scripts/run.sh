#!/usr/bin/env bash
# Builds Zandrix (optimised) and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target Zandrix zandrix-solve
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. Built build/release/ui/Zandrix; start it from a desktop session," >&2
  echo "or try the companion: build/release/cli/zandrix-solve 1 -3 2" >&2
  exit 1
fi
exec build/release/ui/Zandrix "$@"
