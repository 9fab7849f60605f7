#pragma once

#include "engine/timeline/SymbolLibrary.h"

// Binds every game class that a layout places to its symbol name. Called once, before the
// first symbol is made.
void bindSymbolClasses(engine::SymbolLibrary& library);

// A class binds itself from its own .cpp file, at namespace scope, so that adding a class
// touches no shared file:
//     VELMORA_SYMBOL_CLASS(Hensai_pop);                 // the symbol named like the class
//     VELMORA_SYMBOL_CLASS_AS(MovieClip, "Ending");      // another symbol name
// (The programs link the whole game archive, so these registrations are never dropped.)
using SymbolBinder = void (*)(engine::SymbolLibrary&);
bool addSymbolBinder(SymbolBinder binder);

#define VELMORA_SYMBOL_CONCAT_(a, b) a##b
#define VELMORA_SYMBOL_CONCAT(a, b) VELMORA_SYMBOL_CONCAT_(a, b)
#define VELMORA_SYMBOL_CLASS_AS(Class, symbolName)                                               \
    [[maybe_unused]] static const bool VELMORA_SYMBOL_CONCAT(velmoraSymbolClass_, __COUNTER__) = \
        addSymbolBinder([](engine::SymbolLibrary& lib) { lib.bind<Class>(symbolName); })
#define VELMORA_SYMBOL_CLASS(Class) VELMORA_SYMBOL_CLASS_AS(Class, #Class)
