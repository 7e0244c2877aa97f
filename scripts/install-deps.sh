#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (a font too: the window's and
# the graphs' tests draw text off screen; and what makes and checks the Debian package: the icon
# renderer, the desktop-entry and AppStream validators, man; the poppler tools: the print tests
# read the PDFs back).
set -euo pipefail

packages=(cmake ninja-build g++ clang clang-format libclang-rt-dev pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
          qt6-base-dev libgl-dev fonts-dejavu-core
          librsvg2-bin dpkg-dev file desktop-file-utils appstream man-db poppler-utils)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
