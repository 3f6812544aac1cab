#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, when missing.
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libpng-dev nlohmann-json3-dev
  fonts-liberation2 clang xvfb xdotool x11-utils imagemagick libx11-dev libxfixes-dev libxcb1-dev
  qt6-wayland weston desktop-file-utils appstream librsvg2-bin dpkg-dev file
  qt6-l10n-tools qt6-translations-l10n iso-codes libicu-dev)
# Spoken names: Qt's speech over speech-dispatcher and espeak-ng (Qt's speech CMake package needs
# QmlIntegration from qt6-declarative-dev); the sound test plays into a PulseAudio null sink and
# records it with parec.
packages+=(qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  pulseaudio pulseaudio-utils)
# The Debian package's build (scripts/package.sh) and its checks: lintian, hardening-check, groff.
packages+=(debhelper lintian devscripts groff-base)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
