#!/usr/bin/env bash
# Builds the Windows setup program from the staged program folder.
#
#   bash scripts/windows/make-installer.sh STAGE VERSION ICON OUTFILE
#
# STAGE is the folder the portable zip holds (kestrova.exe, kestrova-calc.exe,
# the DLLs and plugins); every file below it is installed, and the
# uninstaller deletes exactly those files. Needs makensis (Debian's nsis).
set -euo pipefail

if [ "$#" -ne 4 ]; then
    echo "usage: $0 STAGE VERSION ICON OUTFILE" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(cd "$1" && pwd)
version=$2
icon=$(realpath "$3")
outfile=$(realpath -m "$4")

for program in kestrova.exe kestrova-calc.exe; do
    if [ ! -f "$stage/$program" ]; then
        echo "$0: $stage has no $program" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NSIS writes backslashes in its own paths and takes a double quote only
# as a quote, so neither may be part of a file name here.
if find "$stage" -name '*["\\]*' | grep -q .; then
    echo "$0: a file name below $stage has a quote or a backslash" >&2
    exit 1
fi

windows_path() { printf '%s' "${1//\//\\}"; }

# One SetOutPath for each folder, then its files.
{
    (cd "$stage" && find . -type d | sort) | while read -r folder; do
        relative=${folder#.}
        relative=${relative#/}
        mapfile -t files < <(cd "$stage/$relative" && find . -maxdepth 1 -type f | sort)
        [ "${#files[@]}" -gt 0 ] || continue
        printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_path "${relative:+/$relative}")"
        for file in "${files[@]}"; do
            printf 'File "%s"\n' "$stage${relative:+/$relative}/${file#./}"
        done
    done
} >"$work/files.nsh"

# The files, then apart the folders deepest first: RMDir without /r removes
# a folder only when it is empty (and a folder that stays is no failure).
(cd "$stage" && find . -type f | sort) | while read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "${file#./}")"
done >"$work/unfiles.nsh"
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "${folder#./}")"
done >"$work/undirs.nsh"

# The files a running program of the folder keeps mapped: whether one of
# them is in use tells whether Kestrova or kestrova-calc runs from there.
binaries=$(cd "$stage" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort \
    | while read -r file; do windows_path "${file#./}"; printf '|'; done)
binaries=${binaries%|}

# The licence page: the Chinese translation, marked as one, then the English
# text that binds; UTF-8 with its mark, which the page needs to read it so.
{
    printf '\xef\xbb\xbf'
    cat "$here/LICENSE.zh-CN"
    printf '\n\n'
    cat "$here/LICENSE"
} | sed 's/$/\r/' >"$work/licence.txt"

# The project's address, as the package metadata gives it.
homepage=$(sed -n 's/^set(CPACK_PACKAGE_HOMEPAGE_URL "\(.*\)")$/\1/p' "$here/packaging/CMakeLists.txt")
[ -n "$homepage" ] || { echo "$0: no CPACK_PACKAGE_HOMEPAGE_URL in packaging/CMakeLists.txt" >&2; exit 1; }

size_kb=$(du -sk --apparent-size "$stage" | cut -f1)

mkdir -p "$(dirname "$outfile")"
makensis -V2 -INPUTCHARSET UTF8 \
    -DKESTROVA_VERSION="$version" \
    -DKESTROVA_OUTFILE="$outfile" \
    -DKESTROVA_ICON="$icon" \
    -DKESTROVA_LICENSE="$work/licence.txt" \
    -DKESTROVA_HOMEPAGE="$homepage" \
    -DKESTROVA_FILES="$work/files.nsh" \
    -DKESTROVA_UNFILES="$work/unfiles.nsh" \
    -DKESTROVA_UNDIRS="$work/undirs.nsh" \
    -DKESTROVA_BINARIES="$binaries" \
    -DKESTROVA_SIZE_KB="$size_kb" \
    "$here/packaging/windows/installer.nsi"
echo "$outfile"
