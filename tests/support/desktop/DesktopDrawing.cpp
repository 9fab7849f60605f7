/*
 * Wraps two desktop engine functions in lambdas and hands them to GameHarness as its drawing
 * hooks; each passes its result and error pointer straight through.
 */
#include "support/desktop/DesktopDrawing.h"

#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "support/GameHarness.h"

void useDesktopDrawing() {
    GameHarness::Drawing d;
    d.installTextMetrics = [](std::string* error) { return engine::installFontTextMetrics(error); };
    d.writePng = [](const engine::Stage& stage, int width, int height, const std::string& file,
                    std::string* error) {
        return engine::renderToPng(stage, width, height, file, error);
    };
    GameHarness::setDrawing(std::move(d));
}
