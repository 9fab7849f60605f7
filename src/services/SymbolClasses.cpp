#include "src/services/SymbolClasses.h"

#include <vector>

#include "engine/timeline/SymbolLibrary.h"

namespace {
std::vector<SymbolBinder>& binders() {
    static std::vector<SymbolBinder> all;  // made on first use, before any registration runs
    return all;
}
}  // namespace

bool addSymbolBinder(SymbolBinder binder) {
    binders().push_back(binder);
    return true;
}

// Every class binds itself from its own file (VELMORA_SYMBOL_CLASS).
void bindSymbolClasses(engine::SymbolLibrary& library) {
    for (SymbolBinder b : binders()) b(library);
}
