# The floors of the source tree (docs/architecture.md): each folder with the folders below it
# that its files may include. A folder includes its own files and those listed, never a folder
# above or beside it, nor app/, tests/, tools/ or bench/.
#
# include() it and call velmora_check_floors(ROOT), or run it on another tree:
#     cmake -DROOT=<tree> -P cmake/Floors.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

set(VELMORA_FLOORS
    "engine:"
    "src/services:engine"
    "src/common:engine,src/services"
    "src/effects:engine,src/services"
    "src/ads:engine,src/services,src/common"
    "src/game:engine,src/services,src/common"
    "src/frontdesk:engine,src/services,src/common,src/game"
    "src/menu:engine,src/services,src/common,src/game"
    "src/shell:engine,src/services,src/common,src/effects,src/ads,src/game,src/frontdesk,src/menu")
# Folders no floor may include.
set(VELMORA_ABOVE_ALL app tests tools bench)

# Fails with every include line below ROOT that breaks its folder's floor, naming the file and
# the include.
function(velmora_check_floors root)
  set(folders "")
  foreach(row ${VELMORA_FLOORS})
    string(REGEX REPLACE ":.*" "" folder "${row}")
    string(REGEX REPLACE "^[^:]*:" "" below "${row}")
    string(REPLACE "," ";" below "${below}")
    set(allowed_${folder} ${folder} ${below})
    list(APPEND folders ${folder})
  endforeach()

  set(faults "")
  foreach(folder ${folders})
    file(GLOB_RECURSE files "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    list(SORT files)
    foreach(f ${files})
      file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
        # The floor the included file lies on: the longest folder of the table it starts with.
        set(on "")
        foreach(other ${folders} ${VELMORA_ABOVE_ALL})
          string(LENGTH "${other}" n)
          string(LENGTH "${on}" m)
          if(inc MATCHES "^${other}/" AND n GREATER m)
            set(on ${other})
          endif()
        endforeach()
        if(on AND NOT on IN_LIST allowed_${folder})
          file(RELATIVE_PATH rel "${root}" "${f}")
          string(REPLACE ";" ", " may "${allowed_${folder}}")
          list(APPEND faults "  ${rel} includes \"${inc}\" (${folder} may include ${may})")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(faults)
    string(REPLACE ";" "\n" faults "${faults}")
    message(FATAL_ERROR "A folder includes one above or beside it (docs/architecture.md):\n"
                        "${faults}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
  velmora_check_floors("${ROOT}")
endif()
