#pragma once

#include <functional>

// What the office and the front desk may ask of the scene that holds them, handed to them at
// _init: the switches between them, the menu panel and the ending. A call left empty does nothing.
struct GameLinks {
    std::function<void(int boostRank)> toFront;    // the business day starts, boosted
    std::function<void(bool fromFront)> toOffice;  // fromFront: the office counts money up
    std::function<void()> pushSettingBtn;          // opens the menu panel, or closes it
    std::function<void(bool canSkip)> playEnding;  // the ending movie, then the title

    void callToFront(int boostRank) const {
        if (toFront) toFront(boostRank);
    }
    void callToOffice(bool fromFront) const {
        if (toOffice) toOffice(fromFront);
    }
    void callPushSettingBtn() const {
        if (pushSettingBtn) pushSettingBtn();
    }
    void callPlayEnding(bool canSkip) const {
        if (playEnding) playEnding(canSkip);
    }
};
