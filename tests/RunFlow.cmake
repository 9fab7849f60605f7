# Runs the velmora binary headless on a fresh save folder holding RECORD, playing the input
# script FLOW; fails unless it exits 0 (under the sanitizers a leak or a fault fails it too).
#   cmake -DVELMORA=... -DFLOW=... -DSAVE_DIR=... -DRECORD=... [-DCHECK_PATH=...] -P RunFlow.cmake
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
file(WRITE "${SAVE_DIR}/tobrel.json" "${RECORD}")
execute_process(COMMAND "${VELMORA}" --headless --save-dir "${SAVE_DIR}" --input "${FLOW}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "velmora exited with ${code}\n${out}\n${err}")
endif()
