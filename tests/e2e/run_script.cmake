# Runs one input script headless against a fresh prefs file, then checks what the run left behind:
#   cmake -DMAZ=<maz> -DSCRIPT=<script.txt> -DOUT=<folder> -P run_script.cmake
# Fails when maz exits non-zero (2 bad script, 3 a failed step), when the prefs file is missing or
# not JSON, or when the last-frame screenshot is missing or empty. The run's log is printed on failure.
# A script that is meant to fail says so in comment lines of its own:
#   # exit-code: 3          the exit code the run must end with (the file checks are then skipped)
#   # log-has: TEXT         a text the log (stderr included) must contain
# A script may start from a saved game instead of a first launch:
#   # prefs: FILE           a prefs file (beside the script) copied in before the run
foreach(v MAZ SCRIPT OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_script.cmake needs -D${v}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${SCRIPT} directives REGEX "^# (exit-code|log-has|prefs): ")
set(expected_rc 0)
set(log_has)
foreach(d ${directives})
  if(d MATCHES "^# exit-code: ([0-9]+)")
    set(expected_rc ${CMAKE_MATCH_1})
  elseif(d MATCHES "^# log-has: (.+)$")
    list(APPEND log_has "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# prefs: (.+)$")
    get_filename_component(script_dir ${SCRIPT} DIRECTORY)
    file(COPY_FILE ${script_dir}/${CMAKE_MATCH_1} ${OUT}/prefs.json)
  endif()
endforeach()

execute_process(COMMAND ${MAZ} --headless --prefs ${OUT}/prefs.json --log ${OUT}/log.txt
                        --seed 1 --clock 1800000000 --script ${SCRIPT} --screenshot ${OUT}/last.png
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE stderr_text)

function(fail why)
  set(log "")
  if(EXISTS ${OUT}/log.txt)
    file(READ ${OUT}/log.txt log)
  endif()
  message(FATAL_ERROR "${SCRIPT}: ${why}\n--- ${OUT}/log.txt ---\n${log}\n--- stderr ---\n${stderr_text}")
endfunction()

if(NOT rc EQUAL expected_rc)
  fail("maz exited with ${rc}, expected ${expected_rc}")
endif()
foreach(text ${log_has})
  string(FIND "${stderr_text}" "${text}" at)
  if(at EQUAL -1)
    fail("the log does not say: ${text}")
  endif()
endforeach()
if(NOT expected_rc EQUAL 0)
  return()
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
