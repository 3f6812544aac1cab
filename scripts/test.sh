#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build (Release, the
# build the package ships), then the engine again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
# With npm at hand, the map data tests also rebuild the map library from the atlas byte for byte.
if command -v npm >/dev/null 2>&1; then
  scripts/fetch-atlas.sh build || echo "warning: the map atlas could not be fetched; its rebuild test is skipped"
fi
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTO_SANITIZE=ON \
  -DORVANTO_WITH_QT=OFF -DORVANTO_BENCH=OFF -DORVANTO_MAPMAKER=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
