#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# first the normal build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (sharing the first build's Data/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy

scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$(nproc)")

if [ "${LUDORA_SKIP_SANITIZERS:-0}" != "1" ]; then
    scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DLUDORA_SANITIZE=ON \
        -DLUDORA_DATA_FROM="$PWD/build/Data"
    # Leak detection is on: a leak fails the suite (tests/lsan.supp excuses
    # only what third-party libraries keep by design; tests/CMakeLists.txt names
    # the areas whose leak check is still pending and builds the choice into
    # each test program).
    (cd build-asan && ctest --output-on-failure -j "$(nproc)")
fi
echo "All tests passed."
