#pragma once

#include <functional>
#include <memory>

#include "engine/display/Clip.h"
#include "src/frontdesk/Pitfall.h"

struct Services;
class Customer;

// The front desk's side of a drop through the trap door, one seeker at a time: the door
// opens and the clerk presses the button, the seeker freezes in the falling picture, falls
// after the wait and the door closes. The counter stays busy until then; counterFree runs
// when the door has closed.
class PitfallDrop : public PitfallHost {
  public:
    static constexpr int WAIT_FRAMES = 20;

    PitfallDrop(Pitfall& hole, engine::ClipPtr staff, Services& services,
                std::function<void()> counterFree);

    void fall_start(std::shared_ptr<Customer> tg);
    void _holeOpened() override;
    void targetFall() override;
    // From the falling figure, when its fall has ended.
    void anyFallen();
    void _holeClosed() override;
    void fall_end();

    std::shared_ptr<Customer> fallenTarget;

  private:
    Pitfall& hole_;
    engine::ClipPtr staff_;
    Services& services_;
    std::function<void()> counterFree_;
};
