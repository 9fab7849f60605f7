/*
 * Gives callers access to a speech box's two texts even if the layout lacks a field: a write is
 * then dropped and a read returns an empty string.
 */
#include "src/game/TalkBox.h"

#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(TalkBox);

TalkBox::TalkBox(const engine::ClipContent& layout) : Clip(layout) {
    char_txt = findAs<engine::TextField>("char_txt");
    talk_txt = findAs<engine::TextField>("talk_txt");
    tw_btn = find("tw_btn");
    if (!char_txt || !talk_txt)
        engine::log::warning() << "TalkBox: the layout lacks char_txt or talk_txt";
    // A new box starts empty, whatever the layout shows as a sample.
    inputNameBox("");
    inputTalk("");
}

void TalkBox::inputNameBox(const std::string& name) {
    if (char_txt) char_txt->text = name;
}

void TalkBox::inputTalk(const std::string& line) {
    if (talk_txt) talk_txt->text = line;
}

std::string TalkBox::charName() const {
    return char_txt ? char_txt->text : std::string();
}

// Reads the field itself, so a line written straight into talk_txt is returned too.
std::string TalkBox::talkNaiyou() const {
    return talk_txt ? talk_txt->text : std::string();
}
