# The game's texts in other languages: one Qt Linguist source (.ts) a
# language in this folder, compiled and embedded as :/i18n/zandore_<code>.qm.
#
# zandore_en.ts holds only the plural forms of the English texts that count
# ("%n games"); every other language holds every text. Building the target
# `update_translations` refreshes them all from the code (see the README).

# The languages the game ships besides English.
set(ZANDORE_LANGUAGES de fr es)

# Where the texts are: every folder whose code a player reads.
file(GLOB_RECURSE ZANDORE_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/presentation/*.cpp ${CMAKE_SOURCE_DIR}/presentation/*.h
  ${CMAKE_SOURCE_DIR}/players/*.cpp ${CMAKE_SOURCE_DIR}/players/*.h
  ${CMAKE_SOURCE_DIR}/shell/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.h)

# Adds the shipped translations to `target` as resources. Building
# `update_translations` refreshes every language's source from the code.
function(zandore_translations target)
  set(dir ${CMAKE_SOURCE_DIR}/translations)
  set(others)
  foreach(code ${ZANDORE_LANGUAGES})
    if(EXISTS ${dir}/zandore_${code}.ts)
      list(APPEND others ${dir}/zandore_${code}.ts)
    endif()
  endforeach()
  # No line numbers in the sources, so a change of code elsewhere in a file
  # does not touch every language.
  if(others)
    qt_add_lupdate(${target} TS_FILES ${others} SOURCES ${ZANDORE_TEXT_SOURCES}
      INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR} OPTIONS -locations none)
  endif()
  qt_add_lupdate(${target}_english TS_FILES ${dir}/zandore_en.ts SOURCES ${ZANDORE_TEXT_SOURCES}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR} OPTIONS -locations none -pluralonly)
  qt_add_lrelease(${target} TS_FILES ${dir}/zandore_en.ts ${others} QM_FILES_OUTPUT_VARIABLE qm)
  # Uncompressed, the translator reads a language straight from the
  # program's bytes, without a copy unpacked at every start.
  qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} OPTIONS --no-compress FILES ${qm})
endfunction()
