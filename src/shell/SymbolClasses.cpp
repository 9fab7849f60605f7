#include "src/shell/SymbolClasses.h"

#include "engine/timeline/SymbolLibrary.h"

void bindSymbolClasses(engine::SymbolLibrary& /*library*/) {}
