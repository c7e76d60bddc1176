# Runs one input script headless against a fresh prefs file, then checks what the run left behind:
#   cmake -DMAZ=<maz> -DSCRIPT=<script.txt> -DOUT=<folder> -P run_script.cmake
# Fails when maz exits non-zero (2 bad script, 3 a failed step), when the prefs file is missing or
# not JSON, or when the last-frame screenshot is missing or empty. The run's log is printed on failure.
foreach(v MAZ SCRIPT OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_script.cmake needs -D${v}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MAZ} --headless --prefs ${OUT}/prefs.json --log ${OUT}/log.txt
                        --seed 1 --clock 1800000000 --script ${SCRIPT} --screenshot ${OUT}/last.png
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)

function(fail why)
  set(log "")
  if(EXISTS ${OUT}/log.txt)
    file(READ ${OUT}/log.txt log)
  endif()
  message(FATAL_ERROR "${SCRIPT}: ${why}\n--- ${OUT}/log.txt ---\n${log}")
endfunction()

if(NOT rc EQUAL 0)
  fail("maz exited with ${rc}")
endif()
if(NOT EXISTS ${OUT}/prefs.json)
  fail("no prefs file was written")
endif()
file(READ ${OUT}/prefs.json prefs)
string(JSON kind ERROR_VARIABLE json_error TYPE "${prefs}")
if(json_error OR NOT kind STREQUAL "OBJECT")
  fail("the prefs file is not a JSON object: ${json_error}")
endif()
file(SIZE ${OUT}/last.png png_size)
if(png_size LESS 100)
  fail("the last-frame screenshot is missing or empty")
endif()
