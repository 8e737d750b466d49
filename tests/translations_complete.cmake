# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into a copy of each shipped .ts and fails when a copy holds
# a text without a finished translation (a new or changed text) or one whose text has gone
# from the sources. The shipped files are left as they are.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(problems "")
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -tr-function-alias ${ALIAS} -I ${INCLUDE_DIR}
                          @${SOURCES_FILE} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" vanished "${text}")
  list(LENGTH unfinished unfinished_count)
  list(LENGTH vanished vanished_count)
  if(unfinished_count GREATER 0 OR vanished_count GREATER 0)
    string(APPEND problems
           "${name}: ${unfinished_count} unfinished, ${vanished_count} no longer in the sources\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "Incomplete translations (run the update_translations target, then "
                      "translate; see translations/README.md):\n${problems}")
endif()
message(STATUS "Every translation is complete.")
