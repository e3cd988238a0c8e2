# Warnings and sanitizers shared by every target of the project.
add_library(corvane_options INTERFACE)
target_compile_options(corvane_options INTERFACE -Wall -Wextra -Wshadow)
if(CORVANE_WARNINGS_AS_ERRORS)
  target_compile_options(corvane_options INTERFACE -Werror)
endif()
target_include_directories(corvane_options INTERFACE "${PROJECT_SOURCE_DIR}/src")

if(CORVANE_SANITIZE)
  # GCC 12 reports false "may be used uninitialized" warnings in moves of std::optional under
  # the sanitizers' instrumentation; the normal build keeps the warning.
  target_compile_options(corvane_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    -Wno-maybe-uninitialized)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined)
endif()
if(CORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # The libraries are instrumented for coverage; only the harnesses link libFuzzer's main.
  target_compile_options(corvane_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined)
endif()
if(CORVANE_TSAN)
  # GCC warns that ThreadSanitizer does not model std::atomic_thread_fence, which Qt's headers
  # use (in the view models and the code qmlcachegen writes); our own code uses none. The warning
  # stays a warning even when warnings are errors.
  target_compile_options(corvane_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=tsan>)
  target_link_options(corvane_options INTERFACE -fsanitize=thread)
endif()

# corvane_add_library(name SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...]): one static library.
# DEPENDS are the libraries its headers include, passed on to whoever links it; PRIVATE_DEPENDS
# are those only its sources use (a static library still brings them to the final link).
# corvane_options is passed on: it holds the include root every header's includes rely on.
function(corvane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC corvane_options ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# corvane_add_test(name SOURCES ... DEPENDS ... [LABELS ...]): one GoogleTest program registered
# with CTest, with the shared sanitizer suppressions. Programs that start threads carry the label
# "threads": the ThreadSanitizer build (scripts/test.sh --tsan) builds and runs exactly those,
# through the target corvane_threaded_tests.
add_custom_target(corvane_threaded_tests)
function(corvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/tests/support/SanitizerSuppressions.cpp")
  target_link_libraries(${name} PRIVATE corvane_options ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    CORVANE_TEST_BUNDLE_DIR="${PROJECT_SOURCE_DIR}/data/CorvaneCore_CorvaneData.bundle"
    CORVANE_TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
  if("threads" IN_LIST ARG_LABELS)
    add_dependencies(corvane_threaded_tests ${name})
  endif()
endfunction()
