# Read by ctest when it starts (CMakeLists.txt names the programs and folders):
# one test for each test method of every test_<name>.py file. A file drives the
# game unless it names one of the test programs of tests/drivers/ in a line
#     PROGRAM = "<name>_driver"
# Every deadline of the runs is multiplied by E2E_TIMEOUT_SCALE (see harness.py),
# and so is the time a whole case may take.
set(scale 4)
if(DEFINED ENV{E2E_TIMEOUT_SCALE})
  set(scale $ENV{E2E_TIMEOUT_SCALE})
endif()
math(EXPR case_timeout "75 * ${scale}")

file(GLOB files ${E2E_FILES}/test_*.py)
foreach(file ${files})
  get_filename_component(stem ${file} NAME_WE)
  string(REGEX REPLACE "^test_" "" name ${stem})
  set(program tactics)
  file(STRINGS ${file} named REGEX "^PROGRAM = \"[A-Za-z0-9_]+\"")
  if(named)
    string(REGEX REPLACE "^PROGRAM = \"([A-Za-z0-9_]+)\".*" "\\1" program "${named}")
  endif()
  set(binary ${E2E_PROGRAM_${program}})
  if(NOT binary)
    set(binary "${program}, which this build does not make")  # the run says so and fails
  endif()
  file(STRINGS ${file} methods REGEX "^    def test_[A-Za-z0-9_]+\\(")
  foreach(method ${methods})
    string(REGEX REPLACE "^    def (test_[A-Za-z0-9_]+)\\(.*" "\\1" method "${method}")
    string(REGEX REPLACE "^test_" "" case ${method})
    add_test(e2e_${name}.${case} ${E2E_PYTHON} ${file} --game ${binary} --source ${E2E_GAME}
             --results ${E2E_RESULTS}/${name} --probe ${E2E_PROBE} ${method})
    # The summary line harness.run_tests prints: a file that runs nothing fails.
    set_tests_properties(e2e_${name}.${case} PROPERTIES LABELS e2e TIMEOUT ${case_timeout}
                         PASS_REGULAR_EXPRESSION ": 1 run, 0 failed, ")
  endforeach()
endforeach()
