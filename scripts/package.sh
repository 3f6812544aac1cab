#!/usr/bin/env bash
# Builds the Debian package of the program: a Release build in build-package/, then CPack.
# Prints the package's information and contents.
#
#   scripts/package.sh        (writes build-package/orvanto_VERSION_ARCH.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-package

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTO_BENCH=OFF -DORVANTO_MAPMAKER=OFF
cmake --build "$build" --target orvanto orvanto_data orvanto_packed_script orvanto_desktop_files
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "package: $deb"
