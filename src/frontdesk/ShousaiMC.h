#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

struct Services;

// One row of the day's details: the seeker with a picture, the company, the judgement stamp,
// the fee earned and the success rate of that pair.
class ShousaiMC : public engine::Clip {
  public:
    explicit ShousaiMC(const engine::ClipContent& layout);

    // fee: whole yen; judge: "CRITICAL", "HIT", "MISS" or "ARREST"; per: the success rate.
    void _setData(Services& services, int tableNo, int kigyou, int32_t fee,
                  const std::string& judge, int per);

    // The stamp frame of a judgement: 1 a success, 2 a miss, 3 an arrest. Anything else
    // counts as a miss, which shows no fee.
    static int judgeFrame(const std::string& judge);

    std::shared_ptr<engine::TextField> name_txt, kigyou_txt, houshu_txt, per_txt;
    std::shared_ptr<engine::Clip> _img, judgeMC;
    std::shared_ptr<engine::Bitmap> photo;  // centred on _img
};
