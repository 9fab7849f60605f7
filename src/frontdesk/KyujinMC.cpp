#include "src/frontdesk/KyujinMC.h"

#include "engine/platform/Log.h"
#include "src/shell/SymbolClasses.h"
#include "src/shell/Tables.h"

VELMORA_SYMBOL_CLASS(KyujinMC);

namespace {

void write(const engine::TextFieldPtr& field, const std::string& value) {
    if (field && !value.empty()) field->text = value;
}

}  // namespace

KyujinMC::KyujinMC(const engine::ClipContent& layout) : Clip(layout) {
    advantage_txt = findAs<engine::TextField>("advantage_txt");
    kigyou_txt = findAs<engine::TextField>("kigyou_txt");
    job_txt = findAs<engine::TextField>("job_txt");
    pay_txt = findAs<engine::TextField>("pay_txt");
    detail_txt = findAs<engine::TextField>("detail_txt");
    rank_txt = findAs<engine::TextField>("rank_txt");
    other_txt = findAs<engine::TextField>("other_txt");
    jobIcon = findAs<engine::Clip>("jobIcon");
    _bg = findAs<engine::Clip>("_bg");
    matchMC = find("matchMC");
    if (!kigyou_txt || !jobIcon || !_bg || !matchMC)
        engine::log::warning() << "KyujinMC: the layout lacks kigyou_txt, jobIcon, _bg or matchMC";
    for (auto& c : {jobIcon, _bg})
        if (c) c->gotoAndStop(1);
    if (matchMC) matchMC->visible = false;
}

void KyujinMC::setData(const Tables& t, int kigyouNo, int seekerGenre) {
    write(advantage_txt, t.getAdvantage(kigyouNo));
    write(kigyou_txt, t.getKigyouName(kigyouNo));
    write(job_txt, t.getJobName(kigyouNo));
    write(pay_txt, t.getKyuryo(kigyouNo));
    write(detail_txt, t.getJobDetail(kigyouNo));
    std::string rank = t.getRank(kigyouNo);
    write(rank_txt, rank);
    if (rank_txt && !rank.empty())
        rank_txt->format.color = 0xFF000000u | Tables::getRankColor(rank);
    int genre = t.getMatchPersonal(kigyouNo);
    if (genre > 0)
        for (auto& c : {jobIcon, _bg})
            if (c) c->gotoAndStop(genre);
    write(other_txt, t.getOther(kigyouNo));
    matchBool = seekerGenre == genre;
}
