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
# Another package manager at work holds apt's locks for a while: wait for it instead of failing the build.
apt_get() {
  local log
  log=$(mktemp)
  for _ in $(seq 60); do
    # Through env, since sudo clears the environment: no package stops the install to ask a question.
    if $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$log"; then
      rm -f "$log"
      return 0
    fi
    grep -q "Could not get lock" "$log" || break
    sleep 5
  done
  cat "$log" >&2
  rm -f "$log"
  return 1
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
