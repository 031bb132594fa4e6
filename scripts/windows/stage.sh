#!/usr/bin/env bash
# Gathers the Windows program folder from a cross-build and zips it:
#
#   bash scripts/windows/stage.sh BUILD_DIR STAGE_DIR
#
# STAGE_DIR gets kestrova.exe (the window), kestrova-calc.exe (console),
# the printing module, every DLL they load from Qt and the MinGW runtime
# (found by walking the import tables), Qt's windows and offscreen platform
# plugins and Windows style, Qt's Chinese translation, the full faces the PDFs are cut from (fonts/),
# a qt.conf that keeps
# Qt inside the folder, and the licences. The zip,
# Kestrova-<version>-win64.zip, goes beside STAGE_DIR and holds the folder
# as Kestrova-<version>/.
set -euo pipefail

build=$(cd "$1" && pwd)
mkdir -p "$2"
stage=$(cd "$2" && pwd)
triplet=x86_64-w64-mingw32
here=$(cd "$(dirname "$0")/../.." && pwd)

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
version=$(cache_value CMAKE_PROJECT_VERSION)
qt=$(cache_value KESTROVA_WINDOWS_QT)
compiler=$triplet-g++-posix
translations=/usr/share/qt6/translations

# Where DLLs that are not Windows' own come from.
dll_folders=(
    "$qt/bin"
    "$(dirname "$("$compiler" -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$("$compiler" -print-file-name=libwinpthread-1.dll)")"
)

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

cp "$build/bin/kestrova.exe" "$build/bin/kestrova-calc.exe" "$build/bin/kestrova-printing.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$translations/qtbase_zh_CN.qm" "$stage/translations/"
cp "$here/LICENSE" "$stage/LICENSE.txt"
cp "$here/LICENSE.zh-CN" "$stage/LICENSE.zh-CN.txt"
cp "$here/fonts/LICENSE-OFL.txt" "$stage/fonts-OFL.txt"
# The full faces each PDF's own face is cut from, with their licences.
if [ -d "$build/bin/fonts" ]; then
    cp -r "$build/bin/fonts" "$stage/"
fi
# Relative to the program's folder: plugins beside it, translations below.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"

# Copies into the folder every DLL the file imports that is found in
# dll_folders, and what those import in turn; the rest are Windows' own.
copy_imports() {
    local file=$1 dll folder
    while read -r dll; do
        [ -e "$stage/$dll" ] && continue
        for folder in "${dll_folders[@]}"; do
            if [ -f "$folder/$dll" ]; then
                cp "$folder/$dll" "$stage/"
                copy_imports "$stage/$dll"
                break
            fi
        done
    done < <("$triplet-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
}
while read -r file; do
    copy_imports "$file"
done < <(find "$stage" -name '*.exe' -o -name '*.dll')

# Symbols are of no use to the user and make up most of the runtime DLLs.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-strip" --strip-unneeded {} +

zip_file=$(dirname "$stage")/Kestrova-$version-win64.zip
top=Kestrova-$version
rm -f "$zip_file"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$stage" "$work/$top"
(cd "$work" && zip -qr -X "$zip_file.part" "$top")
mv "$zip_file.part" "$zip_file"
echo "Staged $stage; wrote $zip_file"
