# What "cmake --install" puts where, and the Debian package CPack builds from
# it (scripts/package).
include(GNUInstallDirs)

# The desktop files are named after the application identifier the program
# uses for its log and its autostart entry.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/platform/seam/AppIdentity.h identifier_line
     REGEX "applicationIdentifier = \"[^\"]+\"")
string(REGEX REPLACE ".*applicationIdentifier = \"([^\"]+)\".*" "\\1" GLOWMERE_APP_ID
                     "${identifier_line}")
if(NOT GLOWMERE_APP_ID MATCHES "^[A-Za-z0-9_.-]+$")
  message(FATAL_ERROR "No application identifier found in src/platform/seam/AppIdentity.h")
endif()
# Kept in the cache for scripts/package, which checks the package's files.
set(GLOWMERE_APP_ID ${GLOWMERE_APP_ID} CACHE INTERNAL "The application identifier")

install(TARGETS glowmere glowmere-ctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${GLOWMERE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GLOWMERE_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${GLOWMERE_SYMBOLIC_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/${GLOWMERE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GLOWMERE_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/glowmere/translations)
# udev reads its rules from <prefix>/lib, whatever the libraries' folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/60-glowmere-i2c.rules DESTINATION lib/udev/rules.d)

# The man page and the Debian changelog are installed compressed the way
# Debian wants them: gzip -9, without the name and time stamp that would make
# each build's file differ.
find_program(GLOWMERE_GZIP gzip REQUIRED)
set(GLOWMERE_COMPRESSED_DIR ${PROJECT_BINARY_DIR}/compressed)
function(glowmere_compressed source name)
  set(copy ${GLOWMERE_COMPRESSED_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GLOWMERE_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND GLOWMERE_COMPRESSED_FILES ${copy}.gz)
  set(GLOWMERE_COMPRESSED_FILES ${GLOWMERE_COMPRESSED_FILES} PARENT_SCOPE)
endfunction()
glowmere_compressed(${PROJECT_SOURCE_DIR}/data/glowmere.1 glowmere.1)
glowmere_compressed(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog)
add_custom_target(glowmere_compressed ALL DEPENDS ${GLOWMERE_COMPRESSED_FILES})

# glowmere-ctl is described on the same page: its page is a link to it.
file(MAKE_DIRECTORY ${GLOWMERE_COMPRESSED_DIR})
file(CREATE_LINK glowmere.1.gz ${GLOWMERE_COMPRESSED_DIR}/glowmere-ctl.1.gz SYMBOLIC)
install(FILES ${GLOWMERE_COMPRESSED_DIR}/glowmere.1.gz ${GLOWMERE_COMPRESSED_DIR}/glowmere-ctl.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's documentation: a native package's changelog is changelog.gz,
# and the copyright file is in Debian's machine-readable format.
set(GLOWMERE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/glowmere)
install(FILES ${GLOWMERE_COMPRESSED_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${GLOWMERE_DOC_DIR})
# D-Bus starts the program in the background when a panel or "glowmere ctl"
# calls it and it is not running. The bus name is the application identifier.
# Its Exec line needs the full path of the program, so the file is written at
# install time, when the prefix is known.
install(CODE "
  set(GLOWMERE_APP_ID ${GLOWMERE_APP_ID})
  set(GLOWMERE_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/glowmere\")
  set(service_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\")
  message(STATUS \"Installing: \${service_dir}/${GLOWMERE_APP_ID}.service\")
  configure_file(${PROJECT_SOURCE_DIR}/data/${GLOWMERE_APP_ID}.service.in
                 \"\${service_dir}/${GLOWMERE_APP_ID}.service\" @ONLY)
")

set(GLOWMERE_PACKAGE_MAINTAINER "Glowmere maintainers <maintainers@glowmere.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME glowmere)
set(CPACK_PACKAGE_VENDOR "The Glowmere developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GLOWMERE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://glowmere.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "control monitor brightness, contrast, volume and input")
set(CPACK_PACKAGE_DESCRIPTION
    "Glowmere controls the displays attached to a Linux desktop or laptop from a
popover in the system tray. It sets brightness, contrast, volume, the input
source and every other monitor setting over DDC/CI, dims monitors that do not
answer through their gamma ramps, brings a monitor back to this computer's
input, turns the computer's output to a monitor off and on, and drives the
built-in panel's backlight; glowmere --probe prints a diagnostic report.

The package installs a udev rule that gives the I2C devices to the group
i2c, and creates the group. DDC/CI also needs the i2c-dev kernel module.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLOWMERE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) computes Depends from the libraries the program links;
# Qt's SVG plugins (the image format and the icon engine, which load the
# installed symbolic icon) are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt loads its windowing platform as a plugin, which no library dependency
# names: without the Wayland one a Wayland-only session has no interface.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
