#!/usr/bin/env bash
# Builds the Debian package: build/ludora_<version>-1_<arch>.deb. It installs
# the program to /usr/bin/ludora, its Data/ to /usr/share/ludora/Data, the menu
# entry, the icon and the AppStream metainfo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && cpack -G DEB)
ls -l build/ludora_*.deb
