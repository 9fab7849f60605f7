#include "src/effects/BillShowerMC.h"

#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(BillShowerMC);
