# qv_library(<target> SOURCES ... [DEPS ...])
# One library per source folder; DEPS are the folders above it (and Qt or system libraries).
function(qv_library target)
  cmake_parse_arguments(QV "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${QV_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${QV_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  qv_unity(${target})
  set_property(GLOBAL APPEND PROPERTY QV_PCH_LIBRARIES ${target})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/unity_esclusi.cmake)

# qv_su_richiesta(<target> ...): programs for a developer's look, which neither the programs nor
# the tests run (the windows drawn into pictures, the benchmarks): built on request only, by name
# or all together (target strumenti), so that the test command does not spend a tenth of its
# build on them. Their sources are still parsed alone by the test command's check.
function(qv_su_richiesta)
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    set_property(GLOBAL APPEND PROPERTY QV_SU_RICHIESTA ${target})
  endforeach()
endfunction()

# Called once, after every folder is added.
function(qv_strumenti)
  get_property(targets GLOBAL PROPERTY QV_SU_RICHIESTA)
  if(targets)
    add_custom_target(strumenti DEPENDS ${targets})
  endif()
endfunction()

# Unity batches for one target (option QV_UNITY); the sources of QV_UNITY_ESCLUSI, and those
# matching QV_UNITY_ESCLUSI_MODELLI, are compiled alone.
function(qv_unity target)
  if(NOT QV_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    get_filename_component(full ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${full})
    set(alone FALSE)
    if(rel IN_LIST QV_UNITY_ESCLUSI)
      set(alone TRUE)
    endif()
    foreach(pattern ${QV_UNITY_ESCLUSI_MODELLI})
      if(rel MATCHES "${pattern}")
        set(alone TRUE)
      endif()
    endforeach()
    if(alone)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Test code runs once per run: not optimising it halves its compile time, and without debug
# information (QV_TEST_DEBUG to have it) its objects and links are a fraction of the size;
# the libraries under test keep the build's flags.
set(QV_TEST_COMPILE_OPTIONS -O0 -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(NOT QV_TEST_DEBUG)
  list(APPEND QV_TEST_COMPILE_OPTIONS -g0)
endif()

# qv_test(<target> SOURCES ... [DEPS ...] [SHARDS n]): one GoogleTest program, one CTest entry,
# or n entries that each run a share of its tests (GoogleTest's sharding), so that a long
# program runs on several cores and each share stays well inside the time limit.
function(qv_test target)
  cmake_parse_arguments(QV "" "SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${QV_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${QV_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${target} PRIVATE ${QV_TEST_COMPILE_OPTIONS})
  qv_unity(${target})
  set_property(GLOBAL APPEND PROPERTY QV_PCH_TESTS ${target})
  set(environment "QT_QPA_PLATFORM=offscreen;QV_DB_SYNCHRONOUS=OFF;QV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests;QV_DATA=${PROJECT_SOURCE_DIR}/data")
  if(NOT QV_SHARDS OR QV_SHARDS LESS 2)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
    set_target_properties(${target} PROPERTIES QV_TEST_NAMES ${target})
    return()
  endif()
  math(EXPR last "${QV_SHARDS} - 1")
  set(names "")
  foreach(i RANGE ${last})
    add_test(NAME ${target}_${i} COMMAND ${target})
    set_tests_properties(${target}_${i} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${QV_SHARDS};GTEST_SHARD_INDEX=${i}" TIMEOUT 600)
    list(APPEND names ${target}_${i})
  endforeach()
  set_target_properties(${target} PROPERTIES QV_TEST_NAMES "${names}")
endfunction()

# qv_test_environment(<target> NAME=value ...): more environment for every CTest entry of a test
# program, in the folder that made it. Paths of the build reach the tests this way, not as
# compile definitions, so that no test object holds the checkout's path (a second clone then
# reuses the first one's objects from the compiler cache).
function(qv_test_environment target)
  get_target_property(names ${target} QV_TEST_NAMES)
  foreach(name ${names})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARGN})
  endforeach()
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

# Every header compiled alone (target header_autonomi, not part of the default build): a header
# that compiles only after another, as inside a unity batch, fails here. Each source includes one
# header by its path from the checkout; the usage requirements of every library and of the test
# frameworks give the include folders and definitions. Called once, after every folder is added.
function(qv_header_autonomi)
  get_property(libraries GLOBAL PROPERTY QV_PCH_LIBRARIES)
  file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
  set(sources "")
  foreach(h ${headers})
    string(MAKE_C_IDENTIFIER "${h}" name)
    set(source ${CMAKE_BINARY_DIR}/header_autonomi/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${h}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(header_autonomi OBJECT EXCLUDE_FROM_ALL ${sources})
  target_include_directories(header_autonomi PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(header_autonomi PRIVATE ${libraries})
  if(TARGET GTest::gtest)
    target_link_libraries(header_autonomi PRIVATE GTest::gtest GTest::gmock)
  endif()
  if(TARGET benchmark::benchmark)
    target_link_libraries(header_autonomi PRIVATE benchmark::benchmark)
  endif()
  find_package(Qt6 COMPONENTS Test)
  if(TARGET Qt6::Test)
    target_link_libraries(header_autonomi PRIVATE Qt6::Test)
  endif()
  target_compile_options(header_autonomi PRIVATE ${QV_TEST_COMPILE_OPTIONS})
endfunction()
