#!/usr/bin/env bash
# Takes the screenshots the AppStream metainfo lists, from the real program:
# installs build/ into a temporary prefix and starts it under a virtual display
# for a user with an empty home, once in a window and once on the full screen.
# scripts/screenshots.sh [out folder, default build/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install build --prefix "$work/prefix" >/dev/null

shoot() { # <file name> <bFullScreen>
    local home="$work/home-$2"
    mkdir -p "$home/.config/ludora" "$home/.local/share/ludora"
    printf '[UserSet]\r\nbFullScreen=%s\r\n' "$2" >"$home/.config/ludora/Set.ini"
    # The one-time notice is for the first real start, not for the pictures.
    printf '\xd2\xd1\xbe\xad\xd3\xd0\xc1\xcb\r\n' >"$home/.local/share/ludora/news.txt"
    HOME="$home" SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x800x24' \
        bash -c "'$work/prefix/bin/ludora' & pid=\$!; sleep 12;
                 import -window root '$out/$1'; kill \$pid; wait \$pid || true"
    # Without a window manager a window sits on a black screen: keep the window.
    if [ "$2" = 0 ]; then
        convert "$out/$1" -trim +repage "$out/$1"
    fi
    echo "$out/$1"
}
shoot main-menu-windowed.png 0
shoot main-menu-full-screen.png 1
