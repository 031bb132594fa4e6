#!/usr/bin/env bash
# Cross-builds Kestrova for 64-bit Windows and stages the portable program.
#
#   bash scripts/windows/build.sh          Qt, HarfBuzz and GoogleTest for Windows (built
#                                          once, cached), the programs and
#                                          tests, the staged folder and the zip
#   bash scripts/windows/build.sh test     the same, then the tests under Wine
#
# Jobs: KESTROVA_JOBS, else the number of processors. Layout (stable, other
# scripts rely on it):
#   build/windows/build/          the CMake build (preset "windows"); the
#                                 programs and tests in its bin/
#   build/windows/stage/          the program folder as shipped: kestrova.exe,
#                                 kestrova-calc.exe and all they need
#   build/windows/Kestrova-<version>-win64.zip   that folder, zipped
#   build/windows/Kestrova-<version>-win64-setup.exe   the installer made
#                                 from it (scripts/windows/make-installer.sh)
# Run a built program with scripts/windows/wine-run.sh (see there).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
cd "$here"
jobs=${KESTROVA_JOBS:-$(nproc 2>/dev/null || echo 2)}

KESTROVA_WINDOWS_QT=$(bash scripts/windows/build-qt.sh "$jobs" | tail -n1)
KESTROVA_WINDOWS_GTEST=$(bash scripts/windows/build-gtest.sh "$jobs" | tail -n1)
KESTROVA_WINDOWS_HARFBUZZ=$(bash scripts/windows/build-harfbuzz.sh "$jobs" | tail -n1)
export KESTROVA_WINDOWS_QT KESTROVA_WINDOWS_GTEST KESTROVA_WINDOWS_HARFBUZZ

cmake --preset windows
cmake --build --preset windows -j "$jobs"
bash scripts/windows/stage.sh build/windows/build build/windows/stage
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build/windows/build/CMakeCache.txt)
bash scripts/windows/make-installer.sh build/windows/stage "$version" \
    build/windows/build/packaging/windows/kestrova.ico "build/windows/Kestrova-$version-win64-setup.exe"

case "${1:-build}" in
build) ;;
test)
    # The Linux kestrova-calc, whose output the Windows one must repeat.
    # (Configured afresh if an earlier version made it with Make.)
    fresh=()
    if [ -f build/dev/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' build/dev/CMakeCache.txt; then
        fresh=(--fresh)
    fi
    cmake --preset dev "${fresh[@]}" >/dev/null
    cmake --build --preset dev -j "$jobs" --target kestrova-calc
    ctest --preset windows -j "$jobs"
    ;;
*)
    echo "usage: bash scripts/windows/build.sh [test]" >&2
    exit 2
    ;;
esac
