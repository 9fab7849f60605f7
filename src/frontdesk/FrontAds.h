#pragma once

#include "engine/display/DisplayObject.h"
#include "src/frontdesk/DayPart.h"

struct AdSlots;

// The front desk's ads: the footer banner for the day, the icon slot over the layout's icon
// frame while nothing else happens at the counter, and the own-app list behind jisha_btn.
// Nothing at all without the shell's slots.
class FrontAds : public DayPart {
  public:
    static constexpr int kIconReload = 80;

    void wired(FrontScene& scene) override;
    void dayStarted() override;
    void removed() override;

    // The icon slot placed over the frame, in stage units.
    void placeIcon(const engine::DisplayObject& frame);
    // Shown unless the result's rectangle is up or it already shows.
    void iconStart();
    void iconStop();
    bool iconStarted() const;
    void footerStop();
    void openOwnApps();

  private:
    AdSlots* ads_ = nullptr;
};
