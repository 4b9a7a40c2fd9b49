# Precompiled headers: the standard library, {fmt}, GoogleTest and Qt headers
# that most files of a target include, parsed once per target (or once per
# tree, for targets that share their flags) instead of once per file. A build
# from scratch, such as a fresh CI machine's, spends much of its time there.
#
# A shared header set is compiled by a target of its own, glowmere_pch_<set>,
# that carries the flags of the targets that reuse it; GCC refuses (with
# -Winvalid-pch, an error under -Werror) a header compiled with other flags,
# so a set never applies where it does not fit. Qt's targets are built
# position-independent and define their modules' macros, so each Qt set has
# the Qt modules of the targets that use it.
#
# The headers come in ahead of each file's own includes; a file still
# includes what it uses, which a tree built without them (GLOWMERE_PCH=OFF,
# as the package tree is) checks.
option(GLOWMERE_PCH "Precompile the headers shared by the layers and the tests" ON)

set(glowmere_pch_std
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstdlib> <cstring>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <string> <string_view>
  <thread> <utility> <variant> <vector>
  <fmt/format.h>)
set(glowmere_pch_gtest <gtest/gtest.h> <gmock/gmock.h>)
set(glowmere_pch_widgets
  <QAbstractButton> <QAction> <QApplication> <QComboBox> <QEvent> <QHBoxLayout> <QIcon> <QImage>
  <QLabel> <QLineEdit> <QMenu> <QObject> <QPainter> <QPainterPath> <QPixmap> <QPointer>
  <QPushButton> <QScrollArea> <QSignalBlocker> <QSlider> <QString> <QTimer> <QVBoxLayout>
  <QWidget>)
set(glowmere_pch_dbus
  <QCoreApplication> <QDBusArgument> <QDBusConnection> <QDBusMessage> <QDBusObjectPath>
  <QDBusReply> <QDBusVariant> <QList> <QMap> <QObject> <QString> <QVariant> <QVariantMap>)

# clang records the time stamps of the headers in a precompiled header and
# refuses it when they differ, as they do when ccache brings the header
# from another tree's build; the headers' contents are in ccache's key.
function(glowmere_pch_without_time_stamps target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# glowmere_pch(<target> <header>...): compiles the target's files with the
# headers precompiled for it alone.
function(glowmere_pch target)
  if(GLOWMERE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    glowmere_pch_without_time_stamps(${target})
  endif()
endfunction()

# glowmere_pch_shared(<name> LIBRARIES <library>... [DEFINITIONS <macro>...]
# HEADERS <header>...): a header set that targets with the same flags share,
# compiled by the target glowmere_pch_<name> with the flags the libraries
# bring and the macros given.
function(glowmere_pch_shared name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;DEFINITIONS;HEADERS")
  if(NOT GLOWMERE_PCH)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/glowmere_pch_${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the ${name} header set.\n")
  add_library(glowmere_pch_${name} OBJECT ${source})
  target_link_libraries(glowmere_pch_${name} PRIVATE ${arg_LIBRARIES} glowmere_warnings)
  target_compile_definitions(glowmere_pch_${name} PRIVATE ${arg_DEFINITIONS})
  target_precompile_headers(glowmere_pch_${name} PRIVATE ${arg_HEADERS})
  glowmere_pch_without_time_stamps(glowmere_pch_${name})
endfunction()

# glowmere_pch_reuse(<target> <name>): compiles the target's files with the
# shared header set <name>.
function(glowmere_pch_reuse target name)
  if(GLOWMERE_PCH)
    target_precompile_headers(${target} REUSE_FROM glowmere_pch_${name})
  endif()
endfunction()
