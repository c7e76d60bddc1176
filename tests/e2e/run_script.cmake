# Runs one input script headless against a fresh prefs file: cmake -DMAZ=... -DSCRIPT=... -DOUT=... -P
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MAZ} --headless --prefs ${OUT}/prefs.json --log ${OUT}/log.txt
                        --seed 1 --clock 1800000000 --script ${SCRIPT} --screenshot ${OUT}/last.png
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} exited with ${rc}; see ${OUT}/log.txt")
endif()
