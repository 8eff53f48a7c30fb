#!/usr/bin/env bash
# Makes the keyboard game's two key sounds with sox: a short bright "ding"
# for a letter knocked out and a soft low "bonk" for a miss. Both are 16-bit
# mono 22050 Hz WAV, short enough to follow quick typing. The files are kept
# in the repo (a few kilobytes) so that building needs no sox; run this again
# after changing a sound.
set -euo pipefail
cd "$(dirname "$0")"
sox -n -r 22050 -b 16 -c 1 ding.wav \
    synth 0.28 sine 1568 sine 2349 remix - fade 0.005 0.28 0.22 gain -n -4
sox -n -r 22050 -b 16 -c 1 wrong.WAV \
    synth 0.22 triangle 196 synth 0.22 sine mix 147 fade 0.01 0.22 0.12 gain -n -8
