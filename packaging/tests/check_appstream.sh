#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, composes the AppStream
# catalogue from it as a distribution does, and checks what software centres
# will show: an English description and a separate Chinese one, each
# complete, with no text of one language inside the other.
#
#   check_appstream.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: check_appstream.sh BUILD_DIR}
app_id=io.github.kestrova.Kestrova

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/root/usr" >"$scratch/install.log" ||
    { cat "$scratch/install.log" >&2; fail "cmake --install"; }

echo "== appstreamcli compose"
appstreamcli compose --no-net --no-color --origin kestrova \
    --result-root="$scratch/out" "$scratch/root" ||
    fail "appstreamcli compose (needs the appstream-compose package)"
catalogue_gz=$scratch/out/usr/share/swcatalog/xml/kestrova.xml.gz
[ -f "$catalogue_gz" ] || fail "compose wrote no catalogue"
catalogue=$scratch/catalogue.xml
zcat "$catalogue_gz" >"$catalogue"

component="/components/component[id='$app_id']"
xpath() {
    xmllint --xpath "$1" "$catalogue"
}
[ "$(xpath "count($component)")" = 1 ] || fail "catalogue has no component $app_id"

english="$component/description[not(@xml:lang)]"
chinese="$component/description[@xml:lang='zh_CN']"
echo "== the composed descriptions"
xmllint --xpath "$english | $chinese" "$catalogue"
echo

[ "$(xpath "count($english)")" = 1 ] || fail "not exactly one untranslated description"
[ "$(xpath "count($chinese)")" = 1 ] || fail "not exactly one zh_CN description"

# The same paragraphs and list items in both, so that nothing was dropped
# or moved from one to the other.
for part in p ul/li; do
    in_english=$(xpath "count($english/$part)")
    in_chinese=$(xpath "count($chinese/$part)")
    [ "$in_english" -gt 0 ] || fail "English description has no $part"
    [ "$in_english" = "$in_chinese" ] ||
        fail "English description has $in_english $part, zh_CN has $in_chinese"
done
[ "$(xpath "count($english/ul)")" = 1 ] || fail "English description has not one list"
[ "$(xpath "count($chinese/ul)")" = 1 ] || fail "zh_CN description has not one list"

# Every element of the English text is free of Chinese characters, and
# every element of the Chinese text has some.
han='[\x{3400}-\x{9fff}]'
count_elements() {
    xpath "count($1/p | $1/ul/li)"
}
elements_text() {
    local i
    for i in $(seq "$(count_elements "$1")"); do
        xpath "string(($1/p | $1/ul/li)[$i])" | tr '\n' ' '
        echo
    done
}
if elements_text "$english" | LC_ALL=C.UTF-8 grep -P "$han"; then
    fail "Chinese text in the English description (above)"
fi
if elements_text "$chinese" | LC_ALL=C.UTF-8 grep -vP "$han"; then
    fail "element without Chinese text in the zh_CN description (above)"
fi

echo "catalogue has an English and a zh_CN description"
