#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, if any are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libboost-dev libfmt-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev
  librsvg2-bin imagemagick fonts-noto-cjk
  xvfb xdotool python3-pyftpdlib clang-format
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
