# Read by ctest when it starts (CMakeLists.txt names the programs and folders):
# each test_<name>.py file is asked for the program it drives and its cases
# (FILE --list, see harness.run_tests), and each case is a test of its own. A
# file the harness cannot list (a PROGRAM line in another form) is one test that
# fails with the harness's words.
# Every deadline of the runs is multiplied by E2E_TIMEOUT_SCALE (see harness.py),
# and so is the time a whole case may take.
set(scale 4)
if(DEFINED ENV{E2E_TIMEOUT_SCALE})
  set(scale $ENV{E2E_TIMEOUT_SCALE})
endif()
math(EXPR case_timeout "75 * ${scale}")
set(skipped 77)  # harness.SKIPPED

file(GLOB files ${E2E_FILES}/test_*.py)
foreach(file ${files})
  get_filename_component(stem ${file} NAME_WE)
  string(REGEX REPLACE "^test_" "" name ${stem})
  execute_process(COMMAND ${E2E_PYTHON} ${file} --list RESULT_VARIABLE listed
                  OUTPUT_VARIABLE listing ERROR_QUIET)
  if(NOT listed EQUAL 0)
    add_test(e2e_${name} ${E2E_PYTHON} ${file} --list)
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e)
    continue()
  endif()
  string(REGEX MATCH "program ([A-Za-z0-9_]+)" program "${listing}")
  set(program ${CMAKE_MATCH_1})
  set(binary ${E2E_PROGRAM_${program}})
  if(NOT binary)
    set(binary "${program}, which this build does not make")  # the run says so and fails
  endif()
  string(REGEX MATCHALL "case [^\n]+" cases "${listing}")
  foreach(entry ${cases})
    string(REGEX REPLACE "^case " "" case "${entry}")
    add_test("e2e_${name}.${case}" ${E2E_PYTHON} ${file} --game ${binary} --source ${E2E_GAME}
             --results ${E2E_RESULTS}/${name} --probe ${E2E_PROBE} "test_${case}")
    set_tests_properties("e2e_${name}.${case}" PROPERTIES LABELS e2e TIMEOUT ${case_timeout}
                         SKIP_RETURN_CODE ${skipped})
  endforeach()
endforeach()
