/*
 * Ties Blizzard to the symbol classes; its behaviour is all inherited.
 */
#include "src/effects/Blizzard.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Blizzard);
