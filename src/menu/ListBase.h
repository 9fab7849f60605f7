#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

struct Services;

// One page of the job-seeker register: a background picture and four slots, each a seeker's
// name, photo, personality icon and the words of their vitality and mental strength.
class ListBase : public engine::Clip {
  public:
    static constexpr int SLOTS = 4;

    explicit ListBase(const engine::ClipContent& layout);

    void _init(Services& services);
    void setBg(engine::PicturePtr picture);
    // Covers and blank facing pages: all four slots empty.
    void setHyoshi();
    // The front cover's title (cover_txt), hidden on every other page.
    void showCoverTitle(bool on);
    // Fills slot (1..4) with the seeker of that table number.
    void _setData(int slot, int seeker);
    void _reset(int slot);
    // The word of a status value: 3 or less weak, 4 to 6 ordinary, 7 to 9 strong, above super.
    static std::string getStatusRankStr(int value);

    struct Slot {
        std::shared_ptr<engine::TextField> name_txt, vit_txt, mental_txt;
        std::shared_ptr<engine::Clip> _face, seikakuIcon;
        engine::BitmapPtr photo, icon;
    };
    std::shared_ptr<engine::Clip> _bg;
    std::shared_ptr<engine::TextField> cover_txt;
    engine::BitmapPtr bgBitmap;
    std::array<Slot, SLOTS> slots;

  private:
    Slot* slot(int i);
    Services* services_ = nullptr;
};
