#!/usr/bin/env bash
# Builds the Debian package with debhelper (debian/): dpkg-buildpackage -b -us -uc on a copy of
# the source in build-package/orvanto-VERSION/, so the working copy stays clean; the packages
# land in build-package/. Then lintian and hardening-check must find nothing to complain of.
#
#   scripts/package.sh [OUT]    (writes build-package/, or OUT/, orvanto_VERSION_ARCH.deb)
#
# With ccache installed the compiler runs through it (CMake reads CMAKE_CXX_COMPILER_LAUNCHER
# from the environment).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
out=${1:-build-package}
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
src=$out/orvanto-$version

rm -rf "$src" "$out"/orvanto_"$version"* "$out"/orvanto-dbgsym_"$version"*
mkdir -p "$src"
# The source as git sees it (committed files and new ones that are not ignored), or without git
# the folder less its build trees.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build' --exclude='./build-*' -cf - . | tar -xf - -C "$src"
fi

if command -v ccache >/dev/null 2>&1 && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
export DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
(cd "$src" && dpkg-buildpackage -b -us -uc)

deb=$out/orvanto_${version}_${arch}.deb
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "lintian:"
lintian --fail-on error,warning "$out/orvanto_${version}_${arch}.changes"
echo "hardening-check:"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# A program is marked for control flow protection only when every object linked into it is,
# the C library's start files too. Debian 12's are not (no program there passes that line, dpkg
# included), however the program itself was compiled (debian/rules adds -fcf-protection): the
# check is left out where the start files lack the marking, and made wherever they have it.
cet=()
if ! readelf -n "$(c++ -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
  cet=(--nocfprotection)
fi
hardening-check "${cet[@]}" "$unpacked/usr/bin/orvanto"
echo "package: $deb"
