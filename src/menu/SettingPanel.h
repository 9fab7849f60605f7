#pragma once

#include "engine/display/Clip.h"

class GameScene;

// The in-game menu panel.
class SettingPanel : public engine::Clip {
  public:
    explicit SettingPanel(const engine::ClipContent& layout);

    void _init(GameScene& game);
    void _start();
    void _end();
    void _reload();
    bool isStart() const { return started; }

    GameScene* gameScene = nullptr;
    bool started = false;
};
