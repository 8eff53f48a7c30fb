#!/usr/bin/env bash
# Builds and prints the program's speed and memory figures: start to the first
# painted menu frame, resident memory after start, idle CPU with music playing.
# Runs under a virtual display when there is none. Without a sound device the
# SDL "dummy" output is used, which mixes the music in real time like a device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-}"
if ! aplay -l >/dev/null 2>&1; then export SDL_AUDIODRIVER=dummy; fi
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x800x24" "$@"; fi
}
for i in 1 2 3; do
    echo "--- run $i"
    run build/bench/ludora-bench 10 2>/dev/null
done
