#pragma once

#include "src/common/Popup.h"

class GameScene;

// The in-game menu panel. It opens at (-100, -100), over the whole screen's edge.
//
// Until the panel has its contents it is a backdrop that starts below the headers' menu
// button, so that button stays in reach and closes it again; a tap on the backdrop closes it
// too. A menu with no way out would leave the player stuck (with the day paused at the front
// desk).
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
