#!/usr/bin/env bash
# Sets up a Debian 12 machine for Skylore - USA, builds it, then runs it or its tests.
#
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, regenerate every generated file and stop
#                           if that changes any, check the layout of the C++ and the tools'
#                           scripts, build with warnings as errors, run the whole test suite,
#                           then run the core, planner and random-use tests again in a build
#                           under AddressSanitizer and UndefinedBehaviorSanitizer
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
sanitize_build=${SKYLORE_SANITIZE_BUILD_DIR:-$top/build-sanitize}
jobs=${SKYLORE_JOBS:-2}

packages=(
    cmake ninja-build g++ pkg-config dpkg-dev clang-format-14
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    qt6-documentation-tools assistant-qt6
    fonts-liberation2 fonts-comic-neue
    libbenchmark-dev libgeographiclib-dev qt6-svg-dev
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

# The C++ keeps the layout of .clang-format, as clang-format 14 (Debian 12's) gives it. The
# generated tables keep the layout their generators write.
check_cpp_format() {
    local files
    mapfile -t files < <(cd "$top" && find src tests bench tools -path tools/node_modules -prune \
        -o -path src/data/generated -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
    if ! (cd "$top" && printf '%s\0' "${files[@]}" |
        xargs -0 -n 20 -P "$jobs" clang-format-14 --dry-run --Werror); then
        echo "Some C++ files are not laid out as .clang-format asks: clang-format -i FILE." >&2
        exit 1
    fi
    echo "clang-format: ${#files[@]} files laid out as .clang-format asks"
}

if [ "$mode" = test ]; then
    check_cpp_format
    # The generated files (tables, pictures) are committed: regenerating them from the pinned
    # packages and the reviewed tables must give them back unchanged. Only a git checkout can
    # tell a change, and only a machine that reaches the npm registry can regenerate.
    if ! npm --prefix "$top/tools" ci --no-audit --no-fund; then
        echo "warning: the npm registry could not be reached; the tools' layout and the generated files are not checked" >&2
    else
        npm --prefix "$top/tools" run format:check
        if ! git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
            echo "warning: not a git checkout; the generated files are not checked" >&2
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
fi

# The test command fails on any compiler warning; run builds whatever the compiler says.
options=()
[ "$mode" = test ] && options=(-DSKYLORE_WERROR=ON)
cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" -j "$jobs"

if [ "$mode" = test ]; then
    ctest --test-dir "$build" --output-on-failure -j 2
    # A build of its own: the sanitizers slow every test, so only the tests that exercise the
    # core, the planner and the windows at random run here (their list: tests/CMakeLists.txt).
    cmake -S "$top" -B "$sanitize_build" -G Ninja -DSKYLORE_SANITIZE=ON -DSKYLORE_WERROR=ON \
        -DSKYLORE_BUILD_BENCH=OFF
    cmake --build "$sanitize_build" -j "$jobs" --target sanitized_tests
    ctest --test-dir "$sanitize_build" -L sanitize --output-on-failure -j 2
    exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Skylore - USA needs a graphical desktop, but no display was found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    exit 1
fi
exec "$build/skylore"
