# Our libraries and test programs compile in unity batches: most of a
# translation unit's time goes to parsing JUCE's headers, so a batch of
# sources parses them once. Names at file scope must be unique per library.
set(TESSARY_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch (0 turns unity builds off)")
function(tessary_unity target)
  if(TESSARY_UNITY_BATCH_SIZE GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TESSARY_UNITY_BATCH_SIZE})
    # A batch includes its sources, so GCC no longer sees a test fixture of
    # an unnamed namespace as the main file's own and would warn about every
    # test derived from it.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# tessary_add_area(<target> <dir> [MORE_DIRS <dir>...] [DEPS ...]): a static
# library of every source under src/<dir> (and the further folders), so new
# files need no CMake edit.
function(tessary_add_area target dir)
  cmake_parse_arguments(ARG "" "" "DEPS;MORE_DIRS" ${ARGN})
  set(sources)
  foreach(folder IN ITEMS ${dir} ${ARG_MORE_DIRS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
    list(APPEND sources ${folder_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/app/Main\\.cpp$")
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    # An area with no code yet still exists, so the others can name it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE tessary_juce ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC tessary_juce ${ARG_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TESSARY_BUILD_FUZZERS)
    target_compile_options(${target} PRIVATE
      "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/cmake/FuzzCoverageIgnoreOwn.txt")
  endif()
  tessary_unity(${target})
endfunction()

# tessary_add_test_suite(<target> <dir> [XVFB] [DEPS ...]): one GoogleTest
# executable of every source under tests/<dir>, registered with CTest.
function(tessary_add_test_suite target dir)
  cmake_parse_arguments(ARG "XVFB" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  if(NOT ARG_DEPS)
    set(ARG_DEPS tessary_test_support)
  endif()
  target_link_libraries(${target} PRIVATE tessary_test_main ${ARG_DEPS})
  tessary_unity(${target})
  if(ARG_XVFB)
    # Windows, menus and modal loops need an X server: each test gets one of
    # its own, so a suite of windows is no longer one long run that a busy
    # machine can stretch past any time limit.
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tools/xvfb/with-x")
  endif()
  # Each test carries its program's name as label, so one program's tests
  # can be run alone (ctest -L tests_midi).
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 LABELS ${target})
  if(TESSARY_SANITIZER_ENVIRONMENT)
    # The suite's tests are only known once its listing has run, so their
    # environment comes from a script CTest reads after them (a list of
    # variables does not pass through PROPERTIES above).
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_sanitizers.cmake")
    file(WRITE "${script}" "if(${target}_TESTS)\n"
      "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${TESSARY_SANITIZER_ENVIRONMENT}]==])\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
    set_property(TARGET ${target} PROPERTY TESSARY_SANITIZER_SCRIPT "${script}")
  endif()
endfunction()

# tessary_sanitizer_options_of(<suite> <test> <variable=op:value>...): in a
# sanitizer build, changes the sanitizers' options of one test of a suite
# (ENVIRONMENT_MODIFICATION entries, e.g. ASAN_OPTIONS=path_list_append:x=1).
function(tessary_sanitizer_options_of suite test)
  if(TESSARY_SANITIZER_ENVIRONMENT AND TARGET ${suite})
    get_property(script TARGET ${suite} PROPERTY TESSARY_SANITIZER_SCRIPT)
    file(APPEND "${script}" "list(FIND ${suite}_TESTS [==[${test}]==] index)\n"
      "if(NOT index EQUAL -1)\n"
      "  set_tests_properties([==[${test}]==] PROPERTIES ENVIRONMENT_MODIFICATION [==[${ARGN}]==])\n"
      "endif()\n")
  endif()
endfunction()

# tessary_sanitizer_environment(<test>...): in a sanitizer build, tests added
# with add_test run with the sanitizers' options as the suites' tests do.
function(tessary_sanitizer_environment)
  if(TESSARY_SANITIZER_ENVIRONMENT)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${TESSARY_SANITIZER_ENVIRONMENT}")
  endif()
endfunction()

# tessary_add_fuzzer(<name> SOURCES ... [LIBRARIES ...]): the libFuzzer target
# fuzz_<name> of these sources, linked to the libraries it fuzzes, with
# TESSARY_FUZZ_TARGET_<name> defined to pick its entry point. The fuzz
# configuration compiles everything instrumented; the target adds libFuzzer
# and the sanitizer defaults of support/fuzz.
function(tessary_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/tests/support/fuzz/FuzzDefaults.cpp")
  target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(fuzz_${name} PRIVATE TESSARY_FUZZ_TARGET_${name}=1)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE tessary_juce ${ARG_LIBRARIES})
endfunction()
