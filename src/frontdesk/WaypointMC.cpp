#include "src/frontdesk/WaypointMC.h"

WaypointMC::WaypointMC(const engine::ClipContent& content) : Clip(content) {
    // Visible in the layout editor's data for placing, never in the game.
    alpha = 0;
    visible = false;
    setTouchable(false);
}
