/*
 * Builds the scene on its TopScene base and keeps main by reference, so main must outlive it.
 */
#include "src/game/GameScene.h"

#include "src/shell/Main.h"

GameScene::GameScene(const engine::ClipContent& layout, Main& m) : TopScene(layout), main(m) {}
