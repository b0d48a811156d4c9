; The installer of Kanrobe for Windows (scripts/windows/build.sh gives the
; defines). For the user who runs it by default, without administrator
; rights: %LOCALAPPDATA%\Programs\Kanrobe and the user's own registry; for
; every user of the computer (Program Files) when run as an administrator who
; chooses it, or given /AllUsers. The Start menu entry and the .kpl
; association are choices, both ticked; the sample job comes with the
; programs. setup.exe /S installs without a word, uninstall.exe /S removes.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "施工計画書 Kanrobe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kanrobe"
!define FILE_TYPE "Kanrobe.Project"

; Per user unless an administrator chooses otherwise; the uninstaller finds
; the mode in the uninstall entry.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_MUI
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Kanrobe"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "WinVer.nsh"
!include "x64.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "CompanyName" "The Kanrobe developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2024-2026 The Kanrobe developers"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; Kanrobe opens files by their UTF-8 names (Japanese folders), which Windows
; gives programs from Windows 10 version 1903 (build 18362) on.
Function .onInit
  SetRegView 64
  ${IfNot} ${AtLeastWin10}
  ${OrIfNot} ${AtLeastBuild} 18362
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} には Windows 10 バージョン 1903 以降が必要です。$\n$\nそれより前の Windows では、日本語のフォルダー名やファイル名でファイルを保存できません。" /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "-プログラム"
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${PROGRAMS}\kanrobe.exe"
  File "${PROGRAMS}\kanrobe-window.exe"
  SetOutPath "$INSTDIR\サンプル"
  File "/oname=北斗ビル.kpl" "${SOURCE}\examples\sample.kpl"
  File "${SOURCE}\examples\krb.ini"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Kanrobe developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kanrobe-window.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "スタートメニュー" StartMenu
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kanrobe-window.exe"
SectionEnd

; The file type is ours; .kpl names it as its program, and lists it beside
; others' in OpenWithProgids.
Section ".kpl ファイルを Kanrobe で開く" Association
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}" "" "${PRODUCT} プロジェクト"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\kanrobe-window.exe,0"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\kanrobe-window.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.kpl" "" "${FILE_TYPE}"
  WriteRegStr SHCTX "Software\Classes\.kpl\OpenWithProgids" "${FILE_TYPE}" ""
  ; Explorer shows the new file type and its icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The user's guide beside the programs, where F1 in the window finds it.
Section "-guide"
  SetOutPath "$INSTDIR"
  File "${PROGRAMS}\guide-ja.html"
SectionEnd

Section "un.guide"  ; before the folder goes
  Delete "$INSTDIR\guide-ja.html"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\kanrobe.exe"
  Delete "$INSTDIR\kanrobe-window.exe"
  Delete "$INSTDIR\サンプル\北斗ビル.kpl"
  Delete "$INSTDIR\サンプル\krb.ini"
  RMDir "$INSTDIR\サンプル"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; Only what is ours: the file type, and .kpl's program while it is still
  ; ours; what other programs put under .kpl stays.
  DeleteRegKey SHCTX "Software\Classes\${FILE_TYPE}"
  DeleteRegValue SHCTX "Software\Classes\.kpl\OpenWithProgids" "${FILE_TYPE}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.kpl\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\.kpl" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegValue SHCTX "Software\Classes\.kpl" ""
  DeleteRegKey /ifempty SHCTX "Software\Classes\.kpl"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
