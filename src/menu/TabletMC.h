#pragma once

#include <memory>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

struct Services;

// A company card of the catalogue: one frame per genre, the company's name, job, pay, fee and
// selling point, and its rank letter in the rank's colour. Company 0 is the locked card.
class TabletMC : public engine::Clip {
  public:
    static constexpr uint32_t LOCKED_COLOR = 0xFFFFFF;

    explicit TabletMC(const engine::ClipContent& layout);

    void _init(Services& services);
    int kigyouNo() const { return kigyouNo_; }
    // Fills the card; 0 or less shows question marks.
    void kigyouNo(int company);

    std::shared_ptr<engine::TextField> kigyo_txt, gyoshu_txt, kyuryo_txt, reward_txt, sonota_txt;
    std::shared_ptr<engine::Clip> _rarelity;
    std::shared_ptr<engine::TextField> rank_txt;

  private:
    Services* services_ = nullptr;
    int kigyouNo_ = 0;
};
