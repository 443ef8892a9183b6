# JUCE's modules are compiled once into one static library that every
# library, test and the application link, so no module source is built twice.
pkg_check_modules(TESSARY_WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.0 gtk+-x11-3.0)

add_library(tessary_juce STATIC)
target_link_libraries(tessary_juce
  PRIVATE
    juce::juce_core juce::juce_cryptography juce::juce_data_structures juce::juce_events
    juce::juce_graphics juce::juce_gui_basics juce::juce_gui_extra
  PUBLIC
    juce::juce_recommended_config_flags juce::juce_recommended_warning_flags)
target_compile_definitions(tessary_juce
  PUBLIC
    JUCE_WEB_BROWSER=1
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_REPORT_APP_USAGE=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_APPLICATION_NAME_STRING="VEXLO TESSARY Editor"
    JUCE_APPLICATION_VERSION_STRING="2.4.0"
    # Leak detection and assertion logging in every build type, so a leak at
    # shut-down or a broken framework assumption shows on standard error.
    JUCE_CHECK_MEMORY_LEAKS=1
    JUCE_LOG_ASSERTIONS=1)
target_include_directories(tessary_juce PRIVATE ${TESSARY_WEBKIT_INCLUDE_DIRS})
# The toolkit's and the system's headers are included as system headers, so
# that only our own code is held to building warning-free.
target_include_directories(tessary_juce SYSTEM INTERFACE
  $<TARGET_PROPERTY:tessary_juce,INCLUDE_DIRECTORIES>)
target_compile_definitions(tessary_juce INTERFACE
  $<TARGET_PROPERTY:tessary_juce,COMPILE_DEFINITIONS>)
# Debian's JUCE uses the system image and compression libraries.
target_link_libraries(tessary_juce PUBLIC png jpeg z Threads::Threads ${CMAKE_DL_LIBS} rt)
# The toolkit's own sources stay outside CMAKE_COMPILE_WARNING_AS_ERROR: a
# warning there is not ours to mend.
set_target_properties(tessary_juce PROPERTIES POSITION_INDEPENDENT_CODE ON COMPILE_WARNING_AS_ERROR OFF)
# In the fuzz configuration the toolkit keeps the sanitizers, but only the
# modules the fuzz targets read through get coverage counters. Its memory
# block copies an empty block with memcpy from a null pointer (harmless, and
# the toolkit's own): that one check would stop every target at its first
# empty block.
if(TESSARY_BUILD_FUZZERS)
  target_compile_options(tessary_juce PRIVATE
    "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/cmake/FuzzCoverageIgnore.txt"
    -fno-sanitize=nonnull-attribute)
endif()
# GCC 12 takes the toolkit's listener iteration for a dangling pointer; the
# code is the toolkit's own and correct, so its modules build without that check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(tessary_juce PRIVATE -Wno-dangling-pointer)
endif()
