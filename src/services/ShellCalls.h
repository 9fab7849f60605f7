#pragma once

// What a screen may ask of the app shell itself (Services::shell); the shell implements it.
class ShellCalls {
  public:
    // The ad latch: true once the footer banner has been found holding a good page.
    virtual bool sinsaCheck() = 0;
    // Opens the store's review page and records the visit.
    virtual void _review() = 0;

  protected:
    ~ShellCalls() = default;
};
