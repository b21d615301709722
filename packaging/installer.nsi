; The per-user installer of Varnok Wallpaper: no administrator rights, into the user's local
; programs folder. makensis -INPUTCHARSET UTF8 with VERSION, ARCH (win32 or win64),
; PROGRAM_DIR (the built program folder), ICON and OUTFILE defined; scripts/package does that.
Unicode true
!if "${ARCH}" == "win64"
  Target amd64-unicode
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PRODUCT "Varnok Wallpaper 2008"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnokWallpaper"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Varnok Wallpaper"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "CompanyName" "Varnok"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка ${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Varnok"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${MUI_ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\wallpaper.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The running program, when it runs from this folder, is asked to end the way a log-off ends
; it: WM_QUERYENDSESSION (it saves its list and settings and never objects), WM_ENDSESSION, then
; its process ends. Its own Exit command asks for confirmation, and a silent uninstall has
; nobody to answer. A copy running from another folder holds none of these files and stays.
!macro CLOSE_PROGRAM
  FindWindow $0 "TMainForm"
  ${If} $0 <> 0
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    ; PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE
    System::Call 'kernel32::OpenProcess(i 0x101001, i 0, i r1) p .r2'
    ${If} $2 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r2, i 0, w .r3, *i ${NSIS_MAX_STRLEN})'
      ${If} $3 == "$INSTDIR\wallpaper.exe"
        SendMessage $0 ${WM_QUERYENDSESSION} 0 0 $1 /TIMEOUT=10000
        ; Sent after the first, so it returns once the save has run.
        SendMessage $0 ${WM_ENDSESSION} 1 0 $1 /TIMEOUT=10000
        System::Call 'kernel32::TerminateProcess(p r2, i 0)'
        System::Call 'kernel32::WaitForSingleObject(p r2, i 10000)'
      ${EndIf}
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
  ${EndIf}
!macroend

Section "${PRODUCT}"
  !insertmacro CLOSE_PROGRAM
  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}\wallpaper.exe"
  File "${PROGRAM_DIR}\help_russian.chm"
  SetOutPath "$INSTDIR\Plug-Ins"
  File "${PROGRAM_DIR}\Plug-Ins\quellor.dll"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Varnok Wallpaper"
  CreateShortcut "$SMPROGRAMS\Varnok Wallpaper\Varnok Wallpaper.lnk" "$INSTDIR\wallpaper.exe"
  CreateShortcut "$SMPROGRAMS\Varnok Wallpaper\Удалить Varnok Wallpaper.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wallpaper.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Varnok"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !insertmacro CLOSE_PROGRAM
  ; The list files (*.wlt) and pictures the user keeps here stay; so does the folder with them.
  Delete "$INSTDIR\wallpaper.exe"
  Delete "$INSTDIR\help_russian.chm"
  Delete "$INSTDIR\start.bmp"
  Delete "$INSTDIR\Plug-Ins\quellor.dll"
  RMDir "$INSTDIR\Plug-Ins"
  ${If} ${FileExists} "$INSTDIR\wallpaper.ini"
  ${AndIfNot} ${Silent}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Удалить и файл настроек программы wallpaper.ini?" IDNO keep_settings
    Delete "$INSTDIR\wallpaper.ini"
    keep_settings:
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Varnok Wallpaper\Varnok Wallpaper.lnk"
  Delete "$SMPROGRAMS\Varnok Wallpaper\Удалить Varnok Wallpaper.lnk"
  RMDir "$SMPROGRAMS\Varnok Wallpaper"

  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  ${If} $0 == '"$INSTDIR\wallpaper.exe"'
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
