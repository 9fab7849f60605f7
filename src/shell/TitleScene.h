#pragma once

#include "src/shell/TopScene.h"

class Main;

// The title screen: the opening movies, the tap that leads into the game, the ending replay.
class TitleScene : public TopScene {
  public:
    TitleScene(const engine::ClipContent& layout, Main& main);

    Main& main;
};
