#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"
#include "engine/display/Picture.h"
#include "src/common/AdZengamen.h"

// The list of the maker's other apps, opened from the front desk: a background (haikei), a
// header (moji), a close button (close_btn) and the page area _in, fitted to the physical
// screen, with a loading animation until the page answers. Out of sight it stands at
// (-3000, -3000). Its page is first asked for at the first opening.
class Appjisha : public engine::Clip {
  public:
    struct Shell {
        std::function<void()> call_appJisha_stop;
        std::function<std::string(const std::string&)> withCacheBreaker;
        // The own-app list's address for a display of that height.
        std::function<std::string(int displayHeight)> pageFor;
        std::string aHostWord;
        int screenWidth = 640, screenHeight = 960;  // pixels
        std::string os;
    };
    struct Pictures {
        engine::PicturePtr wallHaikei, wallClose, wallHeaderJisha;
    };

    Appjisha(const engine::ClipContent& content, Services& services, engine::Stage& stage, int mode,
             Pictures pictures, Shell shell);

    // Makes the view and places it on _in. Call once the overlay is among the shell's children.
    void placeView();

    void _start();
    void _complete();
    void _error();
    void call_stop();
    void closeQuietly();

    int stat = 0;  // 0 never answered, 2 complete, 9 failed
    int displayWidth = 640;
    int displaynHeight = 960;
    std::string adUrl;
    std::unique_ptr<AdAppJisha> adZengamen;

  private:
    void standOff();

    Services& services_;
    engine::Stage& stage_;
    Shell shell_;
    std::shared_ptr<engine::DisplayObject> in_, closeBtn_, haikei_, moji_, loading_;
    engine::Subscriptions subs_;
};
