#pragma once

#include <string>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

// The speech box of a conversation: the speaker's name, the spoken line and a share button.
// The fields are the layout's; callers may also write them directly and show, hide or listen
// to tw_btn.
class TalkBox : public engine::Clip {
  public:
    explicit TalkBox(const engine::ClipContent& layout);

    void inputNameBox(const std::string& name);
    void inputTalk(const std::string& line);
    // The name and the line as they stand in the fields.
    std::string charName() const;
    std::string talkNaiyou() const;

    engine::TextFieldPtr char_txt;
    engine::TextFieldPtr talk_txt;
    engine::DisplayPtr tw_btn;
};
