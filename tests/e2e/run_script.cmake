# Runs one input script headless against a fresh prefs file, then checks what the run left behind:
#   cmake -DMAZ=<maz> -DSCRIPT=<script.txt> -DOUT=<folder> [-DRUNNER=<program|arg|...>] -P run_script.cmake
# RUNNER, when set, is the emulator maz runs under (a cross build's qemu), its arguments split by |.
# Fails when maz exits non-zero (2 bad script, 3 a failed step), when the prefs file is missing or
# not JSON, or when the last-frame screenshot is missing or empty. The run's log is printed on failure.
# A script that is meant to fail says so in comment lines of its own:
#   # exit-code: 3          the exit code the run must end with (the file checks are then skipped)
#   # log-has: TEXT         a text the log (stderr included) must contain
#   # log-lacks: TEXT       a text the log must not contain (a run meant to end with 3 for one
#                           reason says "step(s) failed" here, so a failed check still shows)
# A script may start from a saved game instead of a first launch:
#   # prefs: FILE           a prefs file (beside the script) copied in before the run
#   # level: FILE           a map (beside the script) played as the next match's level (--level)
#   # video: SETTING        the desktop rewarded video of the run (--video none|play:SECONDS)
# and may check the game it saved when the run ended:
#   # prefs-has: TEXT       a text the saved prefs file must contain; the game state, a JSON text kept
#                           as a string in the file, is searched with its quotes unescaped, so
#                           # prefs-has: "level":1,"stars":3   finds level 1's record
# A script may go on in a second launch of the game:
#   # then: FILE            after this run passed, FILE (beside the script) is played by a new start
#                           of maz on the prefs file this run saved; FILE's own exit-code, log-has,
#                           prefs-has and then lines apply to its run (a prefs line there is ignored).
#                           Keep FILE out of tests/e2e itself (tests/e2e/then/), or it runs alone too.
# Run 1 works in OUT (its log OUT/log.txt); a later run N works in OUT/runN with its own log and
# screenshots, the prefs file staying OUT/prefs.json.
foreach(v MAZ SCRIPT OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_script.cmake needs -D${v}=...")
  endif()
endforeach()

string(REPLACE "|" ";" runner "${RUNNER}")

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(fail why)
  set(log "")
  if(EXISTS ${run_dir}/log.txt)
    file(READ ${run_dir}/log.txt log)
  endif()
  message(FATAL_ERROR "${script}: ${why}\n--- ${run_dir}/log.txt ---\n${log}\n--- stderr ---\n${stderr_text}")
endfunction()

macro(restore var)
  string(REPLACE "<lb>" "[" ${var} "${${var}}")
  string(REPLACE "<rb>" "]" ${var} "${${var}}")
  string(REPLACE "<sc>" ";" ${var} "${${var}}")
endmacro()

set(script ${SCRIPT})
set(run 1)
while(script)
  if(run EQUAL 1)
    set(run_dir ${OUT})
  else()
    set(run_dir ${OUT}/run${run})
    file(MAKE_DIRECTORY ${run_dir})
  endif()
  get_filename_component(script_dir ${script} DIRECTORY)
  # The script's lines as a list. Brackets and semicolons (JSON texts hold them) would break the
  # list apart, so they stay as placeholders in the lists and are put back where a text is used.
  file(READ ${script} source)
  string(REPLACE "[" "<lb>" source "${source}")
  string(REPLACE "]" "<rb>" source "${source}")
  string(REPLACE ";" "<sc>" source "${source}")
  string(REPLACE "\n" ";" lines "${source}")
  set(expected_rc 0)
  set(log_has)
  set(log_lacks)
  set(prefs_has)
  set(next_script)
  set(level_args)
  set(video_args)
  foreach(d ${lines})
    if(d MATCHES "^# exit-code: ([0-9]+)")
      set(expected_rc ${CMAKE_MATCH_1})
    elseif(d MATCHES "^# log-has: (.+)$")
      list(APPEND log_has "${CMAKE_MATCH_1}")
    elseif(d MATCHES "^# log-lacks: (.+)$")
      list(APPEND log_lacks "${CMAKE_MATCH_1}")
    elseif(d MATCHES "^# prefs-has: (.+)$")
      list(APPEND prefs_has "${CMAKE_MATCH_1}")
    elseif(d MATCHES "^# prefs: (.+)$")
      if(run EQUAL 1)
        file(COPY_FILE ${script_dir}/${CMAKE_MATCH_1} ${OUT}/prefs.json)
      endif()
    elseif(d MATCHES "^# level: (.+)$")
      set(level_args --level ${script_dir}/${CMAKE_MATCH_1})
    elseif(d MATCHES "^# video: (.+)$")
      set(video_args --video ${CMAKE_MATCH_1})
    elseif(d MATCHES "^# then: (.+)$")
      set(next_script ${script_dir}/${CMAKE_MATCH_1})
    endif()
  endforeach()

  execute_process(COMMAND ${runner} ${MAZ} --headless --prefs ${OUT}/prefs.json --log ${run_dir}/log.txt
                          --seed 1 --clock 1800000000 --script ${script} --screenshot ${run_dir}/last.png
                          ${level_args} ${video_args}
                  WORKING_DIRECTORY ${run_dir} RESULT_VARIABLE rc ERROR_VARIABLE stderr_text)

  if(NOT rc EQUAL expected_rc)
    fail("maz exited with ${rc}, expected ${expected_rc}")
  endif()
  foreach(text ${log_has})
    restore(text)
    string(FIND "${stderr_text}" "${text}" at)
    if(at EQUAL -1)
      fail("the log does not say: ${text}")
    endif()
  endforeach()
  foreach(text ${log_lacks})
    restore(text)
    string(FIND "${stderr_text}" "${text}" at)
    if(NOT at EQUAL -1)
      fail("the log says what it must not: ${text}")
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
  string(REPLACE "\\\"" "\"" prefs_plain "${prefs}")
  foreach(text ${prefs_has})
    restore(text)
    string(FIND "${prefs_plain}" "${text}" at)
    if(at EQUAL -1)
      fail("the saved prefs do not hold: ${text}\n--- ${OUT}/prefs.json ---\n${prefs_plain}")
    endif()
  endforeach()
  file(SIZE ${run_dir}/last.png png_size)
  if(png_size LESS 100)
    fail("the last-frame screenshot is missing or empty")
  endif()

  set(script ${next_script})
  math(EXPR run "${run} + 1")
endwhile()
