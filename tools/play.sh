#!/usr/bin/env bash
# Installs what is missing, builds the release preset and plays MAZ. Extra arguments go to maz
# (see `maz --help`). Without a display it plays headless for a few seconds and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset release
cmake --build --preset release --target maz

maz=build/release/src/app/maz
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$maz" "$@"
fi
echo "play: no display here; running headless and saving the last frame to build/release/play.png"
exec "$maz" --headless --frames 300 --screenshot build/release/play.png "$@"
