#include "src/shell/SymbolClasses.h"

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/WaypointMC.h"
#include "src/game/BoldTxt.h"
#include "src/game/Delete_pop.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/SendMC.h"
#include "src/game/Senden_pop.h"
#include "src/game/StockMC.h"
#include "src/game/Stock_pop.h"
#include "src/game/TalkBox.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/MovieClass.h"

// One line per class; keep them grouped by folder.
void bindSymbolClasses(engine::SymbolLibrary& library) {
    // shell/
    for (const char* movie : {"OpenningA", "OpenningB", "Ending"}) library.bind<MovieClip>(movie);
    // game/
    library.bind<OfficeScene>("OfficeScene");
    library.bind<TalkBox>("TalkBox");
    library.bind<BoldTxt>("BoldTxt");
    library.bind<Senden_pop>("Senden_pop");
    library.bind<SendMC>("SendMC");
    library.bind<Ichiran_pop>("Ichiran_pop");
    library.bind<Stock_pop>("Stock_pop");
    library.bind<StockMC>("StockMC");
    library.bind<Delete_pop>("Delete_pop");
    // frontdesk/
    library.bind<FrontScene>("FrontScene");
    library.bind<HeaderMC>("HeaderMC");
    library.bind<EffectClass>("EffectClass");
    library.bind<WaypointMC>("WaypointMC");
    library.bind<AutoDoor>("AutoDoor");
    // menu/
    library.bind<SettingPanel>("SettingPanel");
}
