# What quillmere.exe loads at run time on Windows, laid out as Qt's own deployment lays it out:
# Qt's DLLs and the compiler's runtime beside the program, each Qt plugin in the folder of its
# kind below it. The build places these files beside the built program (for the program and the
# tests that run it), install() puts them beside the installed one, and the installer and the zip
# take them from there: this is the one list of them.

# The Qt libraries the program links, and the plugins it loads: the Windows platform, the native
# style, and the image formats Qt reads through plugins.
set(QUILLMERE_QT_LIBRARIES Core Gui Widgets)
set(QUILLMERE_QT_PLUGINS QWindowsIntegrationPlugin QWindowsVistaStylePlugin QGifPlugin QICOPlugin
    QJpegPlugin)
# What only the tests load: Qt Test, and the platform the widget tests run on without a display.
set(QUILLMERE_QT_TEST_LIBRARIES Test)
set(QUILLMERE_QT_TEST_PLUGINS QOffscreenIntegrationPlugin)
# Qt's own translations (its dialogs' and buttons' words) for the languages the program speaks,
# in "translations" beside it, where Translations looks on Windows. The Windows Qt is built from
# Debian's qt6-base of the same version as the host's, whose qt6-translations-l10n has them; Qt
# has none for some languages (Indonesian), whose dialogs stay English.
set(QUILLMERE_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Folder with Qt's own qtbase_XX.qm translations")
# The runtime of Debian's mingw-w64 compilers (the POSIX thread model) that the program and Qt
# are both linked against.
set(QUILLMERE_MINGW_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# quillmere_runtime_files(OUT_VAR TEST_FILES): "SOURCE|FOLDER" entries, FOLDER being relative
# to the program's own folder ("." for beside it). With TEST_FILES true, what the tests alone need.
function(quillmere_runtime_files out_var test_files)
    set(entries "")
    if(test_files)
        set(libraries ${QUILLMERE_QT_TEST_LIBRARIES})
        set(plugins ${QUILLMERE_QT_TEST_PLUGINS})
    else()
        set(libraries ${QUILLMERE_QT_LIBRARIES})
        set(plugins ${QUILLMERE_QT_PLUGINS})
        foreach(dll IN LISTS QUILLMERE_MINGW_RUNTIME)
            execute_process(
                COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                OUTPUT_VARIABLE path
                OUTPUT_STRIP_TRAILING_WHITESPACE)
            # The compiler echoes a name it cannot find instead of a path.
            if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
                message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
            endif()
            file(REAL_PATH "${path}" path)
            list(APPEND entries "${path}|.")
        endforeach()
    endif()
    if(NOT test_files)
        foreach(language IN LISTS QUILLMERE_LANGUAGES)
            set(qm ${QUILLMERE_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
            if(EXISTS ${qm})
                list(APPEND entries "${qm}|translations")
            endif()
        endforeach()
        if(NOT EXISTS ${QUILLMERE_QT_TRANSLATIONS_DIR}/qtbase_de.qm)
            message(FATAL_ERROR "Qt's translations are not in ${QUILLMERE_QT_TRANSLATIONS_DIR} "
                                "(Debian's qt6-translations-l10n)")
        endif()
    endif()
    foreach(library IN LISTS libraries)
        if(NOT TARGET Qt6::${library})
            message(FATAL_ERROR "Qt6::${library} is not known; find_package(Qt6) it first")
        endif()
        get_target_property(type Qt6::${library} TYPE)
        if(NOT type STREQUAL "SHARED_LIBRARY")
            message(FATAL_ERROR "Qt6::${library} is a ${type}; the Windows build needs Qt's DLLs "
                                "(a shared Qt, as scripts/build-windows builds it)")
        endif()
        list(APPEND entries "$<TARGET_FILE:Qt6::${library}>|.")
    endforeach()
    foreach(plugin IN LISTS plugins)
        if(NOT TARGET Qt6::${plugin})
            message(FATAL_ERROR "Qt has no plugin ${plugin}")
        endif()
        get_target_property(kind Qt6::${plugin} QT_PLUGIN_TYPE)
        list(APPEND entries "$<TARGET_FILE:Qt6::${plugin}>|${kind}")
    endforeach()
    set(${out_var} ${entries} PARENT_SCOPE)
endfunction()

# quillmere_deploy_runtime(TARGET_NAME DESTINATION_DIR): a target that copies the runtime files
# beside the built program (and the tests' own when the tests are built), and install() rules for
# the program's ones into DESTINATION_DIR.
function(quillmere_deploy_runtime target destination)
    quillmere_runtime_files(program_files FALSE)
    set(all_files ${program_files})
    if(QUILLMERE_TESTS)
        quillmere_runtime_files(test_files TRUE)
        list(APPEND all_files ${test_files})
    endif()
    set(commands "")
    foreach(entry IN LISTS all_files)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 source)
        list(GET parts 1 folder)
        list(APPEND commands
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMERE_OUTPUT_DIR}/${folder}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${QUILLMERE_OUTPUT_DIR}/${folder})
    endforeach()
    add_custom_target(${target} ALL ${commands}
        COMMENT "Placing Qt's and the compiler's DLLs beside the program"
        VERBATIM)
    foreach(entry IN LISTS program_files)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 source)
        list(GET parts 1 folder)
        install(FILES ${source} DESTINATION ${destination}/${folder})
    endforeach()
endfunction()
