#include "src/menu/SettingPanel.h"
#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(SettingPanel);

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
