#pragma once

#include "src/common/Popup.h"

class GameScene;

// The in-game menu panel. It opens at (-100, -100), over the whole screen's edge.
class SettingPanel : public Popup {
  public:
    explicit SettingPanel(const engine::ClipContent& layout);

    void _init(GameScene& game);
    void _start();
    void _end();
    void _reload();
    bool isStart() const { return isOpen(); }

    GameScene* gameScene = nullptr;
};
