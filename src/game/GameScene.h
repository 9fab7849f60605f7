#pragma once

#include "src/shell/TopScene.h"

class Main;

// The in-game root and the holder of the live game state.
class GameScene : public TopScene {
  public:
    GameScene(const engine::ClipContent& layout, Main& main);

    Main& main;
};
