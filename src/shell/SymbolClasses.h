#pragma once

namespace engine {
class SymbolLibrary;
}

// Binds every game class that a layout places to its symbol name. Called once, before the
// first symbol is made.
void bindSymbolClasses(engine::SymbolLibrary& library);
