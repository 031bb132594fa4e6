#!/usr/bin/env bash
# kestrova-calc.exe under Wine keeps Windows' conventions and reads what
# the Linux tool reads:
#   /? is --help; output lines end in CRLF, and only CRLF;
#   a table with CRLF lines gives what the same table with LF gives;
#   a table in a file with a Chinese name is read, a PDF with a Chinese name
#   written, also by a copy whose manifest asks for no UTF-8 code page,
#   started in a Western locale (code page 1252), as Windows 10 before 1903
#   starts every program;
#   an output file is replaced whole, with nothing left beside it; the input
#   is never its own output; a device (NUL) is written, not created as a
#   file; a folder is refused; a PDF on standard output keeps its bytes.
#
#   a file another program holds unshared is named as in use by it;
#
#   console_test.sh EXAMPLES_DIR HOLD_FILE COMMAND...
# HOLD_FILE is kestrova_hold_file.exe; COMMAND starts kestrova-calc.exe
# (scripts/windows/wine-run.sh and its options, then the program).
set -euo pipefail

examples=$1
hold_file=$2
shift 2
command=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

calc() {
    "${command[@]}" "$@"
}

for job in "" key shaft; do
    calc $job '/?' >"$scratch/slash" || fail "$job /? exits with $?"
    calc $job --help >"$scratch/help"
    cmp -s "$scratch/slash" "$scratch/help" || fail "'$job /?' differs from '$job --help'"
done

calc key "$examples/keys.csv" >"$scratch/crlf.csv" || true
lines=$(wc -l <"$scratch/crlf.csv")
crlf_lines=$(grep -c $'\r$' "$scratch/crlf.csv" || true)
[ "$lines" -gt 1 ] && [ "$lines" -eq "$crlf_lines" ] || fail "$crlf_lines of $lines output lines end in CRLF"
grep -q $'\r\r' "$scratch/crlf.csv" && fail "a line ends in CR CR"

tr -d '\r' <"$examples/keys.csv" >"$scratch/lf-in.csv"
sed 's/$/\r/' "$scratch/lf-in.csv" >"$scratch/crlf-in.csv"
calc key - <"$scratch/lf-in.csv" >"$scratch/from-lf" || true
calc key - <"$scratch/crlf-in.csv" >"$scratch/from-crlf" || true
cmp -s "$scratch/from-lf" "$scratch/from-crlf" || fail "CRLF input gives other output than LF input"

cp "$examples/keys.csv" "$scratch/键联接 表.csv"
(cd "$scratch" && calc key "键联接 表.csv" --pdf "计算书 输出.pdf" >"$scratch/from-name") || true
cmp -s "$scratch/from-name" "$scratch/crlf.csv" || fail "the table read from a Chinese file name differs"
head -c 5 "$scratch/计算书 输出.pdf" 2>/dev/null | grep -q '^%PDF-' || fail "no PDF written under a Chinese name"

# Windows 10 before 1903 ignores the manifest's activeCodePage: the process's
# code page is the system's. A copy without it (the element turned into a
# comment of the same length) in Wine's en_US locale, code page 1252, which
# has no Chinese; Wine still hands the wide command line over in full.
program=${command[${#command[@]}-1]}
mkdir "$scratch/codepage" "$scratch/locales"
python3 - "$program" "$scratch/codepage/kestrova-calc.exe" <<'STRIP' || fail "no activeCodePage in the manifest"
import re, sys
data = open(sys.argv[1], "rb").read()
element = re.compile(rb"<activeCodePage[^>]*>UTF-8</activeCodePage>")
found = element.search(data)
if not found:
    sys.exit(1)
comment = b"<!--" + b" " * (len(found.group(0)) - 7) + b"-->"
open(sys.argv[2], "wb").write(element.sub(comment, data, count=1))
STRIP
localedef -i en_US -f UTF-8 "$scratch/locales/en_US.UTF-8" 2>/dev/null || true
[ -d "$scratch/locales/en_US.UTF-8" ] || fail "localedef made no en_US.UTF-8"
unset 'command[${#command[@]}-1]'
(cd "$scratch" && LOCPATH=$scratch/locales LC_ALL=en_US.UTF-8 "${command[@]}" "$scratch/codepage/kestrova-calc.exe" \
    key "键联接 表.csv" >"$scratch/codepage.csv" 2>"$scratch/codepage.stderr") || true
cmp -s "$scratch/codepage.csv" "$scratch/crlf.csv" \
    || fail "code page 1252: the table from a Chinese file name not read ($(cat "$scratch/codepage.stderr"))"
command+=("$program")

# The output-file rules, each in a folder of its own.
# output_case NAME EXPECTED_STATUS OUTPUT [SETUP]: runs "key TABLE -o OUTPUT"
# in a fresh folder holding the table 键表.csv, after SETUP (a shell line).
output_case() {
    local name=$1 expected=$2 output=$3 setup=${4:-}
    local folder="$scratch/out-$name" status=0
    mkdir "$folder"
    cp "$examples/keys.csv" "$folder/键表.csv"
    (cd "$folder" && eval "$setup" && calc key 键表.csv -o "$output" >"$folder.stdout" 2>"$folder.stderr") || status=$?
    [ "$status" -eq "$expected" ] || fail "$name: exit status $status, not $expected ($(cat "$folder.stderr"))"
}
output_case replaced 0 "结果 表.csv" 'echo old >"结果 表.csv"'
cmp -s "$scratch/out-replaced/结果 表.csv" "$scratch/crlf.csv" || fail "replaced: the output file is not the table"
[ "$(ls -A "$scratch/out-replaced" | wc -l)" -eq 2 ] || fail "replaced: files left beside: $(ls -A "$scratch/out-replaced")"
output_case input_itself 2 键表.csv
cmp -s "$scratch/out-input_itself/键表.csv" "$examples/keys.csv" || fail "input_itself: the input was written over"
grep -q 'is the input table' "$scratch/out-input_itself.stderr" || fail "input_itself: no message"
output_case device 0 NUL
[ "$(ls -A "$scratch/out-device")" = 键表.csv ] || fail "device: NUL became a file: $(ls -A "$scratch/out-device")"
output_case folder 2 folder 'mkdir folder'
grep -q 'Is a directory' "$scratch/out-folder.stderr" || fail "folder: $(cat "$scratch/out-folder.stderr")"

# A file open in another program that shares it with no one (a PDF viewer,
# a spreadsheet) cannot be replaced: the message says why. The holder runs
# until its standard input ends.
mkdir "$scratch/held"
echo old >"$scratch/held/结果.csv"
mkfifo "$scratch/held.fifo"
runner=("${command[@]}")
unset 'runner[${#runner[@]}-1]'
"${runner[@]}" "$hold_file" "Z:${scratch//\//\\}\\held\\结果.csv" "Z:${scratch//\//\\}\\held\\ready" <"$scratch/held.fifo" &
holder=$!
exec 8>"$scratch/held.fifo"
for _ in $(seq 600); do
    [ -e "$scratch/held/ready" ] && break
    kill -0 "$holder" 2>/dev/null || break
    sleep 0.1
done
if [ -e "$scratch/held/ready" ]; then
    status=0
    (cd "$scratch/held" && calc key "$examples/keys.csv" -o 结果.csv >/dev/null 2>"$scratch/held.stderr") || status=$?
    [ "$status" -eq 2 ] || fail "held: exit status $status, not 2"
    grep -q '结果.csv: the file is in use by another program' "$scratch/held.stderr" \
        || fail "held: $(cat "$scratch/held.stderr")"
else
    fail "held: the holder did not take the file"
fi
exec 8>&-
wait "$holder" || true

calc key "$examples/keys.csv" --pdf - >"$scratch/stdout.pdf" 2>/dev/null || true
head -c 5 "$scratch/stdout.pdf" | grep -q '^%PDF-' || fail "no PDF on standard output"
# A line end changed anywhere moves the cross-reference table away from
# where the file's end says it begins.
python3 - "$scratch/stdout.pdf" <<'CHECK' || fail "the PDF on standard output lost its bytes' places"
import re, sys
data = open(sys.argv[1], "rb").read()
offset = int(re.findall(rb"startxref\s+(\d+)", data)[-1])
sys.exit(0 if data[offset:offset + 4] == b"xref" else 1)
CHECK

[ "$failures" -eq 0 ] && echo "all console checks passed"
exit $((failures > 0))
