#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the converter,
# and any further packages named as arguments. Quiet and quick when everything
# is already there.
set -euo pipefail
packages=(g++ cmake ninja-build ccache qtbase5-dev qtbase5-dev-tools libqt5svg5-dev clang libclang-rt-14-dev "$@")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
