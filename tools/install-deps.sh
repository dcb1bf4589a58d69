#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages the build and the tests need that are missing,
# so a fresh machine is ready after one run and a prepared one costs a few seconds.
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qtkeychain-qt6-dev libxkbcommon-dev
    libgl-dev libsqlite3-dev libgtest-dev libgmock-dev fonts-liberation dbus-daemon
    pgn-extract gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils
    xvfb x11-utils at-spi2-core python3 python3-gi python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
