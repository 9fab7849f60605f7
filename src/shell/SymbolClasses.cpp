#include "src/shell/SymbolClasses.h"

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/FrontScene.h"
#include "src/game/OfficeScene.h"
#include "src/menu/SettingPanel.h"

// One line per class; keep them grouped by folder.
void bindSymbolClasses(engine::SymbolLibrary& library) {
    // game/
    library.bind<OfficeScene>("OfficeScene");
    // frontdesk/
    library.bind<FrontScene>("FrontScene");
    // menu/
    library.bind<SettingPanel>("SettingPanel");
}
