/*
 * Ties BillShowerMC to the symbol classes; its behaviour is all inherited.
 */
#include "src/effects/BillShowerMC.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(BillShowerMC);
