#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tocsinet need.
# Idempotent: packages already present are left alone and nothing is downloaded for them.
set -euo pipefail

build_pkgs=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-multimedia-dev qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev qt6-svg-dev
  libxcb1-dev libxcb-keysyms1-dev libxkbcommon-dev libxkbcommon-x11-dev libx11-dev libpulse-dev
)
run_pkgs=(
  libqt6multimedia6 libqt6texttospeech6 qt6-qpa-plugins qt6-translations-l10n
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio-utils
)
test_pkgs=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool xclip x11-utils dbus dbus-bin pulseaudio python3 python3-dbus at-spi2-core
)

want=("${build_pkgs[@]}" "${run_pkgs[@]}")
if [ "${1:-}" = "--tests" ]; then want+=("${test_pkgs[@]}"); fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
