#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

// A one-line label with an outline: the main text over eight copies of it, each moved 1.3
// units around it. Colours and stacking are the layout's.
class BoldTxt : public engine::Clip {
  public:
    static constexpr double kOffset = 1.3;

    explicit BoldTxt(const engine::ClipContent& layout);

    // Writes the text into the main field and all eight copies, unless it is the text the
    // last call wrote. A text written into main_txt directly is not seen here.
    void setText(const std::string& text);

    engine::TextFieldPtr main_txt;
    // txt2 .. txt9, in that order.
    std::array<engine::TextFieldPtr, 8> copies;

  private:
    // Empty until the first call, so the first call always writes (even an empty text).
    std::optional<std::string> lastText_;
};
