/*
 * Drives a tutorial overlay by tapping or stepping the harness until its topic ends. Both
 * functions need the overlay to be a Tutorial_pop and give "" or false for another kind.
 */
#include "support/TutorialReader.h"

#include "src/shell/Tutorial_pop.h"
#include "support/GameHarness.h"

namespace {
bool showing(TutorialOverlay& overlay) {
    auto v = overlay.view();
    return v && v->visible;
}
}  // namespace

std::string shownTopic(TutorialOverlay& overlay) {
    auto* pop = dynamic_cast<Tutorial_pop*>(&overlay);
    return pop && showing(overlay) ? pop->PLAY_FRAME : "";
}

bool readTopic(GameHarness& h, TutorialOverlay& overlay, int maxFrames, bool untilNone) {
    auto* pop = dynamic_cast<Tutorial_pop*>(&overlay);
    if (!pop) return false;
    // A copy, because PLAY_FRAME changes when the next topic starts.
    const std::string first = pop->PLAY_FRAME;
    for (int i = 0; i < maxFrames && showing(overlay); ++i) {
        if (!untilNone && pop->PLAY_FRAME != first) return true;  // a new topic: the caller's
        if (pop->canTapFlg)
            h.tap(engine::Point{320, 480});
        else
            h.step();
    }
    // The last allowed turn may have ended the topic, so the outcome is checked once more.
    return !showing(overlay) || (!untilNone && pop->PLAY_FRAME != first);
}
