# Per-target settings for our own code: warnings as errors, optional sanitizers.
# One instrumented build tree serves the sanitized tests and the fuzz targets:
# with QUILLFARE_BUILD_FUZZ everything of ours is also instrumented for
# libFuzzer's coverage (the fuzz targets link libFuzzer itself,
# fuzz/CMakeLists.txt; the tests link without it).
function(quillfare_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(NOT QUILLFARE_DEBUG_INFO)
    target_compile_options(${target} PRIVATE -g0)
  endif()
  if(QUILLFARE_SANITIZE OR QUILLFARE_BUILD_FUZZ)
    set(sanitizers address,undefined)
    if(QUILLFARE_BUILD_FUZZ)
      set(sanitizers fuzzer-no-link,${sanitizers})
    endif()
    target_compile_options(${target} PRIVATE -fsanitize=${sanitizers} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    # GCC's flow analysis under the sanitizers calls the QString inside a
    # std::variant "maybe uninitialized" where the plain build sees it is not;
    # the sanitizers themselves watch for real uses of uninitialized memory.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Headers nearly every source of ours parses, compiled once per library
# instead of once per source. Only headers of the libraries themselves: our own
# change too often to be worth it, and a core source never sees a window header.
set(QUILLFARE_PCH_CORE
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
  <QRegularExpression> <QString> <QStringList> <QTime> <QTimeZone>
  <algorithm> <functional> <map> <memory> <optional> <utility> <vector>)
set(QUILLFARE_PCH_WIDGETS
  <QAction> <QApplication> <QDialog> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QPainter>
  <QPointer> <QPushButton> <QTimer> <QWidget>)
set(QUILLFARE_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# Sources of a tree, split by folder: everything under ui/ needs Widgets and
# goes to the UI library; the rest is core. main.cpp belongs to the executable.
function(quillfare_collect_sources root core_var ui_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${root}/*.cpp ${root}/*.h)
  set(core "")
  set(ui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${root} ${f})
    if(rel MATCHES "^ui/")
      list(APPEND ui ${f})
    elseif(NOT rel STREQUAL "main.cpp")
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
