# Fails when a shipped language's source is not up to date with the code: a
# text the code says that the language has no finished translation for, or
# a translation of a text the code no longer says. The check refreshes a
# copy of each source with lupdate, as the update_translations target
# would, and looks at what lupdate marked.
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DINCLUDE=<source folder> -DTS_DIR=... -DLANGUAGES=en;de;...
#         -DWORK=<dir> -P checkts.cmake
set(failures 0)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(code ${LANGUAGES})
  set(ts ${TS_DIR}/zandore_${code}.ts)
  if(NOT EXISTS ${ts})
    message(SEND_ERROR "${code}: ${ts} is missing")
    continue()
  endif()
  file(COPY ${ts} DESTINATION ${WORK})
  set(copy ${WORK}/zandore_${code}.ts)
  # English holds only the plural forms of its texts.
  set(only)
  if(code STREQUAL "en")
    set(only -pluralonly)
  endif()
  execute_process(COMMAND ${LUPDATE} -silent -locations none ${only} -I ${INCLUDE} @${SOURCES} -ts ${copy}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror")
    message(SEND_ERROR "${code}: lupdate failed or warned: ${err}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\"" bad "${text}")
  string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" marked "${text}")
  list(LENGTH marked count)
  if(count GREATER 0)
    set(shown "")
    foreach(entry ${bad})
      string(REGEX REPLACE ".*<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" line "${entry}")
      string(APPEND shown "\n${line}")
    endforeach()
    message(SEND_ERROR "${code}: ${count} text(s) not in step with the code (build the target update_translations, then translate):${shown}")
  else()
    message(STATUS "ok: ${code}")
  endif()
endforeach()
