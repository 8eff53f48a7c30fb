#!/usr/bin/env bash
# Builds and prints the program's speed and memory figures against the budget
# (README, "Benchmarks"):
#   1. start-up: the floor program (one QQuickWidget with a small movie) and the
#      real program alternately, five runs each; medians and their ratio;
#   2. resident memory after start and idle CPU at the menu with the music on;
#   3. every window opened and closed 200 times through its commands.
# Runs under a virtual display when there is none. Without a sound device the
# SDL "dummy" output is used, which mixes the music in real time like a device.
#   scripts/bench.sh [--no-build] [cycles]
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
if [ "${1:-}" = "--no-build" ]; then build=0; shift; fi
cycles="${1:-200}"
if [ "$build" = 1 ]; then
    scripts/setup.sh
    scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-}"
if ! aplay -l >/dev/null 2>&1; then export SDL_AUDIODRIVER=dummy; fi
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x800x24" "$@"; fi
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { grep -o '[0-9.]* ms' | head -1 | cut -d' ' -f1; }

floor=() real=() rss=()
for i in 1 2 3 4 5; do
    floor+=("$(run build/bench/ludora-floor 2>/dev/null | ms)")
    out="$(run build/bench/ludora-bench 0 2>/dev/null)"
    real+=("$(echo "$out" | ms)")
    rss+=("$(echo "$out" | grep 'resident memory' | grep -o '[0-9.]* MB' | cut -d' ' -f1)")
done
f=$(printf '%s\n' "${floor[@]}" | median)
r=$(printf '%s\n' "${real[@]}" | median)
m=$(printf '%s\n' "${rss[@]}" | median)
echo "--- start-up, 5 runs each, alternating"
echo "floor first painted frame:          ${floor[*]} ms  (median $f)"
echo "ludora first painted menu frame:    ${real[*]} ms  (median $r)"
awk -v r="$r" -v f="$f" 'BEGIN { printf "ratio ludora / floor:               %.2f  (budget 1.6)\n", r / f }'
echo "resident memory after start:        median $m MB  (budget 110 MB)"
echo "--- idle at the menu"
run build/bench/ludora-bench 10 2>/dev/null | grep CPU
echo "--- window cycles ($cycles each; budget: median opening 50 ms, growth after the first cycle 5 MB)"
run build/bench/ludora-window-bench "$cycles" 2>/dev/null
