#pragma once

#include "engine/anim/Timers.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Service_pop.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

// Answers the front desk's counter dialog at the end of the frame in which it opened (a
// timer: they fire after the walks' tweens), so a service holds no active frame: it
// introduces and refuses in turn (introducing to the first entry with an opening, refusing
// when none is left). Without it the first applicant holds the counter for the whole day.
class CounterClerk {
  public:
    CounterClerk(GameHarness& h, GameScene& game) : game_(game) {
        // Shorter than a frame: fires once in every frame.
        timer_ = h.main().scheduler().timers().create(0.001, 0, [this](engine::Timer&) { step(); });
        timer_->start();
    }
    ~CounterClerk() { stop(); }
    CounterClerk(const CounterClerk&) = delete;
    CounterClerk& operator=(const CounterClerk&) = delete;

    // Leaves the counter to the test from now on.
    void stop() { timer_->stop(); }

    int served = 0, introduced = 0, refused = 0;

  private:
    void step() {
        FrontScene* f = game_.frontScene.get();
        if (!f || !f->service_pop || !f->service_pop->isServicing()) return;
        Service_pop& pop = *f->service_pop;
        int index = -1;
        if (served++ % 2 == 0)
            for (size_t i = 0; i < game_.state.orderList.size() && index < 0; ++i)
                if (game_.state.orderList[i].openings > 0) index = static_cast<int>(i);
        if (index >= 0) {
            game_.state.useStock(index);  // as the chooser's introduction does
            ++introduced;
        } else {
            ++refused;
        }
        pop.selectNo = index < 0 ? Service_pop::DENIED : index + 1;
        pop._end(1);
    }

    GameScene& game_;
    engine::TimerPtr timer_;
};
