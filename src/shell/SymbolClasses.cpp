#include "src/shell/SymbolClasses.h"

#include <vector>

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/WaypointMC.h"
#include "src/game/Delete_pop.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/SendMC.h"
#include "src/game/Senden_pop.h"
#include "src/game/StockMC.h"
#include "src/game/Stock_pop.h"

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
    library.bind<Senden_pop>("Senden_pop");
    library.bind<SendMC>("SendMC");
    library.bind<Ichiran_pop>("Ichiran_pop");
    library.bind<Stock_pop>("Stock_pop");
    library.bind<StockMC>("StockMC");
    library.bind<Delete_pop>("Delete_pop");
    // frontdesk/
    library.bind<WaypointMC>("WaypointMC");
    library.bind<AutoDoor>("AutoDoor");
    // menu/
}
