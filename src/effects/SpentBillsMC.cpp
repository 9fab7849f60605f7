/*
 * Adds a last-frame script, so that one run of the clip ends hidden and stopped.
 */
#include "src/effects/SpentBillsMC.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(SpentBillsMC);

SpentBillsMC::SpentBillsMC(const engine::ClipContent& content) : EffectClip(content) {
    addFrameScript(totalFrames(), [](engine::Clip& c) {
        c.stop();
        c.visible = false;
    });
}
