# qv_library(<target> SOURCES ... [DEPS ...])
# One library per source folder; DEPS are the folders above it (and Qt or system libraries).
function(qv_library target)
  cmake_parse_arguments(QV "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${QV_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${QV_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY QV_PCH_LIBRARIES ${target})
endfunction()

set(QV_TEST_COMPILE_OPTIONS -O0)

# qv_test(<target> SOURCES ... [DEPS ...]): one GoogleTest program, one CTest entry.
function(qv_test target)
  cmake_parse_arguments(QV "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${QV_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${QV_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Test code runs once per run: not optimising it halves its compile time; the libraries
  # under test keep the build's flags.
  target_compile_options(${target} PRIVATE ${QV_TEST_COMPILE_OPTIONS})
  add_test(NAME ${target} COMMAND ${target})
  set_property(GLOBAL APPEND PROPERTY QV_PCH_TESTS ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests;QV_DATA=${PROJECT_SOURCE_DIR}/data"
    TIMEOUT 600)
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, in the order given
# (the layer order: a folder uses only the folders listed before it).
# -DQV_FOLDERS="platform/db;common" limits a build to some folders (work in progress elsewhere).
function(qv_add_folders)
  foreach(dir ${ARGN})
    if(QV_FOLDERS AND NOT dir IN_LIST QV_FOLDERS)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Precompiled headers: the standard library, Qt and the database layer that most sources
# include are compiled once for each kind of target (with or without Qt Widgets, library or
# test program: their compile flags differ) and reused by every target of that kind.
set(QV_PCH_HEADERS
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <stdexcept>
  <unordered_map> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QSet> <QString>
  <QStringList> <QTemporaryDir> <QVariant>
  "${PROJECT_SOURCE_DIR}/src/platform/db/error.h" "${PROJECT_SOURCE_DIR}/src/platform/db/database.h"
  "${PROJECT_SOURCE_DIR}/src/platform/db/table.h")
set(QV_PCH_WIDGET_HEADERS <QApplication> <QLabel> <QPainter> <QPushButton> <QVBoxLayout> <QWidget>)

# True in ${out} when the target links Qt Widgets, directly or through the libraries it uses.
function(qv_links_widgets target out)
  set(found FALSE)
  set(seen "")
  set(queue ${target})
  while(queue AND NOT found)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL "Qt6::Widgets")
      set(found TRUE)
    elseif(TARGET ${t})
      get_target_property(imported ${t} IMPORTED)
      if(NOT imported)
        get_target_property(libs ${t} LINK_LIBRARIES)
        if(libs)
          foreach(l ${libs})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
            list(APPEND queue ${l})
          endforeach()
        endif()
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once, after every folder is added.
function(qv_precompiled_headers)
  get_property(libraries GLOBAL PROPERTY QV_PCH_LIBRARIES)
  get_property(tests GLOBAL PROPERTY QV_PCH_TESTS)
  set(users "")
  foreach(t ${libraries} ${tests})
    qv_links_widgets(${t} widgets)
    set(ui core)
    if(widgets)
      set(ui widgets)
    endif()
    set(kind library)
    if(t IN_LIST tests)
      set(kind test)
    endif()
    list(APPEND users "${t}=qv_pch_${kind}_${ui}")
  endforeach()
  foreach(kind library test)
    foreach(ui core widgets)
      set(provider qv_pch_${kind}_${ui})
      if(NOT users MATCHES "=${provider}(;|$)")
        continue()
      endif()
      add_library(${provider} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
      target_include_directories(${provider} PRIVATE ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${provider} PRIVATE Qt6::Core)
      set(headers ${QV_PCH_HEADERS})
      if(ui STREQUAL "widgets")
        target_link_libraries(${provider} PRIVATE Qt6::Widgets)
        list(APPEND headers ${QV_PCH_WIDGET_HEADERS})
      endif()
      if(kind STREQUAL "test")
        target_link_libraries(${provider} PRIVATE GTest::gtest GTest::gmock)
        target_compile_options(${provider} PRIVATE ${QV_TEST_COMPILE_OPTIONS})
        list(APPEND headers <gtest/gtest.h>)
      else()
        target_compile_options(${provider} PRIVATE -Wall -Wextra)
      endif()
      target_precompile_headers(${provider} PRIVATE ${headers})
    endforeach()
  endforeach()
  foreach(use ${users})
    string(REPLACE "=" ";" pair ${use})
    list(GET pair 0 t)
    list(GET pair 1 provider)
    target_precompile_headers(${t} REUSE_FROM ${provider})
  endforeach()
endfunction()
