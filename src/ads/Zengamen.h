#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"
#include "src/common/AdZengamen.h"

// The full-screen ad over the first title screen of a run (and after a long absence): a frame
// (haikei, holding close_btn) around a 480 x 400 page, with a loading animation until the page
// answers. Its page is asked for once, when it is made; a start gives it 3 s to show. Out of
// sight it stands at (-3000, -3000).
class Zengamen : public engine::Clip {
  public:
    // What it tells the shell.
    struct Shell {
        std::function<void()> call_zengamen_ok, call_zengamen_ng, call_zengamen_stop;
        std::function<std::string(const std::string&)> withCacheBreaker;
        std::string aHostWord;
    };
    static constexpr double kTimeoutMs = 3000;

    Zengamen(const engine::ClipContent& content, Services& services, engine::Stage& stage,
             std::string adUrl, Shell shell);

    // Makes the view and places it at (80, 235), which loads the page. Call once the overlay
    // is among the shell's children.
    void placeView();

    void _start();
    void _complete();
    void _error();
    void call_zengamen_stop();
    // The shell's own close at a scene switch and a long absence: stopped and moved off, no
    // callbacks.
    void closeQuietly();

    int stat = 0;  // 0 no answer yet or timed out, 2 complete, 9 failed
    int timerFlg = 0;
    std::unique_ptr<AdZengamen> adZengamen;

  private:
    void timeout();
    void standOff();
    void raise();

    Services& services_;
    engine::Stage& stage_;
    std::string adUrl_;
    Shell shell_;
    std::shared_ptr<engine::DisplayObject> haikei_, closeBtn_, loading_;
    engine::TimerPtr timer_;
    engine::Subscriptions subs_;
};
