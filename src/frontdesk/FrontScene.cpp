#include "src/frontdesk/FrontScene.h"

FrontScene::FrontScene(const engine::ClipContent& layout) : Clip(layout) {}

void FrontScene::_init(GameScene& game) {
    gameScene = &game;
}

void FrontScene::_start(engine::Value) {
    started = true;
}

void FrontScene::_remove() {}

void FrontScene::header_reload() {}

void FrontScene::_pause() {
    paused = true;
}

void FrontScene::_moveStart() {
    paused = false;
}

void FrontScene::close_setting() {
    _moveStart();
}
