# Shared build helpers of the project.

include(${CMAKE_CURRENT_LIST_DIR}/VarcBatches.cmake)

function(varc_add_subdirectory_if_present dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

set(VARC_SANITIZER_FLAGS "")
if(VARC_ASAN)
  set(VARC_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(VARC_TSAN)
  set(VARC_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(VARC_SANITIZER_FLAGS)
  add_compile_options(${VARC_SANITIZER_FLAGS})
  add_link_options(${VARC_SANITIZER_FLAGS})
endif()

# Debug information is a large share of a debug build's size. Compressed
# sections keep the full information (stack traces still name files and
# lines) in less disk space.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<CONFIG:Debug>:-gz>)
  add_link_options($<$<CONFIG:Debug>:-gz>)
endif()

# Warnings for the project's own targets (never for third-party code).
# GCC 12's -Wrestrict reports overlaps inside the standard library's own
# inlined string code at -O2 (copies it can prove never overlap); it says
# nothing about ours, so optimised builds with that compiler leave it out.
function(varc_own_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict>)
  if(VARC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The sources of a library: every .cpp (and .c) of the given folders; headers
# of those folders are public so that files include each other by name.
function(varc_glob_sources out)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test folder, labelled with the folder name.
# The widget tests of a folder live in its gui/ subfolder (ui/ for the
# platform) and form a second executable with the same label. CTest runs it
# one suite per process (cmake/VarcSuiteTests.cmake).
# Usage: varc_test_folder(<label> [TARGET <name>] LIBS <libs...> [ENVIRONMENT <k=v...>]
#                         [RESOURCE_LOCK <name> [LOCKED_SUITES <regex>]]
#                         [THREAD_SUITES <regex>] [DAMAGE_SUITES <regex>] [NO_BATCH]
#                         [LONG_SUITES <regex> LONG_TIMEOUT <seconds>]
#                         [SOURCES <extra sources...>])
# RESOURCE_LOCK is taken by every suite, or only by those LOCKED_SUITES
# matches; the suites THREAD_SUITES matches are also labelled "threads",
# those DAMAGE_SUITES matches "damage". The suites LONG_SUITES matches run
# long by design (a walk of hundreds of steps with real processes): they get
# LONG_TIMEOUT instead of the preset's limit and start before the others, so
# that they do not end a parallel run late.
# NO_BATCH compiles each source alone (tests of classes whose headers need moc).
function(varc_test_folder label)
  cmake_parse_arguments(ARG "NO_BATCH" "RESOURCE_LOCK;LOCKED_SUITES;THREAD_SUITES;DAMAGE_SUITES;LONG_SUITES;LONG_TIMEOUT;TARGET"
    "LIBS;ENVIRONMENT;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${label}_tests)
  if(ARG_TARGET)
    set(target ${ARG_TARGET})
  endif()
  if(ARG_NO_BATCH)
    add_executable(${target} ${sources} ${ARG_SOURCES})
  else()
    varc_batched_sources(sources ${target} ${sources} ${ARG_SOURCES})
    add_executable(${target} ${sources})
    varc_use_batch_pool(${target})
  endif()
  set(exe_dir ${CMAKE_BINARY_DIR}/tests/bin)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${exe_dir})
  varc_own_target(${target})
  target_link_libraries(${target} PRIVATE varc_test_defaults varc_test_support ${ARG_LIBS} GTest::gmock
    GTest::gtest_main)
  set(environment ${VARC_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(WRITE ${script}
    "set(VARC_EXE [==[${exe_dir}/${target}]==])\n"
    "set(VARC_LABEL [==[${label}]==])\n"
    "set(VARC_ENVIRONMENT [==[${environment}]==])\n"
    "set(VARC_LOCK [==[${ARG_RESOURCE_LOCK}]==])\n"
    "set(VARC_LOCKED_SUITES [==[${ARG_LOCKED_SUITES}]==])\n"
    "set(VARC_THREAD_SUITES [==[${ARG_THREAD_SUITES}]==])\n"
    "set(VARC_DAMAGE_SUITES [==[${ARG_DAMAGE_SUITES}]==])\n"
    "set(VARC_LONG_SUITES [==[${ARG_LONG_SUITES}]==])\n"
    "set(VARC_LONG_TIMEOUT [==[${ARG_LONG_TIMEOUT}]==])\n"
    "include([==[${PROJECT_SOURCE_DIR}/cmake/VarcSuiteTests.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A library of our own built from globbed sources, static unless
# VARC_SHARED_LIBS asks for shared ones. While a folder has no source yet the
# library is an interface library, so dependants link already.
# NO_BATCH compiles each source alone (a library whose headers need moc).
function(varc_library name)
  cmake_parse_arguments(ARG "NO_BATCH" "" "SOURCES;INCLUDES;PUBLIC_LIBS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
    if(NOT ARG_NO_BATCH)
      varc_batched_sources(sources ${name} ${ARG_SOURCES})
    endif()
    if(VARC_SHARED_LIBS)
      add_library(${name} SHARED ${sources})
      set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
    else()
      add_library(${name} STATIC ${sources})
    endif()
    if(NOT ARG_NO_BATCH)
      varc_use_batch_pool(${name})
    endif()
    varc_own_target(${name})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
  endif()
endfunction()
