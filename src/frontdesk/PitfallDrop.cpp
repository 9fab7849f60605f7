/*
 * Leads one customer through a drop by answering the door's reports. fall_start opens the door,
 * targetFall starts the fall after the wait, and anyFallen closes the door once the figure is
 * down. _holeClosed then frees the counter through fall_end.
 */
#include "src/frontdesk/PitfallDrop.h"

#include "engine/anim/Scheduler.h"
#include "src/frontdesk/Customer.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"

PitfallDrop::PitfallDrop(Pitfall& hole, engine::ClipPtr staff, Services& services,
                         std::function<void()> counterFree)
    : hole_(hole),
      staff_(std::move(staff)),
      services_(services),
      counterFree_(std::move(counterFree)) {}

void PitfallDrop::fall_start(std::shared_ptr<Customer> tg) {
    if (!tg) return;
    // Stored before the door opens, because the later reports find the figure only through this
    // member.
    fallenTarget = std::move(tg);
    hole_._open(WAIT_FRAMES);
    fallenTarget->fallStandBy();
    if (staff_) staff_->gotoAndPlay(2);
}

void PitfallDrop::_holeOpened() {
    if (fallenTarget) fallenTarget->_pause();
}

void PitfallDrop::targetFall() {
    if (!fallenTarget) return;
    // Only what is above the door's front edge shows, so the figure sinks into the hole.
    fallenTarget->mask = hole_.find("_fallMask");
    fallenTarget->fall_start();
    services_.sound.fallSE();
}

void PitfallDrop::anyFallen() {
    if (fallenTarget) fallenTarget->mask.reset();  // the figure is reused unclipped
    hole_._close();
}

void PitfallDrop::_holeClosed() {
    fall_end();
}

void PitfallDrop::fall_end() {
    // The target is let go before the callback, so a new drop started from inside it keeps its own
    // target.
    fallenTarget.reset();
    if (counterFree_) counterFree_();
}
