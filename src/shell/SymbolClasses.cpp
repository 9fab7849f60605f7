#include "src/shell/SymbolClasses.h"

#include <vector>

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/WaypointMC.h"

namespace {
std::vector<SymbolBinder>& binders() {
    static std::vector<SymbolBinder> all;  // made on first use, before any registration runs
    return all;
}
}  // namespace

bool addSymbolBinder(SymbolBinder binder) {
    binders().push_back(binder);
    return true;
}

// Classes that bind themselves (VELMORA_SYMBOL_CLASS), then the ones listed here.
void bindSymbolClasses(engine::SymbolLibrary& library) {
    for (SymbolBinder b : binders()) b(library);
    // shell/
    // game/
    // frontdesk/
    library.bind<WaypointMC>("WaypointMC");
    library.bind<AutoDoor>("AutoDoor");
    // menu/
}
