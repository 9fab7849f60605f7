#pragma once

#include <functional>

class Ad;

// What screens use of the shell's ads (Services::ads): the banner slots they place, start and
// stop, and the shell's calls. The slots live as long as the shell; ad_header exists only on a
// screen at least 100 units taller than the stage.
struct AdSlots {
    Ad* ad_fotter = nullptr;
    Ad* ad_header = nullptr;
    Ad* ad_450_375 = nullptr;
    Ad* ad_icon80_1 = nullptr;
    // True once the footer banner has been found with a good page.
    std::function<bool()> sinsaCheck;
    // Opens the own-app list (from the front desk's button).
    std::function<void()> call_appJisha_start;
    // True while the idle interstitial shows.
    std::function<bool()> interAdShowing;
};
