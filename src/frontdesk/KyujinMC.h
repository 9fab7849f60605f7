#pragma once

#include <memory>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

class Tables;

// One offer card of the chooser: the company's selling point, name, occupation, salary, job
// detail, rank and other conditions, with the genre shown by `_bg` and `jobIcon` (frames 1..3).
// Its origin is its centre, so it zooms about the middle.
class KyujinMC : public engine::Clip {
  public:
    explicit KyujinMC(const engine::ClipContent& layout);

    // Fills the card from the company tables; an empty value leaves the field as it was.
    // matchBool is whether the seeker's genre number equals the company's.
    void setData(const Tables& tables, int kigyouNo, int seekerGenre);

    engine::TextFieldPtr advantage_txt, kigyou_txt, job_txt, pay_txt, detail_txt, rank_txt,
        other_txt;
    std::shared_ptr<engine::Clip> jobIcon, _bg;
    engine::DisplayPtr matchMC;
    bool matchBool = false;
};
