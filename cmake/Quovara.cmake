# qv_library(<target> SOURCES ... [DEPS ...])
# One library per source folder; DEPS are the folders above it (and Qt or system libraries).
function(qv_library target)
  cmake_parse_arguments(QV "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${QV_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${QV_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# qv_test(<target> SOURCES ... [DEPS ...]): one GoogleTest program, one CTest entry.
function(qv_test target)
  cmake_parse_arguments(QV "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${QV_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${QV_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${target} COMMAND ${target})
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
