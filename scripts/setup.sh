#!/usr/bin/env bash
# Sets up a Debian 12 machine for Skylore - USA, builds it, then runs it or its tests.
#
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, regenerate every generated file and stop
#                           if that changes any, build, run the whole test suite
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
    xvfb xdotool x11-utils openbox dbus at-spi2-core python3-pyatspi xclip imagemagick orca
    weston qt6-wayland
    nodejs libpng-dev libimagequant-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Some Node.js packages bring their own npm; Debian's comes apart.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The generated files (tables, pictures) are committed: regenerating them from the pinned
# packages and the reviewed tables must give them back unchanged. Only a git checkout can
# tell a change, and only a machine that reaches the npm registry can regenerate.
if [ "$mode" = test ] && git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
    if ! npm --prefix "$top/tools" ci --no-audit --no-fund; then
        echo "warning: the npm registry could not be reached; the generated files are not checked" >&2
    elif [ -n "$(git -C "$top" status --porcelain)" ]; then
        echo "warning: the tree has uncommitted changes; the generated files are not checked" >&2
    else
        started=$SECONDS
        npm --prefix "$top/tools" run generate
        echo "Regenerated in $((SECONDS - started)) s"
        # Tables and pictures alike must come back byte for byte.
        changed=$(git -C "$top" status --porcelain --untracked-files=all)
        if [ -n "$changed" ]; then
            echo "Regenerating changed the tree: commit the generated files with their sources." >&2
            echo "$changed" >&2
            exit 1
        fi
    fi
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
