#pragma once

#include "engine/display/Clip.h"
#include "engine/platform/Value.h"

class GameScene;

// The front desk through one business day.
class FrontScene : public engine::Clip {
  public:
    explicit FrontScene(const engine::ClipContent& layout);

    void _init(GameScene& game);
    // yesterday: a copy of yesterday's placements.
    void _start(engine::Value yesterday);
    void _remove();
    void header_reload();
    bool isStart() const { return started; }
    bool isPause() const { return paused; }
    void _pause();
    void _moveStart();
    void close_setting();

    GameScene* gameScene = nullptr;
    bool started = false;
    bool paused = false;
};
