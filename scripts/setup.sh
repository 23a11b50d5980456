#!/usr/bin/env bash
# Sets up a Debian 12 machine for Skylore - USA, builds it, then runs it or its tests.
#
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, build, run the whole test suite
#
# Safe to run again and again: it installs only missing packages and builds incrementally.
set -euo pipefail

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKYLORE_BUILD_DIR:-$top/build}

packages=(
    cmake ninja-build g++ pkg-config dpkg-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    qt6-documentation-tools assistant-qt6
    fonts-liberation2 fonts-comic-neue
    libbenchmark-dev libgeographiclib-dev libproj-dev qt6-svg-dev
    xvfb xdotool x11-utils openbox dbus at-spi2-core python3-pyatspi xclip imagemagick
    weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$build" -G Ninja
cmake --build "$build" -j "${SKYLORE_JOBS:-2}"

if [ "$mode" = test ]; then
    ctest --test-dir "$build" --output-on-failure -j 2
    exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Skylore - USA needs a graphical desktop, but no display was found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    exit 1
fi
exec "$build/skylore"
