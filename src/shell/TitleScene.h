#pragma once

#include <memory>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"
#include "engine/platform/KeyValueStore.h"
#include "src/shell/TopScene.h"

class Main;
class MovieClass;

// The title screen: the opening movies, the tap that leads into the game, the ending replay.
//
// First launch: the first opening plays (not skippable) and the title waits; a tap plays the
// second opening (not skippable) and its end starts the game. Later launches may skip the
// openings once they have been seen to the end, and a tap starts the game.
class TitleScene : public TopScene {
  public:
    TitleScene(const engine::ClipContent& layout, Main& main);
    ~TitleScene() override;

    void _start() override;
    void prepare(const Services& services) override;  // and the opening it plays first
    void _remove() override;

    // Plays the first (1) or the second (2) opening in the title's player.
    void play_op(int n);
    // The first opening ended by itself.
    void end_opA();
    // The second opening ended by itself.
    void end_opB();
    // Either opening was skipped.
    void movie_skiped();

    std::shared_ptr<engine::Clip> _title;
    std::shared_ptr<engine::Clip> ed_btn;
    Main& main;
    std::shared_ptr<engine::KeyValueRecord> so;
    std::shared_ptr<MovieClass> movie;
    bool opB_playFlg = false;

  private:
    void titleTapped();
    void endingTapped();
    // Makes the player on first use and puts it on top at (0, 0), shown; null when the
    // layouts lack it.
    MovieClass* showPlayer();
    void hidePlayer();
    int readFlag(const char* key) const;

    engine::Subscriptions subs_;
};
