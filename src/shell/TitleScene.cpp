#include "src/shell/TitleScene.h"

#include "src/shell/Main.h"

TitleScene::TitleScene(const engine::ClipContent& layout, Main& m) : TopScene(layout), main(m) {}
