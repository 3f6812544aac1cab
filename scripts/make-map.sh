#!/usr/bin/env bash
# Rebuilds data/orvanto.kv8, the map room's pictures "map", "nations" and "names", from
# Natural Earth's 1:10m countries (public domain) as packaged by the npm package
# world-atlas@2.0.2, and refreshes docs/map.png, docs/nations.png and docs/names.png.
# The package is fetched into the build tree (never committed); the same package always
# gives the same bytes.
#
#   scripts/make-map.sh [BUILD_DIR]      (default build-map)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-map}
atlas=$build/world-atlas

scripts/fetch-atlas.sh "$build"

cmake -S . -B "$build" -G Ninja -DORVANTO_MAPMAKER=ON >/dev/null
cmake --build "$build" -j2 --target mapmaker kv8
"$build/bin/mapmaker" "$atlas/countries-10m.json" data/orvanto.kv8
for name in map nations names; do
  "$build/bin/kv8" export data/orvanto.kv8 "$name" "docs/$name.png"
done
"$build/bin/kv8" list data/orvanto.kv8
