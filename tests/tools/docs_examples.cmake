# Plays the "A whole script" example of docs/automation.md as written, as an end-to-end script on
# a first launch:
#   cmake -DMAZ=<maz> -DDOC=<automation.md> -DOUT=<folder> -DSCRIPT_RUNNER=<run_script.cmake>
#         [-DRUNNER=<emulator>] -P docs_examples.cmake
foreach(v MAZ DOC OUT SCRIPT_RUNNER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "docs_examples.cmake needs -D${v}=...")
  endif()
endforeach()
file(READ ${DOC} doc)
string(FIND "${doc}" "## A whole script" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DOC} has no \"## A whole script\" section")
endif()
string(SUBSTRING "${doc}" ${at} -1 rest)
string(FIND "${rest}" "```\n" open)
math(EXPR open "${open} + 4")
string(SUBSTRING "${rest}" ${open} -1 rest)
string(FIND "${rest}" "```" close)
string(SUBSTRING "${rest}" 0 ${close} script)
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/whole_script.txt "${script}")
if(NOT DEFINED RUNNER)
  set(RUNNER "")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DMAZ=${MAZ} "-DRUNNER=${RUNNER}" -DSCRIPT=${OUT}/whole_script.txt
                        -DOUT=${OUT}/run -P ${SCRIPT_RUNNER}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the whole-script example of ${DOC} does not run as written:\n${out}\n${err}")
endif()
