# Run by CTest (a test include file of each test folder): registers one CTest
# test per GoogleTest suite of a test program. The tests of a suite share one
# process, so the program's start, which loads the sanitized editor libraries
# and costs more than most tests, is paid once per suite instead of once per
# test. Set by the include file: VARC_EXE, VARC_LABEL, VARC_ENVIRONMENT,
# VARC_LOCK and VARC_LOCKED_SUITES (the suites that take the lock; every
# suite when empty), VARC_THREAD_SUITES (suites also labelled "threads"),
# VARC_DAMAGE_SUITES (suites also labelled "damage": what a crash, a full
# disk or a damaged file does to saved data; a parameterised suite matches
# by the name after its prefix), VARC_LONG_SUITES and VARC_LONG_TIMEOUT
# (suites that run long by design: their own time limit, and a cost that
# starts them first).

function(varc_register_suites)
  if(NOT EXISTS "${VARC_EXE}")
    get_filename_component(program "${VARC_EXE}" NAME)
    add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)
    return()
  endif()
  execute_process(COMMAND "${VARC_EXE}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${VARC_EXE} failed (${result}):\n${listing}${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    add_test(${suite} "${VARC_EXE}" "--gtest_filter=${suite}.*")
    set(labels ${VARC_LABEL})
    if(VARC_THREAD_SUITES AND suite MATCHES "^(${VARC_THREAD_SUITES})$")
      list(APPEND labels threads)
    endif()
    if(VARC_DAMAGE_SUITES AND suite MATCHES "(^|/)(${VARC_DAMAGE_SUITES})$")
      list(APPEND labels damage)
    endif()
    set_tests_properties(${suite} PROPERTIES LABELS "${labels}" ENVIRONMENT "${VARC_ENVIRONMENT}")
    if(VARC_LOCK AND (NOT VARC_LOCKED_SUITES OR suite MATCHES "^(${VARC_LOCKED_SUITES})$"))
      set_tests_properties(${suite} PROPERTIES RESOURCE_LOCK ${VARC_LOCK})
    endif()
    if(VARC_LONG_SUITES AND suite MATCHES "^(${VARC_LONG_SUITES})$")
      set_tests_properties(${suite} PROPERTIES TIMEOUT ${VARC_LONG_TIMEOUT} COST ${VARC_LONG_TIMEOUT})
    endif()
  endforeach()
endfunction()

varc_register_suites()
