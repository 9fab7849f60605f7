#pragma once

#include <memory>

#include "src/frontdesk/DayPart.h"

class TutorialOverlay;

// The front desk's tutorial overlay as a part of the day. It joins at the end of the day's
// start while the tutorial is unfinished: the overlay goes on top, hidden off screen. While a
// page shows the clock, the arrivals and the queue stand still (the figures keep walking).
// When the day is torn down the overlay lets go of the scene.
class TutorialDesk : public DayPart {
  public:
    explicit TutorialDesk(std::shared_ptr<TutorialOverlay> overlay)
        : overlay_(std::move(overlay)) {}

    void wired(FrontScene& scene) override;
    bool holdsDay() const override;
    void removed() override;

  private:
    std::shared_ptr<TutorialOverlay> overlay_;
};
