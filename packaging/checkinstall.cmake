# Installs the build into a fresh prefix and compares what lands there with
# what the desktop and the package need, no more and no less; then runs the
# installed game to see it starts from there.
#   cmake -DBUILD=<build> -DPREFIX=<folder> -DAPP_ID=<id> -DSOUND_MODULE=<lib/zandore/zandore-sound.so>
#         -DICONS=<assets/icons>
#         -DVERSION=<x.y> -P checkinstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected
  bin/zandore
  bin/zandore-sim
  ${SOUND_MODULE}
  share/applications/${APP_ID}.desktop
  share/doc/zandore/README.md
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man6/zandore.6.gz)
file(GLOB icons RELATIVE ${ICONS} ${ICONS}/*.png)
list(LENGTH icons icon_count)
if(icon_count LESS 7)
  message(FATAL_ERROR "only ${icon_count} icon sizes in ${ICONS}")
endif()
foreach(icon IN LISTS icons)
  string(REPLACE ".png" "" size ${icon})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "installed files differ\n  missing: ${missing}\n  not expected: ${extra}")
endif()

execute_process(COMMAND ${PREFIX}/bin/zandore --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "zandore ${VERSION}\n")
  message(FATAL_ERROR "the installed game answers '${out}' (exit ${rc}) to --version")
endif()
execute_process(COMMAND ${PREFIX}/bin/zandore-sim --spots 3 --flutes 1 --bet 1 --games 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "games=1")
  message(FATAL_ERROR "the installed simulator answers '${out}' (exit ${rc})")
endif()
message(STATUS "${PREFIX}: ${installed}")
