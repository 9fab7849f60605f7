/*
 * Ties KigyoTalkBox to the symbol-class table through one macro line.
 */
#include "src/frontdesk/KigyoTalkBox.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(KigyoTalkBox);
