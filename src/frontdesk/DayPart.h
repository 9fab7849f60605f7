#pragma once

class FrontScene;

// A piece of the business day that the front desk runs with its own steps: the arrivals and
// the counter are two, and the police, the vending machine, the phone, the tutorial and the ads
// join the same way (FrontScene::addPart). Every hook does nothing unless a part needs it.
//
// The scene calls the hooks at fixed points of its own steps (docs/frame.md, "The business
// day's frame"); within one hook, parts run in the order they joined.
class DayPart {
  public:
    virtual ~DayPart() = default;

    // The part has joined the scene (built-in parts at _init, others when they are added);
    // the scene's layout children, the game state and Main are there.
    virtual void wired(FrontScene& scene) { (void)scene; }
    // _start, after the scene has reset its clock and buttons and started its banner.
    virtual void dayStarted() {}
    // Every frame, held or not, before the hold check: the floor's door and depth order.
    virtual void floorFrame() {}
    // Whether the part holds the day now (an open dialog, a call, a tutorial page): while any
    // part holds it, no active frame runs and the game clock stands still.
    virtual bool holdsDay() const { return false; }
    // An active frame, before the clock moves (the queue step reads the old time).
    virtual void beforeClock() {}
    // An active frame, after the clock and the header (arrivals, timed checks).
    virtual void activeFrame() {}
    // The day pauses (a counter service, the menu panel) and resumes.
    virtual void paused() {}
    virtual void resumed() {}
    // The day's end: the day no longer runs, the result is not made yet (money a part still
    // owes the day goes in here). A raid's day end comes twice, before the officer walks in
    // and after the dialog: a part puts its things back both times.
    virtual void dayEnded() {}
    // The scene is torn down (_remove, or destroyed without it). No hook follows.
    virtual void removed() {}
};
