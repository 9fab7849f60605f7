#pragma once

#include <memory>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

// The front desk's header: day, money, placements, clock, risk, boost and the menu button.
// It has no behaviour of its own; FrontScene::header_reload writes it.
class HeaderMC : public engine::Clip {
  public:
    explicit HeaderMC(const engine::ClipContent& layout);

    void _remove() {}

    std::shared_ptr<engine::TextField> day_txt, money_txt, norma_txt, timer_txt;
    std::shared_ptr<engine::TextField> bairitsu_txt, bairitsu_str_txt;
    std::shared_ptr<engine::Clip> hyokaIcon;  // frames 1 to 4: the risk level
    std::shared_ptr<engine::Clip> _gauge;     // its _masker's width shows the risk points
    engine::DisplayPtr _masker;
    std::shared_ptr<engine::Clip> stampMC;  // the quota stamp
    std::shared_ptr<engine::Clip> setting_btn;
};
