#pragma once

#include "engine/web/ShareDialog.h"

// The desktop's share dialog in the look of the game's own dialogs: the result box's navy
// panel with its gold frame and title band, the prompts' orange and slate buttons.
inline engine::ShareDialogLook shareDialogLook() {
    engine::ShareDialogLook look;
    look.backdrop = 0xC8000000;
    look.panel = 0xFF1B2A44;
    look.panelBorder = 0xFFE0B040;
    look.title = "分享";
    look.titleBand = 0xFF2A3F63;
    look.titleColor = 0xFFFFFFFF;
    look.titleOutline = 0xFF2B2233;
    look.text = 0xFFFFFFFF;
    look.textBox = 0xFF0F1B2E;
    look.textBoxBorder = 0xFF3A5478;
    look.copy = {0xFFE08A1E, 0xFFFFFFFF, 0xFFF2A848, 0xFF1A1016, 0xFF2B2233};
    look.cancel = {0xFF4A5F72, 0xFFFFFFFF, 0xFF62788C, 0xFF1A1016, 0xFF2B2233};
    return look;
}
