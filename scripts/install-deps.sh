#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building, testing and
# benchmarking the suite. Idempotent: when every package is present it only
# asks dpkg and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  texlive-latex-base texlive-latex-recommended lmodern poppler-utils
  xvfb xauth x11-utils fonts-dejavu-core fonts-freefont-ttf xdotool imagemagick
  dbus at-spi2-core python3-pyatspi
  zlib1g-dev gzip diffutils ncompress
  clang-14 libclang-rt-14-dev clang-tidy-14
  dpkg-dev lintian appstream desktop-file-utils man-db groff-base librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
