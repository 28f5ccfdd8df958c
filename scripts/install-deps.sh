#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format python3
  clang libclang-rt-14-dev
  qt6-base-dev libgl-dev
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gzip poppler-utils
  fonts-dejavu-core fonts-liberation
  nfs-ganesha nfs-ganesha-vfs rpcbind libnfs-dev libnfs-utils
  # A plain X display and scripted mouse and keys, to try the windows by
  # hand as a user would (Xvfb :99 & DISPLAY=:99 bash scripts/run.sh).
  xvfb xdotool
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
