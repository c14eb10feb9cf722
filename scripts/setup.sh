#!/usr/bin/env bash
# Installs what building and testing bagquote needs on Debian 12, and nothing when it is all there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    clang libclang-rt-14-dev valgrind clang-format-14
    emscripten node-acorn nodejs
    chromium chromium-driver python3-selenium brotli
    qt6-base-dev libfontconfig-dev fonts-noto-cjk fonts-wqy-microhei
    desktop-file-utils appstream groff-base dpkg-dev file lintian
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
