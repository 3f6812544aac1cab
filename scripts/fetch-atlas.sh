#!/usr/bin/env bash
# Fetches Natural Earth's 1:10m countries (public domain), as packaged by the npm package
# world-atlas@2.0.2, into BUILD_DIR/world-atlas/, checking the package's SHA-1. The data stays
# in the build tree and is never committed.
#
#   scripts/fetch-atlas.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: scripts/fetch-atlas.sh BUILD_DIR}
package=world-atlas-2.0.2.tgz
sha1=4bca4a578f3a413bd409c3f07f2054fe7375824f
atlas=$build/world-atlas

mkdir -p "$build"
if [ ! -f "$build/$package" ]; then
  (cd "$build" && npm pack --loglevel=warn world-atlas@2.0.2 >/dev/null)
fi
echo "$sha1  $build/$package" | sha1sum -c --quiet -
if [ ! -f "$atlas/countries-10m.json" ]; then
  mkdir -p "$atlas"
  tar -xzf "$build/$package" -C "$atlas" --strip-components=1
fi
