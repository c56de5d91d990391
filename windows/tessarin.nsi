; The Windows installer of Тессарин (made by scripts/windows):
;   makensis -WX -INPUTCHARSET UTF8 -DVERSION=1.0 -DSTAGE=DIR -DFILELIST=NSH -DOUTFILE=SETUP.exe
;            -DICON=ICO tessarin.nsi
; FILELIST holds the uninstaller's Delete and RMDir lines for every file and folder of STAGE.
; Installs for the player alone by default, without elevation, into
; %LOCALAPPDATA%\Programs\Tessarin; /AllUsers (for an administrator) into Program Files for every
; user. Start-menu entries for the game and the set workshop, set files (.p_g) that open in the
; game by double-click and in the workshop as a second verb, an uninstaller listed in Apps.
; /S installs or uninstalls silently. The player's sets and progress in %APPDATA%\Tessarin are
; never touched.

Unicode true
; 64-bit stubs: the programs are 64-bit, and a 32-bit installer would need 32-bit Windows parts.
Target amd64-unicode
SetCompressor /SOLID lzma
; The whole folder in one window: the DLLs share much.
SetCompressorDictSize 64

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin"
!define TYPE_KEY "Software\Classes\Tessarin.Set"
!define EXTENSION_KEY "Software\Classes\.p_g"

; asInvoker: a player installs for themself; /AllUsers needs an administrator's installer.
!define MULTIUSER_EXECUTIONLEVEL Standard
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Tessarin"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

Name "$(GameName)"
OutFile "${OUTFILE}"
BrandingText "$(GameName) ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessarin.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunGame)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one of a display language not listed here.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"

; The names in the player's language; "Tessarin" in every one, for the Start menu's search.
LangString GameName ${LANG_ENGLISH} "Tessarin"
LangString GameName ${LANG_RUSSIAN} "Тессарин (Tessarin)"
LangString GameName ${LANG_GERMAN} "Tessarin"
LangString GameName ${LANG_UKRAINIAN} "Тессарін (Tessarin)"
LangString GameName ${LANG_FRENCH} "Tessarin"
LangString GameName ${LANG_SPANISH} "Tessarin"
LangString GameName ${LANG_ITALIAN} "Tessarin"
LangString GameName ${LANG_PORTUGUESEBR} "Tessarin"
LangString GameName ${LANG_POLISH} "Tessarin"
LangString GameName ${LANG_CZECH} "Tessarin"
LangString GameName ${LANG_DUTCH} "Tessarin"
LangString GameName ${LANG_TURKISH} "Tessarin"
LangString GameName ${LANG_SIMPCHINESE} "泰萨林 (Tessarin)"
LangString GameName ${LANG_JAPANESE} "テッサリン (Tessarin)"
LangString EditorName ${LANG_ENGLISH} "Tessarin Set Workshop"
LangString EditorName ${LANG_RUSSIAN} "Тессарин — мастерская наборов (Tessarin)"
LangString EditorName ${LANG_GERMAN} "Tessarin-Sammlungswerkstatt"
LangString EditorName ${LANG_UKRAINIAN} "Тессарін — майстерня наборів (Tessarin)"
LangString EditorName ${LANG_FRENCH} "Tessarin – Atelier de séries"
LangString EditorName ${LANG_SPANISH} "Tessarin – Taller de colecciones"
LangString EditorName ${LANG_ITALIAN} "Tessarin – Laboratorio delle raccolte"
LangString EditorName ${LANG_PORTUGUESEBR} "Tessarin – Oficina de coleções"
LangString EditorName ${LANG_POLISH} "Tessarin – Warsztat zestawów"
LangString EditorName ${LANG_CZECH} "Tessarin – Dílna sad"
LangString EditorName ${LANG_DUTCH} "Tessarin-setwerkplaats"
LangString EditorName ${LANG_TURKISH} "Tessarin Koleksiyon Atölyesi"
LangString EditorName ${LANG_SIMPCHINESE} "泰萨林图集工坊 (Tessarin)"
LangString EditorName ${LANG_JAPANESE} "テッサリン セット工房 (Tessarin)"
LangString SetType ${LANG_ENGLISH} "Tessarin picture set"
LangString SetType ${LANG_RUSSIAN} "Набор картинок Тессарина"
LangString SetType ${LANG_GERMAN} "Tessarin-Bildersammlung"
LangString SetType ${LANG_UKRAINIAN} "Набір картинок Тессаріна"
LangString SetType ${LANG_FRENCH} "Série d'images Tessarin"
LangString SetType ${LANG_SPANISH} "Colección de imágenes de Tessarin"
LangString SetType ${LANG_ITALIAN} "Raccolta di immagini di Tessarin"
LangString SetType ${LANG_PORTUGUESEBR} "Coleção de imagens do Tessarin"
LangString SetType ${LANG_POLISH} "Zestaw obrazków Tessarina"
LangString SetType ${LANG_CZECH} "Sada obrázků Tessarinu"
LangString SetType ${LANG_DUTCH} "Tessarin-afbeeldingenset"
LangString SetType ${LANG_TURKISH} "Tessarin resim koleksiyonu"
LangString SetType ${LANG_SIMPCHINESE} "泰萨林图集"
LangString SetType ${LANG_JAPANESE} "テッサリンのセット"
LangString PlayVerb ${LANG_ENGLISH} "&Play"
LangString PlayVerb ${LANG_RUSSIAN} "&Играть"
LangString PlayVerb ${LANG_GERMAN} "&Spielen"
LangString PlayVerb ${LANG_UKRAINIAN} "&Грати"
LangString PlayVerb ${LANG_FRENCH} "&Jouer"
LangString PlayVerb ${LANG_SPANISH} "&Jugar"
LangString PlayVerb ${LANG_ITALIAN} "&Gioca"
LangString PlayVerb ${LANG_PORTUGUESEBR} "&Jogar"
LangString PlayVerb ${LANG_POLISH} "&Graj"
LangString PlayVerb ${LANG_CZECH} "&Hrát"
LangString PlayVerb ${LANG_DUTCH} "&Spelen"
LangString PlayVerb ${LANG_TURKISH} "&Oyna"
LangString PlayVerb ${LANG_SIMPCHINESE} "开始游戏(&P)"
LangString PlayVerb ${LANG_JAPANESE} "遊ぶ(&P)"
LangString EditVerb ${LANG_ENGLISH} "Open in the Set &Workshop"
LangString EditVerb ${LANG_RUSSIAN} "Открыть в &мастерской наборов"
LangString EditVerb ${LANG_GERMAN} "In der Sammlungs&werkstatt öffnen"
LangString EditVerb ${LANG_UKRAINIAN} "Відкрити в &майстерні наборів"
LangString EditVerb ${LANG_FRENCH} "Ouvrir dans l'&atelier de séries"
LangString EditVerb ${LANG_SPANISH} "Abrir en el &taller de colecciones"
LangString EditVerb ${LANG_ITALIAN} "Apri nel &laboratorio delle raccolte"
LangString EditVerb ${LANG_PORTUGUESEBR} "Abrir na &oficina de coleções"
LangString EditVerb ${LANG_POLISH} "Otwórz w &warsztacie zestawów"
LangString EditVerb ${LANG_CZECH} "Otevřít v &dílně sad"
LangString EditVerb ${LANG_DUTCH} "Openen in de set&werkplaats"
LangString EditVerb ${LANG_TURKISH} "Koleksiyon &Atölyesinde aç"
LangString EditVerb ${LANG_SIMPCHINESE} "在图集工坊中打开(&W)"
LangString EditVerb ${LANG_JAPANESE} "セット工房で開く(&W)"
LangString RunGame ${LANG_ENGLISH} "Start Tessarin"
LangString RunGame ${LANG_RUSSIAN} "Запустить Тессарин"
LangString RunGame ${LANG_GERMAN} "Tessarin starten"
LangString RunGame ${LANG_UKRAINIAN} "Запустити Тессарін"
LangString RunGame ${LANG_FRENCH} "Lancer Tessarin"
LangString RunGame ${LANG_SPANISH} "Iniciar Tessarin"
LangString RunGame ${LANG_ITALIAN} "Avvia Tessarin"
LangString RunGame ${LANG_PORTUGUESEBR} "Iniciar o Tessarin"
LangString RunGame ${LANG_POLISH} "Uruchom Tessarin"
LangString RunGame ${LANG_CZECH} "Spustit Tessarin"
LangString RunGame ${LANG_DUTCH} "Tessarin starten"
LangString RunGame ${LANG_TURKISH} "Tessarin'i başlat"
LangString RunGame ${LANG_SIMPCHINESE} "启动泰萨林"
LangString RunGame ${LANG_JAPANESE} "テッサリンを起動"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Tessarin"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Tessarin: setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GNU General Public License, version 3 or later"

; The Start-menu entries of every language: the uninstaller may speak another one.
!macro DeleteLinks
  Delete "$SMPROGRAMS\Tessarin.lnk"
  Delete "$SMPROGRAMS\Tessarin Set Workshop.lnk"
  Delete "$SMPROGRAMS\Тессарин (Tessarin).lnk"
  Delete "$SMPROGRAMS\Тессарин — мастерская наборов (Tessarin).lnk"
  Delete "$SMPROGRAMS\Tessarin-Sammlungswerkstatt.lnk"
  Delete "$SMPROGRAMS\Тессарін (Tessarin).lnk"
  Delete "$SMPROGRAMS\Тессарін — майстерня наборів (Tessarin).lnk"
  Delete "$SMPROGRAMS\Tessarin – Atelier de séries.lnk"
  Delete "$SMPROGRAMS\Tessarin – Taller de colecciones.lnk"
  Delete "$SMPROGRAMS\Tessarin – Laboratorio delle raccolte.lnk"
  Delete "$SMPROGRAMS\Tessarin – Oficina de coleções.lnk"
  Delete "$SMPROGRAMS\Tessarin – Warsztat zestawów.lnk"
  Delete "$SMPROGRAMS\Tessarin – Dílna sad.lnk"
  Delete "$SMPROGRAMS\Tessarin-setwerkplaats.lnk"
  Delete "$SMPROGRAMS\Tessarin Koleksiyon Atölyesi.lnk"
  Delete "$SMPROGRAMS\泰萨林 (Tessarin).lnk"
  Delete "$SMPROGRAMS\泰萨林图集工坊 (Tessarin).lnk"
  Delete "$SMPROGRAMS\テッサリン (Tessarin).lnk"
  Delete "$SMPROGRAMS\テッサリン セット工房 (Tessarin).lnk"
!macroend

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function FinishShow
  ; Started by an administrator for every user, the game would run elevated: no offer then.
  ${If} $MultiUser.InstallMode == "AllUsers"
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; An earlier build is removed first, so that no second copy is left; the player's data is not
; in its folder, and stays.
Function RemoveEarlier
  ; The all-users install of the builds before the per-user one, in Program Files.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $MultiUser.InstallMode == "CurrentUser"
  ${AndIf} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    DetailPrint "$0\uninstall.exe"
    ; It asks for elevation itself, and goes on from a copy of itself: its key tells the end.
    ${If} ${Silent}
      ExecShellWait "" "$0\uninstall.exe" "/S" SW_HIDE
    ${Else}
      ExecShellWait "" "$0\uninstall.exe"
    ${EndIf}
    StrCpy $2 0
    ${Do}
      ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $1 == ""
      ${OrIf} $2 >= 120
        ${Break}
      ${EndIf}
      Sleep 250
      IntOp $2 $2 + 1
    ${Loop}
  ${EndIf}
  ; One of this kind in the same place: its files go before the new ones come.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\uninstall.exe"
  ${EndIf}
FunctionEnd

Section "Install"
  Call RemoveEarlier
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\$(GameName).lnk" "$INSTDIR\tessarin.exe" "" "$INSTDIR\tessarin.exe" 0
  CreateShortcut "$SMPROGRAMS\$(EditorName).lnk" "$INSTDIR\tessarin-editor.exe" "" \
    "$INSTDIR\tessarin-editor.exe" 0

  ; Set files: the game plays them, the workshop opens them (HKCU's classes, or HKLM's for all).
  WriteRegStr SHCTX "${EXTENSION_KEY}" "" "Tessarin.Set"
  WriteRegStr SHCTX "${EXTENSION_KEY}" "Content Type" "application/x-tessarin-set"
  WriteRegStr SHCTX "${TYPE_KEY}" "" "$(SetType)"
  WriteRegStr SHCTX "${TYPE_KEY}" "FriendlyTypeName" "$(SetType)"
  WriteRegStr SHCTX "${TYPE_KEY}\DefaultIcon" "" "$INSTDIR\tessarin.exe,0"
  WriteRegStr SHCTX "${TYPE_KEY}\shell" "" "open"
  WriteRegStr SHCTX "${TYPE_KEY}\shell\open" "" "$(PlayVerb)"
  WriteRegStr SHCTX "${TYPE_KEY}\shell\open\command" "" '"$INSTDIR\tessarin.exe" "%1"'
  WriteRegStr SHCTX "${TYPE_KEY}\shell\edit" "" "$(EditVerb)"
  WriteRegStr SHCTX "${TYPE_KEY}\shell\edit\command" "" '"$INSTDIR\tessarin-editor.exe" "%1"'
  ; SHCNE_ASSOCCHANGED: the desktop shows the new type at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "$(GameName)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tessarin"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessarin.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  ; The uninstaller of an all-users install is the one in the folder that HKLM names.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro DeleteLinks
  ; Only what was installed, listed when the installer was made; the player's own sets and
  ; progress live in %APPDATA%\Tessarin, not here: they stay.
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The user's programs folder, when the installer made it and nothing else is in it.
  ${If} $MultiUser.InstallMode == "CurrentUser"
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}

  ; The set type, and the extension while it is still this game's.
  DeleteRegKey SHCTX "${TYPE_KEY}"
  ReadRegStr $0 SHCTX "${EXTENSION_KEY}" ""
  ${If} $0 == "Tessarin.Set"
    DeleteRegKey SHCTX "${EXTENSION_KEY}"
  ${EndIf}
  ; What Explorer keeps of the player's choices for the extension.
  DeleteRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.p_g"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
