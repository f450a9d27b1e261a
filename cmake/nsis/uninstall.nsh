  ; Where the installer wrote: the 64-bit registry, for every user. The user's own settings
  ; (HKCU\Software\@CPACK_PACKAGE_VENDOR@) and the MP3s are theirs and stay.
  SetRegView 64
  SetShellVarContext all
  DeleteRegKey SHCTX "Software\Classes\@QUILLMERE_PROGID@"
  DeleteRegKey SHCTX "Software\Classes\Applications\quillmere.exe"
@QUILLMERE_NSIS_UNREGISTER_EXTENSIONS@
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
