#!/usr/bin/env bash
# Builds everything and runs every test (core, companion, settings, window, end-to-end).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
