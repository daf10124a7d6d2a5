# Helpers that give every folder the same shape: one static library from the
# folder's sources, one test executable per test folder.

# Warnings for our own code only; dependencies come in as system headers
# through their imported targets.
# KAMSO_STRICT_WARNINGS (the ci preset) adds the conversion and shadowing
# warnings and turns every warning into an error.
option(KAMSO_STRICT_WARNINGS "Warn on shadowing and conversions and fail on any warning" OFF)
add_library(kamso_warnings INTERFACE)
target_compile_options(kamso_warnings INTERFACE -Wall -Wextra)
if(KAMSO_STRICT_WARNINGS)
  target_compile_options(kamso_warnings INTERFACE -Wshadow -Wconversion -Wsign-conversion -Werror)
endif()

# kamso_folder_library(<target> [PUBLIC <deps>...] [PRIVATE <deps>...]
#                      [EXTRA_SOURCES <files>...])
# Builds the sources of the calling folder, of its detail/ and generated/
# sub-folders and the EXTRA_SOURCES made at build time into a static library.
# PUBLIC names the folder libraries its headers include, PRIVATE those only
# its sources include, and nothing else of ours: tools/check_layers.py holds
# the lists to the includes.
function(kamso_folder_library target)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXTRA_SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/generated/*.cpp)
  add_library(${target} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} kamso_warnings)
endfunction()

# kamso_folder_tests(<target> <libraries>...)
# Builds the .cpp files of the calling test folder into one GoogleTest
# executable and registers its cases with CTest. A folder whose tests need
# process-wide set-up (the XML parser, say) brings its own TestMain.cpp or
# links the shared one, kamso_test_host_main of tests/support/.
function(kamso_folder_tests target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock kamso_warnings)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp AND NOT kamso_test_host_main IN_LIST ARGN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KAMSO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# kamso_programs(<glob> [LINK_OPTIONS <options>...] LIBRARIES <libraries>...)
# One executable per source file of the calling folder that matches the glob,
# named after the file (the benchmarks, the fuzz targets).
function(kamso_programs pattern)
  cmake_parse_arguments(ARG "" "" "LINK_OPTIONS;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_options(${name} PRIVATE ${ARG_LINK_OPTIONS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kamso_warnings)
  endforeach()
endfunction()
