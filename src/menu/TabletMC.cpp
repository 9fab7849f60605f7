/*
 * Fills a company card from the master tables. _init supplies the services, then kigyouNo(company)
 * writes the texts and the rank; the frame is left to the owner, as filling never changes it.
 */
#include "src/menu/TabletMC.h"

#include "src/common/MyUtil.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(TabletMC);

TabletMC::TabletMC(const engine::ClipContent& layout) : Clip(layout) {
    kigyo_txt = findAs<engine::TextField>("kigyo_txt");
    gyoshu_txt = findAs<engine::TextField>("gyoshu_txt");
    kyuryo_txt = findAs<engine::TextField>("kyuryo_txt");
    reward_txt = findAs<engine::TextField>("reward_txt");
    sonota_txt = findAs<engine::TextField>("sonota_txt");
    _rarelity = findAs<engine::Clip>("_rarelity");
    if (_rarelity) rank_txt = _rarelity->findAs<engine::TextField>("rank_txt");
    gotoAndStop(1);
}

void TabletMC::_init(Services& services) {
    services_ = &services;
}

void TabletMC::kigyouNo(int company) {
    // Kept as passed, even if the card shows question marks. A card filled with 5 before _init
    // answers 5 but stays locked in looks until it is filled again.
    kigyouNo_ = company;
    auto write = [](const std::shared_ptr<engine::TextField>& t, const std::string& s) {
        if (t) t->text = s;
    };
    std::string rank = "?";
    uint32_t color = LOCKED_COLOR;
    if (company <= 0 || !services_) {
        for (auto* t : {&kigyo_txt, &gyoshu_txt, &kyuryo_txt, &reward_txt, &sonota_txt})
            write(*t, "????");
    } else {
        const Tables& t = services_->tables;
        write(kigyo_txt, t.getKigyouName(company));
        write(gyoshu_txt, t.getJobDetail(company));
        write(kyuryo_txt, t.getKyuryo(company));
        write(reward_txt,
              MyUtil::converYenString(static_cast<double>(t.getHoushu(company))) + "円");
        // Each text goes through write, which skips a field the layout lacks.
        write(sonota_txt, t.getAdvantage(company));
        rank = t.getRank(company);
        color = Tables::getRankColor(rank);
    }
    if (_rarelity) _rarelity->visible = true;
    if (rank_txt) {
        // The OR makes the colour opaque: LOCKED_COLOR 0xFFFFFF becomes 0xFFFFFFFF.
        rank_txt->format.color = 0xFF000000 | color;  // the colour first, then the letter
        rank_txt->text = rank;
    }
}
