#!/usr/bin/env bash
# Refreshes the flags of the 39 countries in data/flags/ from the npm package flag-icons (MIT
# licence; its 4:3 SVG files), checking the package's SHA-1, and copies the package's licence
# beside them. The program reads the copies kept in the repository and never the network; run
# this by hand to take a newer release (give its version and SHA-1), then look at the changes.
#
#   scripts/refresh-flags.sh [VERSION SHA1]
set -euo pipefail
version=${1:-7.6.0}
sha1=${2:-79668a719f1ca591002ddda20dbe7e364bb96621}
here=$(cd "$(dirname "$0")/.." && pwd)
target=$here/data/flags
# The ISO 3166-1 codes of the countries of the list, in its order (app/IsoCountryNames.cpp).
codes=(al at by be ba bg hr cz dk ee fi fr de gr hu is ie it lv lt lu mk md me nl no pl pt ro ru rs sk si es se ch tr ua gb)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --loglevel=warn "flag-icons@$version" >/dev/null)
echo "$sha1  $work/flag-icons-$version.tgz" | sha1sum -c --quiet -
tar -xzf "$work/flag-icons-$version.tgz" -C "$work"
mkdir -p "$target"
for code in "${codes[@]}"; do
  cp "$work/package/flags/4x3/$code.svg" "$target/$code.svg"
done
cp "$work/package/LICENSE" "$target/LICENSE"
echo "flag-icons $version" > "$target/VERSION"
echo "${#codes[@]} flags of flag-icons $version in $target"
