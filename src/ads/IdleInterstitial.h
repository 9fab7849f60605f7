#pragma once

// What the shell asks of the full-screen interstitial that opens after a long time without
// touch (src/ads/InterAdMC.h; tests may hand the shell a stand-in).
class IdleInterstitial {
  public:
    virtual ~IdleInterstitial() = default;
    // True exactly while it shows.
    virtual bool showing() const = 0;
    // Opens when one of its pages is loaded and good; true only when it opened.
    virtual bool _start() = 0;
    // Closes it; like every close, this calls Main::houchiClose().
    virtual void _stop() = 0;
};
