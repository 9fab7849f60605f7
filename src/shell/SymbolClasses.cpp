#include "src/shell/SymbolClasses.h"

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/WaypointMC.h"
#include "src/game/BoldTxt.h"
#include "src/game/OfficeScene.h"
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
    // frontdesk/
    library.bind<FrontScene>("FrontScene");
    library.bind<HeaderMC>("HeaderMC");
    library.bind<EffectClass>("EffectClass");
    library.bind<WaypointMC>("WaypointMC");
    // menu/
    library.bind<SettingPanel>("SettingPanel");
}
