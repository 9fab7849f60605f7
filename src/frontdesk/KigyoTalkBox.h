#pragma once

#include "src/game/TalkBox.h"

// The company's speech box in a phone call: the speaker (the company), the line and a share
// button, like the counter's talk box, in the company's own colours. Both texts start empty.
class KigyoTalkBox : public TalkBox {
  public:
    using TalkBox::TalkBox;
};
