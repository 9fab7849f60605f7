#pragma once

#include "engine/display/Clip.h"

class GameScene;

// The office between business days.
class OfficeScene : public engine::Clip {
  public:
    explicit OfficeScene(const engine::ClipContent& layout);

    void _init(GameScene& game);
    // countUp: count the money up from what was held before the day's fees.
    void _start(bool countUp);
    void _remove();
    void header_reload();

    GameScene* gameScene = nullptr;
};
