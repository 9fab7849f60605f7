# Runs the floor check (cmake/Floors.cmake) on the small tree in fixtures/floors and expects
# it to fail naming exactly the includes that break a floor. -DFLOORS= the check, -DTREE= the tree.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${FLOORS} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${out}")
endif()
# Faults: lower includes higher, beside, above all, and the engine including the game.
foreach(fault
        "engine/display/Drawn.h includes \"src/game/GameState.h\""
        "src/services/Sound.cpp includes \"src/shell/Main.h\""
        "src/common/Slot.h includes \"src/frontdesk/FrontScene.h\""
        "src/game/Office.cpp includes \"src/effects/Blizzard.h\""
        "src/game/Office.cpp includes \"tests/support/GameHarness.h\"")
  string(FIND "${out}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name: ${fault}\n${out}")
  endif()
endforeach()
# Allowed: its own folder, the floors below, system headers, commented-out lines.
foreach(fine "Drawn.h includes \"engine/" "Sound.cpp includes \"engine/" "services/Services.h\""
        "common/Popup.h\"" "<vector>" "src/frontdesk/Desk.cpp" "src/menu/Panel.cpp")
  string(FIND "${out}" "${fine}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check named an allowed include (${fine}):\n${out}")
  endif()
endforeach()
