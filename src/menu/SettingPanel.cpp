#include "src/menu/SettingPanel.h"

SettingPanel::SettingPanel(const engine::ClipContent& layout) : Clip(layout) {}

void SettingPanel::_init(GameScene& game) {
    gameScene = &game;
}

void SettingPanel::_start() {
    started = true;
}

void SettingPanel::_end() {
    started = false;
    visible = false;
}

void SettingPanel::_reload() {}
