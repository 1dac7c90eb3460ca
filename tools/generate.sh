#!/bin/sh
# Builds the content generators and rewrites every generated file under game/: the
# font sheets, mouse pointers, buttons, music, maps, tiles, unit and faction images,
# interface images and rule-set icons (run from anywhere; extra arguments go to cmake).
# Each generator lies in build/tools/<folder>/, as its source does in tools/<folder>/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" "$@"
cmake --build "$root/build" -j 8 --target make_fonts make_cursors make_buttons
mkdir -p "$root/game/system/images/fonts" "$root/game/system/images/mouse" \
         "$root/game/system/images/buttons"
"$root/build/tools/fonts/make_fonts" "$root/game/system/images/fonts"
"$root/build/tools/interface/make_cursors" "$root/game/system/images/mouse"
"$root/build/tools/interface/make_buttons" "$root/game/system/images/buttons"
# The classic rule set's turn music.
cmake --build "$root/build" -j 8 --target make_music
mkdir -p "$root/game/shared/rulesets/classic/sound/bgm"
"$root/build/tools/music/make_music" "$root/game/shared/rulesets/classic/sound/bgm"
# The shipped maps.
cmake --build "$root/build" -j 8 --target make_maps
mkdir -p "$root/game/shared/maps"
"$root/build/tools/maps/make_maps" "$root/game/shared/maps"
# The classic rule set's tile set.
cmake --build "$root/build" -j 8 --target make_tiles
mkdir -p "$root/game/shared/rulesets/classic/images/tilesets"
"$root/build/tools/tiles/make_tiles" "$root/game/shared/rulesets/classic/images/tilesets"
# The colour chart (the classic rule set's and the system fallback), the class
# sprite sheets, the faction images and the attack-forecast panel.
cmake --build "$root/build" -j 8 --target make_chart make_units make_factions make_forecast
classic="$root/game/shared/rulesets/classic/images"
mkdir -p "$classic/elements" "$classic/units" "$classic/teams" \
         "$root/game/system/images/elements" "$root/game/system/images/gui"
"$root/build/tools/units/make_chart" "$classic/elements"
"$root/build/tools/units/make_chart" "$root/game/system/images/elements"
"$root/build/tools/units/make_units" "$classic/units"
"$root/build/tools/factions/make_factions" "$classic/teams"
"$root/build/tools/interface/make_forecast" "$root/game/system/images/gui"
# The interface images (backdrops, logo, battle elements, status window) and the
# classic rule set's item, skill and movement-type icons; both make their folders.
cmake --build "$root/build" -j 8 --target make_interface make_ruleset_icons
"$root/build/tools/interface/make_interface" "$root/game/system/images"
"$root/build/tools/icons/make_ruleset_icons" "$root/game/shared/rulesets/classic"
