/*
 * Plays one day as a chain of waits, each with its own frame bound, and gives up at the first that
 * runs out. The longest wait also does the playing: its condition reads topics and ends counter
 * dialogs between frames, then reports whether the day is over.
 */
#include "support/FastDay.h"

#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"
#include "support/TutorialReader.h"

bool playFastDay(GameHarness& h, GameScene& game) {
    if (!game.officeScene) return false;
    game.toFront(0);
    if (!h.waitFor([&] { return game.frontScene && game.frontScene->isStart(); }, 200))
        return false;
    FrontScene& f = *game.frontScene;
    // The fast mode is switched on only after this clip is hidden, within 120 frames.
    if (!h.waitFor([&] { return !f._efMC->visible; }, 120)) return false;
    f.setKskMode(FrontScene::HIGH_SPEED);
    // 2519 active frames in fast mode and the force-out at midnight.
    bool ended = h.waitFor(
        [&] {
            // A new game's topics ("dayEnd" once the stock runs dry) are read through.
            if (f.tutorial_pop && f.isTutorialShowing()) readTopic(h, *f.tutorial_pop, 600, true);
            Service_pop& pop = *f.service_pop;
            // Checked before every frame, so a dialog opened in one frame is answered before the
            // next runs.
            if (pop.isServicing()) {
                pop.selectNo = Service_pop::DENIED;
                pop._end(0);
            }
            return !f.isStart();
        },
        4000);
    if (!ended) return false;
    ResultMC& rs = *f._rsMC;
    if (!h.waitFor([&] { return rs.visible && rs._animation->day_btn->visible; }, 600))
        return false;
    engine::Rect b = rs._animation->day_btn->getBounds(nullptr);
    h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    // Both halves matter: the office must exist and the front scene must be gone.
    return h.waitFor([&] { return game.officeScene != nullptr && !game.frontScene; }, 200);
}
