#include "src/effects/Blizzard.h"

#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Blizzard);
