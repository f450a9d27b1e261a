# What CPack makes from the install() rules: on Linux the Debian package that scripts/package
# builds from a release build, on Windows the installer and the zip that scripts/package-windows
# builds (cmake/WindowsPackaging.cmake). The Debian package is the installed program with its
# desktop entry, icons, AppStream description, manual page, copyright and changelog. Its
# dependencies come from the binary (dpkg-shlibdeps) and from what the window needs at run time
# beyond the libraries it links: Qt's platform plugins and the fonts of its fixed layout.
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pellwick)
set(CPACK_PACKAGE_CONTACT "Pellwick <support@pellwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of AMR voice recordings to MP3")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillmere turns AMR voice recordings, the .amr files that phones and voice
recorders make, into MP3 files. Files and folders are put in a list (one by
one, a whole folder tree at once, or by dragging them onto the window), and
converted at the chosen bitrate into one folder or beside each source.
.
The FFmpeg converter it uses is built for this one job and carried inside
the program. quillmere --convert converts from the command line, for
scripts and machines without a display.")
set(QUILLMERE_HOMEPAGE "https://www.pellwick.example/quillmere/")
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pellwick <support@pellwick.example>")
    set(CPACK_DEBIAN_PACKAGE_SECTION sound)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLMERE_HOMEPAGE})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
    # "Open Folder" and the sample folder open through the desktop's opener.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
    set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# The changelog and the AppStream releases name the version by hand; say so when they lag.
file(STRINGS ${CMAKE_SOURCE_DIR}/resources/package/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quillmere \\(${PROJECT_VERSION}\\) ")
    message(WARNING "resources/package/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
file(READ ${CMAKE_SOURCE_DIR}/resources/quillmere.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
    message(WARNING "resources/quillmere.metainfo.xml has no release ${PROJECT_VERSION}")
endif()

include(CPack)
