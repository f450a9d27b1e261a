  ; "Open with" offers the program for each kind of recording it reads, under a ProgID of its
  ; own; which program opens a kind by default stays as the user or another program set it. The
  ; kind's name is in the language the installer speaks.
  WriteRegStr SHCTX "Software\Classes\@QUILLMERE_PROGID@" "" "$(QuillmereRecordingType)"
  WriteRegStr SHCTX "Software\Classes\@QUILLMERE_PROGID@\DefaultIcon" "" "$INSTDIR\quillmere.exe,0"
  WriteRegStr SHCTX "Software\Classes\@QUILLMERE_PROGID@\shell\open\command" "" '"$INSTDIR\quillmere.exe" -- "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\quillmere.exe" "FriendlyAppName" "Quillmere"
  WriteRegStr SHCTX "Software\Classes\Applications\quillmere.exe\shell\open\command" "" '"$INSTDIR\quillmere.exe" -- "%1"'
@QUILLMERE_NSIS_REGISTER_EXTENSIONS@
  ; The size the list of installed apps shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "EstimatedSize" $0
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
