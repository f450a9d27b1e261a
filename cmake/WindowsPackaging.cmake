# The Windows installer (NSIS) and the portable zip that scripts/package-windows makes with CPack
# from the Windows build's install() rules: the program's folder as cmake --install lays it out,
# installed per machine under Program Files, with a Start-menu shortcut, "Open with Quillmere" for
# the kinds of recording the program reads and an entry among the installed apps. What CPack's
# variables cannot say is in the snippets in cmake/nsis/.

set(CPACK_GENERATOR NSIS ZIP)
# The NSIS snippets hold backslashes and quotes that CPack passes on as they are written.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Quillmere)
set(CPACK_PACKAGE_FILE_NAME Quillmere-${PROJECT_VERSION}-win64)
# The installer is the one named ...-setup.exe; the zip keeps the plain name (and its folder).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/nsis/ProjectConfig.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillmere)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillmere)

set(CPACK_NSIS_PACKAGE_NAME Quillmere)
set(CPACK_NSIS_DISPLAY_NAME Quillmere)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmere.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${QUILLMERE_HOMEPAGE})
set(CPACK_NSIS_CONTACT ${CPACK_PACKAGE_CONTACT})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${QUILLMERE_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${QUILLMERE_WINDOWS_ICON})

# The kinds of recording the program looks for are the program's own list; its source is read
# here so that the installer offers the program for exactly those.
set(recording_files_source ${CMAKE_SOURCE_DIR}/support/core/RecordingFiles.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recording_files_source})
file(READ ${recording_files_source} recording_files)
string(REGEX MATCH "QStringList extensions\\(\\)[^}]*}" extensions_body "${recording_files}")
string(REGEX MATCHALL "QStringLiteral\\(\"[a-z0-9]+\"\\)" extension_literals "${extensions_body}")
set(QUILLMERE_RECORDING_EXTENSIONS "")
foreach(literal IN LISTS extension_literals)
    string(REGEX REPLACE "^QStringLiteral\\(\"([a-z0-9]+)\"\\)$" "\\1" extension "${literal}")
    list(APPEND QUILLMERE_RECORDING_EXTENSIONS ${extension})
endforeach()
if(NOT "amr" IN_LIST QUILLMERE_RECORDING_EXTENSIONS)
    message(FATAL_ERROR "No list of recording extensions found in ${recording_files_source}")
endif()

set(QUILLMERE_PROGID Quillmere.Recording)
set(QUILLMERE_NSIS_REGISTER_EXTENSIONS "")
set(QUILLMERE_NSIS_UNREGISTER_EXTENSIONS "")
foreach(extension IN LISTS QUILLMERE_RECORDING_EXTENSIONS)
    set(key "Software\\Classes\\.${extension}")
    string(APPEND QUILLMERE_NSIS_REGISTER_EXTENSIONS
        "  WriteRegStr SHCTX \"${key}\\OpenWithProgids\" \"${QUILLMERE_PROGID}\" \"\"\n"
        "  WriteRegStr SHCTX \"Software\\Classes\\Applications\\quillmere.exe\\SupportedTypes\" "
        "\".${extension}\" \"\"\n")
    string(APPEND QUILLMERE_NSIS_UNREGISTER_EXTENSIONS
        "  DeleteRegValue SHCTX \"${key}\\OpenWithProgids\" \"${QUILLMERE_PROGID}\"\n"
        "  !insertmacro QuillmereDeleteKeyIfEmpty \"${key}\\OpenWithProgids\"\n"
        "  !insertmacro QuillmereDeleteKeyIfEmpty \"${key}\"\n")
endforeach()

# nsis_snippet(VARIABLE FILE): the snippet in cmake/nsis/FILE, its @...@ filled in, as VARIABLE.
function(nsis_snippet variable file)
    set(path ${CMAKE_CURRENT_LIST_DIR}/nsis/${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} text)
    string(CONFIGURE "${text}" text @ONLY)
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
nsis_snippet(CPACK_NSIS_DEFINES defines.nsh)
nsis_snippet(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS preinstall.nsh)
nsis_snippet(CPACK_NSIS_EXTRA_INSTALL_COMMANDS install.nsh)
nsis_snippet(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS uninstall.nsh)
# The Start-menu shortcut, to the program at the top of its folder.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Quillmere.lnk\" \"$INSTDIR\\quillmere.exe\"")
# CPack removes the vendor's key only after the extra uninstall commands have run; this part
# comes after that, and removes the vendor's key too once nothing else of the vendor is in it.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Quillmere.lnk\"
  !insertmacro QuillmereDeleteKeyIfEmpty \"Software\\${CPACK_PACKAGE_VENDOR}\"")

# The terms shown on the installer's licence page and kept beside the program: the program's own,
# then Qt's (its DLLs are beside the program and can be replaced by another build of the same Qt
# version) and the converter's, with the full texts of the licences they name.
set(licence_texts ${CMAKE_SOURCE_DIR}/resources/package/copyright)
foreach(name LGPL-3 GPL-3 LGPL-2 Apache-2.0)
    list(APPEND licence_texts /usr/share/common-licenses/${name})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence_texts})
file(READ ${CMAKE_SOURCE_DIR}/resources/package/copyright program_terms)
set(licence_text "Quillmere ${PROJECT_VERSION}\n\n${program_terms}\n")
string(APPEND licence_text
    "Qt\n\n"
    "Quillmere uses Qt ${Qt6Core_VERSION} (Core, Gui and Widgets), by The Qt Company Ltd. and "
    "other contributors, under the GNU Lesser General Public License version 3, which follows "
    "with the GNU General Public License version 3 it builds on. Qt's DLLs (Qt6*.dll) and "
    "plugins lie beside quillmere.exe, so that they can be replaced by another build of the "
    "same Qt version. Its source is that of Debian's qt6-base source package.\n\n"
    "The converter\n\n"
    "The licences of FFmpeg (LGPL version 3), LAME (LGPL version 2) and opencore-amr (Apache "
    "License 2.0), named above, follow after Qt's.\n")
foreach(name LGPL-3 GPL-3 LGPL-2 Apache-2.0)
    file(READ /usr/share/common-licenses/${name} text)
    string(APPEND licence_text "\n\n==== ${name} ====\n\n${text}")
endforeach()
# Windows' own text controls and editors expect CR LF.
string(REPLACE "\r\n" "\n" licence_text "${licence_text}")
string(REPLACE "\n" "\r\n" licence_text "${licence_text}")
set(licence_file ${CMAKE_BINARY_DIR}/package/LICENSE.txt)
file(WRITE ${licence_file}.new "${licence_text}")
file(COPY_FILE ${licence_file}.new ${licence_file} ONLY_IF_DIFFERENT)
file(REMOVE ${licence_file}.new)
set(CPACK_RESOURCE_FILE_LICENSE ${licence_file})
install(FILES ${licence_file} DESTINATION ${QUILLMERE_INSTALL_PROGRAM_DIR})
