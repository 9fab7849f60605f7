#include "src/frontdesk/WaypointMC.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(WaypointMC);

WaypointMC::WaypointMC(const engine::ClipContent& content) : Clip(content) {
    // Visible in the layout editor's data for placing, never in the game.
    alpha = 0;
    visible = false;
    setTouchable(false);
}
