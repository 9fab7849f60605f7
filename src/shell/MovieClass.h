#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "engine/timeline/SymbolLibrary.h"

class Main;

// The movie player: plays one movie of the library (found by its symbol name) to its last
// frame, optionally lets the player skip it, passes the movie's sound cues to the shell and
// calls its owner back at the end. The title plays the openings and the ending replay in one;
// the game scene plays the ending after the last instalment in one of its own.
//
// The owner adds the player to its display and shows or hides it; the player hides itself
// when a movie finishes. Movies are placed at (-100, -100) inside the player, so they are
// drawn 840 x 1160 with 100 units of bleed around the stage. docs/movies.md has the movies.
class MovieClass : public engine::Clip {
  public:
    using Callback = std::function<void()>;

    // What the player needs when it has no shell (tests, tools).
    struct Host {
        engine::Scheduler& scheduler;
        const engine::SymbolLibrary& library;
        std::function<int64_t()> millis;  // milliseconds since launch
    };

    // The usual form: the owner and the shell.
    MovieClass(const engine::ClipContent& layout, engine::DisplayObject& parentMC, Main& main);
    // Without the shell the sound cues do nothing.
    MovieClass(const engine::ClipContent& layout, engine::DisplayObject& parentMC, Host host,
               Main* main = nullptr);
    ~MovieClass() override;

    // Plays the movie `className` from frame 1. The movie already playing is left alone; a
    // name the library does not hold plays nothing and calls nothing back.
    void play_movie(const std::string& className, bool canSkip, Callback finFunc = {},
                    Callback skipFunc = {});
    // A movie's sound cue: "e4", "e5" music; "click", "e1", "phone", "e6" effects; anything
    // else stops the exclusive effect channel.
    void _Sound(const std::string& cue);
    // Drops the movie and the fade and every listener; the owner then drops the player.
    void _remove();

    std::shared_ptr<engine::Clip> blackMC;
    std::shared_ptr<engine::Clip> skip_btn;
    engine::DisplayObject* parentMC;
    Main* main;
    std::shared_ptr<engine::Clip> mc;
    std::string playingClass;
    bool canSkipFlg = false;
    bool skipFlg = false;
    int64_t downTime = 0;
    Callback finishFunction;
    Callback skipFunction;
    bool startFlg = false;

    // How long after the last press on the player a release on the skip button still counts.
    static constexpr int64_t kSkipWindowMs = 800;
    static constexpr double kSkipFadeSeconds = 0.5;

  private:
    void init();
    void reset();
    void endTest();
    void onSkipRelease();
    void finish(bool skipped);
    void dropFade();

    Host host_;
    engine::FrameHandlerId frameHandler_ = 0;
    engine::ListenerId pressListener_ = 0;
    engine::ListenerId skipListener_ = 0;
    std::shared_ptr<engine::PropertyTween> fade_;
    bool removed_ = false;
};

// The class of the movie symbols (OpenningA, OpenningB, Ending). A frame script
// {"call": "waitPress"} makes the movie wait for a press: it stops on that frame and listens
// for a press on itself; the press plays on from the next frame and ends the listening.
class MovieClip : public engine::Clip {
  public:
    explicit MovieClip(const engine::ClipContent& content);
    ~MovieClip() override;

    void waitPress();
    bool waitingForPress() const { return pressListener_ != 0; }

  private:
    engine::ListenerId pressListener_ = 0;
};
