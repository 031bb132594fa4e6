; The Windows installer of Kestrova, built by scripts/windows/make-installer.sh,
; which passes what changes from build to build:
;   KESTROVA_VERSION   the project's version (0.1.0)
;   KESTROVA_OUTFILE   the setup program to write
;   KESTROVA_ICON      the program's multi-size .ico
;   KESTROVA_LICENSE   the licence shown before installing (the Chinese
;                      translation, then the binding English text)
;   KESTROVA_HOMEPAGE  the project's address, for the uninstall entry
;   KESTROVA_FILES     an include with one File line per file of the program
;   KESTROVA_UNFILES   an include that deletes exactly those files again
;   KESTROVA_UNDIRS    an include that removes their folders when empty
;   KESTROVA_BINARIES  the program's .exe and .dll files, separated by |
;   KESTROVA_SIZE_KB   their size, for the list of installed programs
;
; Without elevation it installs for the current user below %LOCALAPPDATA%,
; which needs no administrator; run elevated, it installs for all users
; below Program Files. The uninstaller removes what the file list names and
; the folders that are then empty, never a folder as a whole, so nothing a
; user put beside the program goes with it.
;
; Neither touches anything while a program of the installed folder runs: a
; running program keeps its .exe and DLLs mapped, and Windows (and Wine)
; refuse to open a mapped file for writing. They ask to close it (retry or
; cancel); silent (/S), they end with status 2 and change nothing.
; Exit statuses: 0 done, 1 cancelled by the user, 2 the program runs or
; an older installer's uninstaller failed, 3 an older version over a newer
; one without /DOWNGRADE.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win7 Win8 Win8.1 Win10
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include WordFunc.nsh

!define PRODUCT "Kestrova"
!define PUBLISHER "The Kestrova developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrova"
!define UNINSTALLER "Uninstall.exe"
!define CONSOLE_LINK "Kestrova 命令行"
!define USER_ENVIRONMENT "Environment"
!define MACHINE_ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
; The file type offered in 打开方式 (Open with), never made the default.
!define CSV_PROGID "Kestrova.csv"
; The menu entry's comment, as the desktop entry's Chinese comment has it.
!define COMMENT "花键联接、键联接的强度校核与轴的强度计算"

Name "${PRODUCT}"
OutFile "${KESTROVA_OUTFILE}"
BrandingText "${PRODUCT} ${KESTROVA_VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${KESTROVA_VERSION}.0"
VIFileVersion "${KESTROVA_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${KESTROVA_VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${KESTROVA_VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${KESTROVA_VERSION} 安装程序"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${KESTROVA_ICON}"
!define MUI_UNICON "${KESTROVA_ICON}"
!define MUI_ABORTWARNING
Var AllUsers
Var InstalledVersion
Var ComponentsNote
Var HadDesktop

!define MUI_COMPONENTSPAGE_NODESC
; On an upgrade, what the installed version had is ticked, and the page says so.
!define MUI_COMPONENTSPAGE_TEXT_TOP "$ComponentsNote"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${KESTROVA_LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kestrova.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Chinese only: a language box would bring the system's English buttons.
!insertmacro MUI_LANGUAGE "SimpChinese"

; Where this installation goes: all users when the process holds an
; administrator's full token (run elevated), otherwise the current user.
; /ALLUSERS and /CURRENTUSER choose without asking the token, for a silent
; install by a deployment tool, and under Wine, whose processes are always
; elevated. Without either, an installed Kestrova keeps its kind: an
; elevated upgrade of a current user's installation does not add a second
; one for all users.
Function ChooseInstallMode
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        StrCpy $AllUsers 1
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/ALLUSERS" $2
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
        Goto chosen
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/CURRENTUSER" $2
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
        Goto chosen
    ${EndIf}
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $AllUsers == 1
    ${AndIf} $2 == ""
    ${AndIf} $3 != ""
        StrCpy $AllUsers 0
    ${EndIf}
    chosen:
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; The same version again repairs; a newer one upgrades; an older one
; replaces a newer only when the user says so, or with /DOWNGRADE.
Function CompareWithInstalled
    ReadRegStr $InstalledVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    StrCpy $ComponentsNote "请勾选要安装的组件。"
    ${If} $InstalledVersion == ""
        Return
    ${EndIf}
    StrCpy $ComponentsNote "已安装 ${PRODUCT} $InstalledVersion：当时选择的组件已经勾选。"
    ${VersionCompare} "$InstalledVersion" "${KESTROVA_VERSION}" $0
    ${If} $0 != 1
        Return
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/DOWNGRADE" $2
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
        "已安装较新的 ${PRODUCT} $InstalledVersion。$\r$\n要换成较旧的 ${KESTROVA_VERSION} 吗？" \
        /SD IDNO IDYES downgrade
    SetErrorLevel 3
    Quit
    downgrade:
FunctionEnd

Section "!Kestrova 程序" SectionProgram
    SectionIn RO
    Call CloseRunningProgram
    Call RemovePreviousVersion
    !include "${KESTROVA_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kestrova.exe" "" \
        "$INSTDIR\kestrova.exe" 0 SW_SHOWNORMAL "" "${COMMENT}"
    ; A console in the program's folder, where kestrova-calc is at hand.
    CreateShortCut "$SMPROGRAMS\${CONSOLE_LINK}.lnk" "$SYSDIR\cmd.exe" \
        "/k kestrova-calc.exe --version" "$INSTDIR\kestrova-calc.exe" 0 SW_SHOWNORMAL "" \
        "在 Kestrova 的文件夹里打开命令行，使用 kestrova-calc"
    Call RegisterOpenWith
    Call RegisterUninstaller
SectionEnd

Section /o "桌面快捷方式" SectionDesktop
    ${If} $HadDesktop == 1
        DetailPrint "桌面快捷方式：保留（已安装的版本有它）"
    ${EndIf}
    CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\kestrova.exe" "" \
        "$INSTDIR\kestrova.exe" 0 SW_SHOWNORMAL "" "${COMMENT}"
    ; Only a shortcut this installer made is removed again.
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

Section /o "把 kestrova-calc 加入 PATH" SectionPath
    Call AddToPath
SectionEnd

; The files of a running program are mapped into it: opening one for
; writing fails with a sharing violation (32) while any process has it
; loaded, whatever started it, in every session. That asks the folder
; itself, where a named object the program made would miss kestrova-calc
; and a copy run from elsewhere would be taken for this one.
!macro IN_USE_FUNCTIONS UN
; $R0 the folder; $R9 is the first of the program's files in use there,
; or empty.
Function ${UN}ProgramFileInUse
    StrCpy $R9 ""
    StrCpy $R1 "${KESTROVA_BINARIES}|"
    ${Do}
        StrCpy $R2 0
        ${Do}
            StrCpy $R3 $R1 1 $R2
            ${If} $R3 == "|"
                ${Break}
            ${EndIf}
            IntOp $R2 $R2 + 1
        ${Loop}
        StrCpy $R4 $R1 $R2
        IntOp $R2 $R2 + 1
        StrCpy $R1 $R1 "" $R2
        ${If} ${FileExists} "$R0\$R4"
            System::Call 'kernel32::CreateFileW(w "$R0\$R4", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p .R5 ?e'
            Pop $R6
            ${If} $R5 == -1
                ${If} $R6 == 32
                    StrCpy $R9 "$R0\$R4"
                    Return
                ${EndIf}
            ${Else}
                System::Call 'kernel32::CloseHandle(p R5)'
            ${EndIf}
        ${EndIf}
    ${LoopUntil} $R1 == ""
FunctionEnd

; Asks until the program in $R0 has ended or the user cancels; cancelled,
; or silent, the run ends with status 2 before anything has changed.
Function ${UN}WaitUntilClosed
    ${Do}
        Call ${UN}ProgramFileInUse
        ${If} $R9 == ""
            Return
        ${EndIf}
        DetailPrint "正在使用：$R9"
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} 正在运行（$R9 正被使用）。$\r$\n请关闭 ${PRODUCT} 和 kestrova-calc，再点“重试”；点“取消”则不做任何更改。" \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro IN_USE_FUNCTIONS ""
!insertmacro IN_USE_FUNCTIONS "un."

; The installed folder and the chosen one, which differ when the user
; picked another on the folder page.
Function CloseRunningProgram
    ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 != ""
        Call WaitUntilClosed
    ${EndIf}
    StrCpy $R0 "$INSTDIR"
    Call WaitUntilClosed
FunctionEnd

; An installed version, older, the same or newer, is uninstalled first by
; its own uninstaller, so that files it had and this version has not do not
; stay. Run in place (_?=) it finishes before the call returns. Should it
; fail, nothing more is done: the installed version keeps its entry.
Function RemovePreviousVersion
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        ${If} $InstalledVersion == "${KESTROVA_VERSION}"
            DetailPrint "修复已安装的 ${PRODUCT} $InstalledVersion"
        ${Else}
            DetailPrint "替换已安装的 ${PRODUCT} $InstalledVersion"
        ${EndIf}
        ClearErrors
        ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
        ${If} ${Errors}
        ${OrIf} $1 != 0
            MessageBox MB_OK|MB_ICONSTOP "未能卸载已安装的 ${PRODUCT} $InstalledVersion（状态 $1），没有做任何更改。" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
    ${EndIf}
FunctionEnd

; The program appears in 打开方式 (Open with) for .csv files; the default
; program for them stays what it was. The verb hands over the file's name.
Function RegisterOpenWith
    StrCpy $0 "Software\Classes\Applications\kestrova.exe"
    WriteRegStr SHCTX "$0" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr SHCTX "$0\SupportedTypes" ".csv" ""
    WriteRegStr SHCTX "$0\DefaultIcon" "" "$INSTDIR\kestrova.exe,0"
    WriteRegStr SHCTX "$0\shell\open\command" "" '"$INSTDIR\kestrova.exe" "%1"'
    StrCpy $0 "Software\Classes\${CSV_PROGID}"
    WriteRegStr SHCTX "$0" "" "CSV 表格"
    WriteRegStr SHCTX "$0\DefaultIcon" "" "$INSTDIR\kestrova.exe,0"
    WriteRegStr SHCTX "$0\shell\open\command" "" '"$INSTDIR\kestrova.exe" "%1"'
    WriteRegStr SHCTX "Software\Classes\.csv\OpenWithProgids" "${CSV_PROGID}" ""
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
FunctionEnd

Function RegisterUninstaller
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${KESTROVA_VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "${COMMENT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestrova.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${KESTROVA_HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${KESTROVA_HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLUpdateInfo" "${KESTROVA_HOMEPAGE}"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${KESTROVA_SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
FunctionEnd

; PATH is the user's own (HKCU\Environment) for a current user's
; installation and the machine's for all users. NSIS strings hold 1 024
; characters: a longer PATH is left alone rather than cut.
!define PATH_LIMIT 1000
!macro PATH_FUNCTIONS UN
; $R0 a PATH; $R0 without the elements that name $INSTDIR, the rest as it
; was, and $R8 "1" when there was one.
Function ${UN}PathWithoutFolder
    StrCpy $R1 "$R0;"
    StrCpy $R0 ""
    StrCpy $R8 ""
    StrCpy $R5 ""
    ${Do}
        StrCpy $R2 0
        ${Do}
            StrCpy $R3 $R1 1 $R2
            ${If} $R3 == ";"
                ${Break}
            ${EndIf}
            IntOp $R2 $R2 + 1
        ${Loop}
        StrCpy $R4 $R1 $R2
        IntOp $R2 $R2 + 1
        StrCpy $R1 $R1 "" $R2
        ${If} $R4 == "$INSTDIR"
        ${OrIf} $R4 == "$INSTDIR\"
            StrCpy $R8 1
        ${Else}
            StrCpy $R0 "$R0$R5$R4"
            StrCpy $R5 ";"
        ${EndIf}
    ${LoopUntil} $R1 == ""
FunctionEnd

Function ${UN}ReadPath
    ${If} $AllUsers == 1
        ReadRegStr $R0 HKLM "${MACHINE_ENVIRONMENT}" "Path"
    ${Else}
        ReadRegStr $R0 HKCU "${USER_ENVIRONMENT}" "Path"
    ${EndIf}
FunctionEnd

; An empty PATH is removed: the user's PATH did not exist before.
Function ${UN}WritePath
    ${If} $AllUsers == 1
        WriteRegExpandStr HKLM "${MACHINE_ENVIRONMENT}" "Path" "$R0"
    ${ElseIf} $R0 == ""
        DeleteRegValue HKCU "${USER_ENVIRONMENT}" "Path"
    ${Else}
        WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" "$R0"
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd
!macroend
!insertmacro PATH_FUNCTIONS ""
!insertmacro PATH_FUNCTIONS "un."

Function AddToPath
    Call ReadPath
    StrLen $0 "$R0$INSTDIR"
    ${If} $0 > ${PATH_LIMIT}
        DetailPrint "PATH 太长，没有加入 $INSTDIR"
        Return
    ${EndIf}
    StrCpy $9 $R0
    Call PathWithoutFolder
    ${If} $R8 != 1
        StrCpy $1 $9 1 -1
        ${If} $9 == ""
            StrCpy $R0 "$INSTDIR"
        ${ElseIf} $1 == ";"
            ; As the user ends it, and taken off again as it was.
            StrCpy $R0 "$9$INSTDIR;"
        ${Else}
            StrCpy $R0 "$9;$INSTDIR"
        ${EndIf}
        Call WritePath
    ${EndIf}
    DetailPrint "PATH：$INSTDIR"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "OnPath" 1
FunctionEnd

Function un.RemoveFromPath
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "OnPath"
    ${If} $0 != 1
        Return
    ${EndIf}
    Call un.ReadPath
    StrLen $0 $R0
    ${If} $0 > ${PATH_LIMIT}
        DetailPrint "PATH 太长，没有从中删去 $INSTDIR"
        Return
    ${EndIf}
    Call un.PathWithoutFolder
    ${If} $R8 == 1
        Call un.WritePath
    ${EndIf}
FunctionEnd

!macro OptionSelects PARAMETERS OPTION SECTION FLAGS
    ClearErrors
    ${GetOptions} ${PARAMETERS} "${OPTION}" $2
    ${IfNot} ${Errors}
        SectionSetFlags ${SECTION} ${FLAGS}
    ${EndIf}
!macroend

; What a user ticked for the installed version is ticked again; /DESKTOP,
; /NODESKTOP, /PATH and /NOPATH choose for an install without the pages.
Function ChooseComponents
    ReadRegDWORD $HadDesktop SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
    ${If} $HadDesktop == 1
        SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
    ${EndIf}
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "OnPath"
    ${If} $0 == 1
        SectionSetFlags ${SectionPath} ${SF_SELECTED}
    ${EndIf}
    ${GetParameters} $1
    !insertmacro OptionSelects $1 "/DESKTOP" ${SectionDesktop} ${SF_SELECTED}
    !insertmacro OptionSelects $1 "/NODESKTOP" ${SectionDesktop} 0
    !insertmacro OptionSelects $1 "/PATH" ${SectionPath} ${SF_SELECTED}
    !insertmacro OptionSelects $1 "/NOPATH" ${SectionPath} 0
FunctionEnd

Function .onInit
    Call ChooseInstallMode
    ; /D=folder on the command line has set $INSTDIR already.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
        ${EndIf}
    ${EndIf}
    Call CompareWithInstalled
    Call ChooseComponents
    ; Asked before the pages, and again when the files are about to change.
    Call CloseRunningProgram
FunctionEnd

Section "Uninstall"
    StrCpy $R0 "$INSTDIR"
    Call un.WaitUntilClosed
    ; The files first: should one stay, the entry and the shortcuts stay
    ; with the uninstaller, which can be run again.
    ClearErrors
    !include "${KESTROVA_UNFILES}"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "有文件未能删除，${PRODUCT} 仍然登记为已安装；请关闭所有程序后再卸载一次。" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    !include "${KESTROVA_UNDIRS}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    ; The per-user programs folder, which the install may have made, goes
    ; too if nothing else is in it; RMDir leaves a folder that holds anything.
    ${If} $INSTDIR == "$LOCALAPPDATA\Programs\${PRODUCT}"
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
    ${If} $0 == 1
        Delete "$DESKTOP\${PRODUCT}.lnk"
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${CONSOLE_LINK}.lnk"
    Call un.RemoveFromPath
    Call un.RemoveOpenWith
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; The .csv key and its list go only when nothing else is left in them.
Function un.RemoveOpenWith
    DeleteRegKey SHCTX "Software\Classes\Applications\kestrova.exe"
    DeleteRegKey SHCTX "Software\Classes\${CSV_PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.csv\OpenWithProgids" "${CSV_PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.csv\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.csv"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
FunctionEnd

; The mode is the one the entry was written in: an uninstaller below an
; all-users entry's folder uninstalls for all users.
Function un.onInit
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 1
        SetShellVarContext all
    ${Else}
        StrCpy $AllUsers 0
        SetShellVarContext current
    ${EndIf}
    ; Asked before the first page, and again when the files are about to go.
    StrCpy $R0 "$INSTDIR"
    Call un.WaitUntilClosed
FunctionEnd
