# The Windows side of an executable: its version resource, the program's icon as its first icon
# and its manifest (resource type 24, id 1), through windres as CMake's RC language.
#
# quillmere_windows_resources(TARGET FILE_NAME DESCRIPTION)
#   FILE_NAME    the executable's file name, as its version resource names it
#   DESCRIPTION  what Explorer shows as the file's description
#
# mingw-w64's gcc links its own default manifest (default-manifest.o) where the toolchain has
# one; Debian's has none, and tests/windows/console_wine.py checks that the file holds one
# manifest, this one.

find_program(QUILLMERE_HOST_PYTHON3 NAMES python3 REQUIRED)
# The program's icon, packed by the build; the installer shows it too.
set(QUILLMERE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/resources/windows/quillmere.ico)

function(quillmere_windows_resources target file_name description)
    set(folder ${CMAKE_BINARY_DIR}/resources/windows)
    set(icon ${QUILLMERE_WINDOWS_ICON})
    set(manifest ${folder}/quillmere.manifest)
    if(NOT TARGET quillmere_windows_icon)
        # The sizes drawn for the desktop, packed at build time: no binary made elsewhere.
        set(images "")
        foreach(size 16 24 32 48 64 128 256)
            list(APPEND images ${CMAKE_SOURCE_DIR}/resources/icons/quillmere-${size}.png)
        endforeach()
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${QUILLMERE_HOST_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/make-icon ${icon}
                    ${images}
            DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-icon ${images}
            COMMENT "Packing the program's icon"
            VERBATIM)
        add_custom_target(quillmere_windows_icon DEPENDS ${icon})
        configure_file(${CMAKE_SOURCE_DIR}/resources/windows/quillmere.manifest.in ${manifest}
            @ONLY)
    endif()
    set(QUILLMERE_RC_FILE ${file_name})
    set(QUILLMERE_RC_DESCRIPTION ${description})
    set(QUILLMERE_RC_ICON ${icon})
    set(QUILLMERE_RC_MANIFEST ${manifest})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${CMAKE_SOURCE_DIR}/resources/windows/quillmere.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} quillmere_windows_icon)
endfunction()
