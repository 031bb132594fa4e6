#!/usr/bin/env bash
# The setup program as a user and a deployment tool meet it, in a fresh Wine
# prefix on the X server run_on_x.sh gives: a silent install for the current
# user over an older version, the menu, console and desktop shortcuts, PATH,
# 打开方式 and the uninstall entry; installing and uninstalling while the
# program runs (refused, nothing changed; the box's 取消 and 重试); a repair
# that keeps the desktop shortcut and PATH; a downgrade, refused unless asked
# for; the program started from the menu entry; a silent uninstall that
# leaves nothing but a file the user put beside the program; then the same
# for all users. After every step there is one installation with its entry,
# or none.
#
#   run_on_x.sh check_installer.sh SETUP STAGE VERSION ICON
#
# STAGE and ICON are what SETUP was built from; an older version with one
# file more is built from them with make-installer.sh for the upgrade.
set -euo pipefail

setup=$(realpath "${1:?usage: check_installer.sh SETUP STAGE VERSION ICON}")
stage=$(realpath "${2:?}")
version=${3:?}
icon=$(realpath "${4:?}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/winelib.sh"

[ -n "${DISPLAY:-}" ] || fail "no X display (run me through tests/ui/run_on_x.sh)"
for tool in xdotool makensis iconv; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/setup.sh windows installs it)"
done
# The Windows build has no xcb plugin; an inherited choice would stop it.
unset QT_QPA_PLATFORM

scratch=$(mktemp -d)
cleanup() {
    wine_stop
    rm -rf "$scratch"
}
trap cleanup EXIT

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrova'
comment='花键联接、键联接的强度校核与轴的强度计算'
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$here/../../packaging/io.github.kestrova.Kestrova.metainfo.xml")
machine_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'

# Everything below drive C: but Windows itself and the temporary folders,
# which Wine and the installers use for themselves.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print) \
        | grep -v -i '/temp\(/\|$\)' | sort
}

# The registry as Wine keeps it on disk, written out once the prefix is idle.
registry_mentions() {
    wine_settle
    grep -i -h 'kestrova' "$WINEPREFIX"/*.reg || true
}

# A value of the uninstall entry below ROOT (HKCU, HKLM): a string unquoted
# and unescaped, a number as dword:XXXXXXXX; nothing when there is no entry.
entry_value() {
    local file="$scratch/entry.reg"
    rm -f "$file"
    wine_run reg export "$1\\$key" "$file" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$2\"=//p" \
        | sed -e 's/^"\(.*\)"$/\1/' -e 's/\\\(.\)/\1/g'
}

has_entry() { wine_run reg query "$1\\$key" >/dev/null 2>&1; }

# The exit status of a Windows program.
expect_status() {
    local want=$1 got=0
    shift
    wine_run "$@" >"$scratch/status.log" 2>&1 || got=$?
    [ "$got" = "$want" ] || { cat "$scratch/status.log" >&2; fail "$(basename "$1") ${*:2}: status $got, not $want"; }
}

# A registry value as reg query prints it (type and data), or nothing;
# (Default) is the key's own.
reg_value() {
    local which=(/v "$2")
    [ "$2" != '(Default)' ] || which=(/ve)
    { wine_run reg query "$1" "${which[@]}" || true; } 2>/dev/null | tr -d '\r' \
        | sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p"
}
user_path() { reg_value 'HKCU\Environment' Path; }
machine_path() { reg_value "$machine_environment" Path; }
# How often FOLDER is an element of the PATH (type and data) given.
path_count() { printf '%s\n' "${2#* }" | tr ';' '\n' | grep -c -i -x -F "$1" || true; }

# Everything an installation is: the files of both folders, the shortcuts,
# both uninstall entries, both PATHs, 打开方式.
state() {
    local folder link
    for folder in "$local_programs" "$all_programs"; do
        [ -d "$folder" ] && (cd "$folder" && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
    done
    for link in "$menu_link" "$console_link" "$desktop_link" "$common_link" "$common_console_link"; do
        [ -e "$link" ] && md5sum "$link"
    done
    for root in HKCU HKLM; do
        { wine_run reg query "$root\\$key" || true; } 2>/dev/null | tr -d '\r'
        { wine_run reg query "$root\\Software\\Classes\\Applications\\kestrova.exe" /s || true; } 2>/dev/null | tr -d '\r'
    done
    user_path
    machine_path
    true
}

# One installation of VERSION in FOLDER (Unix) below ROOT, and no other.
check_one_installation() {
    local root=$1 folder=$2 want=$3 other=HKLM
    [ "$root" = HKCU ] || other=HKCU
    has_entry "$root" || fail "no $root entry"
    ! has_entry "$other" || fail "a second entry below $other"
    [ "$(entry_value "$root" DisplayVersion)" = "$want" ] || fail "$root entry: DisplayVersion is $(entry_value "$root" DisplayVersion), not $want"
    [ -f "$folder/Uninstall.exe" ] && [ -f "$folder/kestrova.exe" ] || fail "no program in $folder"
}

# The program started from its folder, left running.
start_program() {
    wine_run "$1/kestrova.exe" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    wait_until has_program_window || { cat "$scratch/program.log" >&2; fail "no window from $1/kestrova.exe"; }
}

close_window() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + 20)) $((Y + 12)) click 1 key "$2"
}

stop_program() {
    close_window "$(program_window)" Escape
    wait_until no_program_window || fail "Esc did not close the window"
    wait "$program_pid" || true
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(visible_window "$1")" ]; }
# Enter on the pages titled TITLE (their default buttons), one press a poll,
# until none is left.
answered_until_gone() {
    local window
    window=$(visible_window "$1")
    [ -n "$window" ] || return 0
    close_window "$window" Return 2>/dev/null || true
    false
}
window_gone() { ! xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; }

# The shortcut leads to the program and carries the comment; Windows keeps
# a shortcut's strings in UTF-16, a path also in the ANSI code page.
check_shortcut() {
    [ -f "$1" ] || fail "no shortcut $1"
    python3 - "$1" "$comment" <<'EOF' || fail "$1: not a shortcut to kestrova.exe with the comment $comment"
import sys
data = open(sys.argv[1], 'rb').read()
target = b'kestrova.exe'
leads = target in data.lower() or target.decode().encode('utf-16-le') in data.lower()
sys.exit(0 if leads and sys.argv[2].encode('utf-16-le') in data else 1)
EOF
}

# Installed files are the staged ones, byte for byte, plus the uninstaller.
check_files() {
    local folder=$1
    [ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $folder"
    diff -r -x Uninstall.exe -x notes.txt "$stage" "$folder" >"$scratch/files.diff" \
        || { cat "$scratch/files.diff" >&2; fail "$folder differs from the staged program"; }
}

check_entry() {
    local root=$1 folder_windows=$2
    [ "$(entry_value "$root" DisplayName)" = Kestrova ] || fail "$root entry: DisplayName"
    [ "$(entry_value "$root" DisplayVersion)" = "$version" ] || fail "$root entry: DisplayVersion is not $version"
    [ -n "$(entry_value "$root" Publisher)" ] || fail "$root entry: no Publisher"
    [ "$(entry_value "$root" Comments)" = "$comment" ] || fail "$root entry: Comments"
    [ "$(entry_value "$root" InstallLocation)" = "$folder_windows" ] || fail "$root entry: InstallLocation"
    [ "$(entry_value "$root" DisplayIcon)" = "$folder_windows\\kestrova.exe,0" ] || fail "$root entry: DisplayIcon"
    [ "$(entry_value "$root" UninstallString)" = "\"$folder_windows\\Uninstall.exe\"" ] || fail "$root entry: UninstallString"
    [ "$(entry_value "$root" QuietUninstallString)" = "\"$folder_windows\\Uninstall.exe\" /S" ] || fail "$root entry: QuietUninstallString"
    local link
    for link in URLInfoAbout HelpLink URLUpdateInfo; do
        [ "$(entry_value "$root" $link)" = "$homepage" ] || fail "$root entry: $link is not $homepage"
    done
    local size
    size=$(entry_value "$root" EstimatedSize)
    [[ "$size" =~ ^dword:[0-9a-f]{8}$ ]] || fail "$root entry: EstimatedSize is $size"
    local staged_kb=$(( $(du -sk --apparent-size "$stage" | cut -f1) ))
    [ $((16#${size#dword:})) -eq "$staged_kb" ] || fail "$root entry: EstimatedSize $((16#${size#dword:})) KB, staged $staged_kb KB"
}

# The console entry: cmd.exe started in the program's folder. A shortcut
# keeps its working folder as a string of its own, its length in UTF-16
# units before it (Wine counts the closing NUL too); the icon's path, which
# begins with the folder as well, has a greater length.
check_console() {
    [ -f "$1" ] || fail "no console shortcut $1"
    python3 - "$1" "$2" <<'EOF' || fail "$1: not cmd.exe in $2"
import struct, sys
data = open(sys.argv[1], 'rb').read().lower()
folder = sys.argv[2].lower()
working = any(struct.pack('<H', len(folder) + nul) + folder.encode('utf-16-le') in data for nul in (0, 1))
target = b'cmd.exe' in data or 'cmd.exe'.encode('utf-16-le') in data
sys.exit(0 if target and working else 1)
EOF
}

# 打开方式 lists the program for .csv files and hands it the file's name;
# the default program for .csv is not taken.
check_open_with() {
    local classes="$1\\Software\\Classes" command="\"$2\\kestrova.exe\" \"%1\""
    [ "$(reg_value "$classes\\Applications\\kestrova.exe\\shell\\open\\command" '(Default)')" = "REG_SZ $command" ] \
        || fail "$1: the Applications\\kestrova.exe verb is $(reg_value "$classes\\Applications\\kestrova.exe\\shell\\open\\command" '(Default)')"
    reg_value "$classes\\Applications\\kestrova.exe\\SupportedTypes" .csv | grep -q '^REG_SZ' || fail "$1: .csv is not a supported type"
    reg_value "$classes\\.csv\\OpenWithProgids" Kestrova.csv | grep -q '^REG_SZ' || fail "$1: Kestrova.csv is not in .csv's OpenWithProgids"
    [ "$(reg_value "$classes\\Kestrova.csv\\shell\\open\\command" '(Default)')" = "REG_SZ $command" ] || fail "$1: the Kestrova.csv verb"
    case "$(reg_value "$classes\\.csv" '(Default)')" in
    '' | 'REG_SZ (value not set)') ;;
    *) fail "$1: the installer made itself .csv's default program" ;;
    esac
}

program_window() { xdotool search --onlyvisible --name '^Orvandel\\Kestrova$' 2>/dev/null | head -n1; }
has_program_window() { [ -n "$(program_window)" ]; }
no_program_window() { [ -z "$(program_window)" ]; }

# Started as the menu starts it, through the shortcut; Esc ends it. Wine
# gives a window the keyboard once it is clicked, as a user would: on the
# banner near the top left, which takes no focus and does nothing.
check_start() {
    wine_run start /unix "$1" >"$scratch/start.log" 2>&1 &
    wait_until has_program_window || { cat "$scratch/start.log" >&2; fail "no window after starting $1"; }
    local window X Y WIDTH HEIGHT SCREEN
    window=$(program_window)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + 20)) $((Y + 12)) click 1 key Escape
    wait_until no_program_window || fail "Esc did not close the window"
    wine_settle
}

uninstall() {
    wine_run "$1/Uninstall.exe" /S
    wine_settle
    [ ! -e "$1/Uninstall.exe" ] || fail "the uninstaller is still there"
}

mkdir "$scratch/old" "$scratch/prefix"
cp -r "$stage" "$scratch/old/stage"
echo 'left from 0.0.1' >"$scratch/old/stage/old-only.txt"
bash "$here/../../scripts/windows/make-installer.sh" "$scratch/old/stage" 0.0.1 "$icon" \
    "$scratch/old/setup.exe" >/dev/null

wine_prefix "$scratch/prefix"
wine_settle
snapshot >"$scratch/before.txt"
[ -z "$(registry_mentions)" ] || fail "a fresh prefix mentions Kestrova"

# For the current user, an older version first, the newer over it.
wine_run "$scratch/old/setup.exe" /S /CURRENTUSER
wine_settle
local_programs=$(wine_unix_path '%LOCALAPPDATA%')/Programs/Kestrova
[ -f "$local_programs/old-only.txt" ] || fail "the older version did not install into $local_programs"
echo 'my own notes' >"$local_programs/notes.txt"
all_programs=$(wine_unix_path '%ProgramFiles%')/Kestrova
menu_folder=$(wine_unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
menu_link=$menu_folder/Kestrova.lnk
console_link="$menu_folder/Kestrova 命令行.lnk"
desktop_link=$(wine_unix_path '%USERPROFILE%')/Desktop/Kestrova.lnk
common_folder=$(wine_unix_path '%ProgramData%')/Microsoft/Windows/Start\ Menu/Programs
common_link=$common_folder/Kestrova.lnk
common_console_link="$common_folder/Kestrova 命令行.lnk"
folder_windows=$(wine_run winepath -w "$local_programs" | tr -d '\r')
wine_run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\tools;%USERPROFILE%\bin;' /f >/dev/null
user_path_before=$(user_path)

# While the older version runs, silent: refused with status 2, nothing
# changed; with the pages: the box, whose 取消 ends it the same way.
start_program "$local_programs"
state >"$scratch/running.state"
expect_status 2 "$setup" /S /CURRENTUSER /DESKTOP /PATH
state | diff "$scratch/running.state" - || fail "the install refused while the program runs changed the above"
wine_run "$setup" /CURRENTUSER >/dev/null 2>&1 &
setup_pid=$!
wait_until has_window '^Kestrova 安装$' || fail "no box while the program runs"
close_window "$(visible_window '^Kestrova 安装$')" Escape
setup_status=0
wait "$setup_pid" || setup_status=$?
[ "$setup_status" = 2 ] || fail "取消 in the box: status $setup_status, not 2"
state | diff "$scratch/running.state" - || fail "取消 in the box changed the above"
stop_program

wine_run "$setup" /S /CURRENTUSER /DESKTOP /PATH
wine_settle
[ ! -e "$local_programs/old-only.txt" ] || fail "the upgrade left a file of the older version"
[ -f "$local_programs/notes.txt" ] || fail "the upgrade removed the user's own file"
check_files "$local_programs"
check_entry HKCU "$folder_windows"
check_one_installation HKCU "$local_programs" "$version"
check_shortcut "$menu_link"
check_shortcut "$desktop_link"
check_console "$console_link" "$folder_windows"
check_open_with HKCU "$folder_windows"
[ "$(path_count "$folder_windows" "$(user_path)")" = 1 ] || fail "PATH is $(user_path)"
[ "$(user_path)" = "$user_path_before$folder_windows;" ] || fail "PATH is $(user_path), not the user's with the folder added"

# The same version again, silent and without a choice: a repair that keeps
# the desktop shortcut and PATH, once, for the current user still (Wine's
# token would choose all users).
wine_run "$setup" /S
wine_settle
check_one_installation HKCU "$local_programs" "$version"
check_files "$local_programs"
check_shortcut "$desktop_link"
[ "$(path_count "$folder_windows" "$(user_path)")" = 1 ] || fail "PATH after the repair is $(user_path)"

# An older version over it: refused when silent, and by the question's
# default answer (否), done with /DOWNGRADE, and this one back over that.
state >"$scratch/installed.state"
expect_status 3 "$scratch/old/setup.exe" /S
wine_run "$scratch/old/setup.exe" >/dev/null 2>&1 &
setup_pid=$!
wait_until has_window '^Kestrova 安装$' || fail "no question before the downgrade"
close_window "$(visible_window '^Kestrova 安装$')" Return
setup_status=0
wait "$setup_pid" || setup_status=$?
[ "$setup_status" = 3 ] || fail "否 to the downgrade: status $setup_status, not 3"
state | diff "$scratch/installed.state" - || fail "the refused downgrade changed the above"
expect_status 0 "$scratch/old/setup.exe" /S /DOWNGRADE
wine_settle
check_one_installation HKCU "$local_programs" 0.0.1
[ -f "$local_programs/old-only.txt" ] || fail "the downgrade did not install the older version"
check_shortcut "$desktop_link"
[ "$(path_count "$folder_windows" "$(user_path)")" = 1 ] || fail "PATH after the downgrade is $(user_path)"
expect_status 0 "$setup" /S
wine_settle
check_one_installation HKCU "$local_programs" "$version"
check_files "$local_programs"
check_shortcut "$desktop_link"
# A file the uninstaller cannot delete (held open by another program, not
# loaded as code): it ends with status 2 and keeps the entry, the shortcut
# and itself; the setup program run again over what is left makes it whole.
cat >"$scratch/holder.nsi" <<'EOF'
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SilentInstall silent
Caption "holder"
OutFile holder.exe
!include FileFunc.nsh
!include LogicLib.nsh
Section
    ${GetParameters} $R0
    StrCpy $R2 $R0 1
    ${If} $R2 == '"'
        StrCpy $R0 $R0 -1 1
    ${EndIf}
    System::Call 'kernel32::CreateFileW(w R0, i 0x80000000, i 1, p 0, i 3, i 0, p 0) p .R1'
    MessageBox MB_OK "$R0"
    System::Call 'kernel32::CloseHandle(p R1)'
SectionEnd
EOF
(cd "$scratch" && makensis -V1 holder.nsi)
wine_run "$scratch/holder.exe" "$folder_windows\translations\qtbase_zh_CN.qm" >/dev/null 2>&1 &
holder_pid=$!
wait_until has_window '^holder$' || fail "the holder did not start"
expect_status 2 "$local_programs/Uninstall.exe" /S "_?=$folder_windows"
[ -f "$local_programs/Uninstall.exe" ] || fail "a failed uninstall took its uninstaller"
has_entry HKCU || fail "a failed uninstall took the entry"
[ -e "$menu_link" ] || fail "a failed uninstall took the menu shortcut"
close_window "$(visible_window '^holder$')" Return
wait "$holder_pid" || true
expect_status 0 "$setup" /S
wine_settle
check_one_installation HKCU "$local_programs" "$version"
check_files "$local_programs"
check_start "$menu_link"

# Left out on purpose, they go: the desktop shortcut and PATH.
expect_status 0 "$setup" /S /NODESKTOP /NOPATH
wine_settle
check_one_installation HKCU "$local_programs" "$version"
[ ! -e "$desktop_link" ] || fail "/NODESKTOP left the desktop shortcut"
[ "$(user_path)" = "$user_path_before" ] || fail "/NOPATH left PATH as $(user_path)"

# While the program runs, a repair, a downgrade and an uninstall are refused
# too when silent; in the uninstaller's box, 重试 once the program has ended
# goes on to the pages, which uninstall.
start_program "$local_programs"
state >"$scratch/running.state"
expect_status 2 "$setup" /S
expect_status 2 "$scratch/old/setup.exe" /S /DOWNGRADE
expect_status 2 "$local_programs/Uninstall.exe" /S "_?=$folder_windows"
state | diff "$scratch/running.state" - || fail "the repair, downgrade or uninstall refused while the program runs changed the above"
# As the entry starts it: the uninstaller goes on from a copy of itself.
rm "$local_programs/notes.txt"
wine_run "$local_programs/Uninstall.exe" >/dev/null 2>&1 &
launcher_pid=$!
wait_until has_window '^Kestrova 卸载$' || fail "no box while the program runs"
box=$(visible_window '^Kestrova 卸载$')
stop_program
close_window "$box" Return
wait_until window_gone '^Kestrova 卸载$' "$box" || fail "重试 did not close the box"
# The pages' caption ends in a blank; 卸载, then 关闭 on the last page.
wait_until has_window '^Kestrova 卸载 $' || fail "no uninstaller page after 重试"
# The copy deletes the uninstaller once the first has ended.
wait "$launcher_pid" || true
wait_seconds=120 wait_until answered_until_gone '^Kestrova 卸载 $' || fail "the uninstaller did not finish after 重试"
wine_settle
[ ! -e "$local_programs/Uninstall.exe" ] || fail "the uninstaller is still there"

[ ! -e "$menu_link" ] || fail "the menu shortcut is still there"
[ ! -e "$desktop_link" ] || fail "the desktop shortcut is still there"
! has_entry HKCU || fail "the uninstall entry is still there"
[ ! -e "$local_programs" ] || fail "the uninstaller left $(ls -A "$local_programs" | tr '\n' ' ')"
snapshot | diff "$scratch/before.txt" - || fail "files left behind (above)"
mentions=$(registry_mentions)
[ -z "$mentions" ] || fail "the registry still mentions Kestrova: $mentions"
[ "$(user_path)" = "$user_path_before" ] || fail "PATH after the uninstall is $(user_path), not $user_path_before"

# For all users: Wine's processes hold an administrator's full token, as an
# elevated one does on Windows, so the default is this mode here.
machine_path_before=$(machine_path)
wine_run "$setup" /S /PATH
wine_settle
all_windows=$(wine_run winepath -w "$all_programs" | tr -d '\r')
check_files "$all_programs"
check_entry HKLM "$all_windows"
check_one_installation HKLM "$all_programs" "$version"
check_shortcut "$common_link"
check_console "$common_console_link" "$all_windows"
check_open_with HKLM "$all_windows"
[ "$(machine_path)" = "$machine_path_before;$all_windows" ] || fail "the machine's PATH is $(machine_path)"
[ "$(user_path)" = "$user_path_before" ] || fail "an all-users install changed the user's PATH"
[ ! -e "$desktop_link" ] || fail "a desktop shortcut nobody asked for"
echo 'my own notes' >"$all_programs/notes.txt"

uninstall "$all_programs"
[ ! -e "$common_link" ] || fail "the menu shortcut is still there"
[ ! -e "$common_console_link" ] || fail "the console shortcut is still there"
! has_entry HKLM || fail "the uninstall entry is still there"
[ "$(machine_path)" = "$machine_path_before" ] || fail "the machine's PATH is $(machine_path), not $machine_path_before"
[ "$(ls -A "$all_programs")" = notes.txt ] || fail "the uninstaller left $(ls -A "$all_programs" | tr '\n' ' ')"
rm "$all_programs/notes.txt"
rmdir "$all_programs"
snapshot | diff "$scratch/before.txt" - || fail "files left behind (above)"
mentions=$(registry_mentions)
[ -z "$mentions" ] || fail "the registry still mentions Kestrova: $mentions"
echo "installer: current user, running, upgrade, repair, downgrade, all users, uninstall: all as expected"
