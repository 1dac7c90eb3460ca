#!/bin/sh
# Builds the content generators and rewrites the font sheets, mouse pointers and
# buttons in game/system/images/ (run from anywhere; extra arguments go to cmake).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" "$@"
make -C "$root/build" -j8 make_fonts make_cursors make_buttons
mkdir -p "$root/game/system/images/fonts" "$root/game/system/images/mouse" \
         "$root/game/system/images/buttons"
"$root/build/tools/make_fonts" "$root/game/system/images/fonts"
"$root/build/tools/make_cursors" "$root/game/system/images/mouse"
"$root/build/tools/make_buttons" "$root/game/system/images/buttons"
