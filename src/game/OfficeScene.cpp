#include "src/game/OfficeScene.h"

OfficeScene::OfficeScene(const engine::ClipContent& layout) : Clip(layout) {}

void OfficeScene::_init(GameScene& game) {
    gameScene = &game;
}

void OfficeScene::_start(bool) {}

void OfficeScene::_remove() {}

void OfficeScene::header_reload() {}
