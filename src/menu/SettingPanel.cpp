#include "src/menu/SettingPanel.h"

#include "engine/platform/Log.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(SettingPanel);

SettingPanel::SettingPanel(const engine::ClipContent& layout) : Popup(layout) {}

void SettingPanel::_init(GameScene& game) {
    gameScene = &game;
    attach(game.main.services());
    if (auto backdrop = find("_bg"))
        onTap(backdrop, [this] { gameScene->close_setting(); });
    else
        engine::log::warning() << "SettingPanel: the layout has no _bg to close the panel with";
}

void SettingPanel::_start() {
    open({-100, -100});
}

void SettingPanel::_end() {
    close();
}

void SettingPanel::_reload() {}
