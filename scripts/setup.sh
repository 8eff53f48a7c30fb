#!/usr/bin/env bash
# Installs what building, running and testing Ludora need and is missing.
# Safe to run again: it installs nothing that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

PACKAGES=(
    # build
    build-essential cmake ninja-build pkg-config git
    # Qt 6: widgets, the QML stage, vector pictures
    qt6-base-dev qt6-declarative-dev qt6-svg-dev
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
    qml6-module-qtqml-workerscript
    # the stage's accessibility shows movie parts at their drawn size (Qt 6.4
    # leaves out the stage scale there): built on Qt Quick's own interface
    qt6-declarative-private-dev
    # content reader, sound
    libpugixml-dev libsndfile1-dev libsdl2-dev
    # Chinese text; the font configuration is read ahead at start
    fonts-noto-cjk libfontconfig-dev
    # content tools: speech (the emoji set comes from npm, below)
    espeak-ng
    # tests, sanitizer build, screenshots without a display
    libgtest-dev libgmock-dev clang xvfb xauth imagemagick
    # desktop entry, metainfo and package checks
    desktop-file-utils appstream lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# Node.js may come from elsewhere (its own npm included): only the command matters.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Twemoji graphics, stroke order data, and the pinyin, poem and conversion packages the
# content checks use (npm registry; versions pinned by the lock file).
if [ ! -f third_party/node_modules/@twemoji/svg/1f418.svg ] ||
   [ ! -f third_party/node_modules/hanzi-writer-data/人.json ] ||
   [ ! -d third_party/node_modules/pinyin-pro ] ||
   [ ! -d third_party/node_modules/opencc-js ] ||
   [ ! -d third_party/node_modules/an-array-of-english-words ] ||
   [ ! -d third_party/node_modules/chinese-poetry/dist ]; then
    echo "Installing the npm packages"
    (cd third_party && npm ci --no-audit --no-fund --loglevel=error)
fi
