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
package=world-atlas-2.0.2.tgz
sha1=4bca4a578f3a413bd409c3f07f2054fe7375824f
atlas=$build/world-atlas

mkdir -p "$build"
if [ ! -f "$build/$package" ]; then
  (cd "$build" && npm pack world-atlas@2.0.2 >/dev/null)
fi
echo "$sha1  $build/$package" | sha1sum -c --quiet -
if [ ! -f "$atlas/countries-10m.json" ]; then
  mkdir -p "$atlas"
  tar -xzf "$build/$package" -C "$atlas" --strip-components=1
fi

cmake -S . -B "$build" -G Ninja -DORVANTO_MAPMAKER=ON >/dev/null
cmake --build "$build" -j2 --target mapmaker kv8
"$build/bin/mapmaker" "$atlas/countries-10m.json" data/orvanto.kv8
for name in map nations names; do
  "$build/bin/kv8" export data/orvanto.kv8 "$name" "docs/$name.png"
done
"$build/bin/kv8" list data/orvanto.kv8
