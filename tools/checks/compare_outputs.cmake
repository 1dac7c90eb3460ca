# Runs GENERATOR into an empty OUTPUT folder and fails unless it wrote at least one
# file and every file it wrote, in subfolders too, equals the one at the same place
# in COMMITTED.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()

file(GLOB_RECURSE written RELATIVE ${OUTPUT} ${OUTPUT}/*)
if(NOT written)
  message(FATAL_ERROR "${GENERATOR} wrote nothing")
endif()
foreach(name ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from ${COMMITTED}/${name}; run tools/generate.sh")
  endif()
endforeach()
message(STATUS "${written} match ${COMMITTED}")
