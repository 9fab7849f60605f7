#include "src/frontdesk/KigyoTalkBox.h"

#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(KigyoTalkBox);
