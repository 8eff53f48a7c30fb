#!/usr/bin/env bash
# Installs what is missing, builds Ludora with its Data/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Ludora is built (build/ludora), but there is no display to show it on."
    echo "Start it from a desktop session, or under a virtual display:"
    echo "  xvfb-run -s '-screen 0 1280x800x24' build/ludora"
    exit 1
fi
exec build/ludora
