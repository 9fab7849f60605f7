/*
 * Fills one offer card from the company tables and switches between its two text faces. The
 * constructor collects the children and starts on the row face; setData then writes the same texts
 * into both faces, so setZoomed only has to swap visibility. The owner shows matchMC itself, going
 * by the matchBool that setData leaves.
 */
#include "src/frontdesk/KyujinMC.h"

#include <string>

#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(KyujinMC);

namespace {

void write(const engine::TextFieldPtr& field, const std::string& value) {
    if (field && !value.empty()) field->text = value;
}

}  // namespace

KyujinMC::KyujinMC(const engine::ClipContent& layout) : Clip(layout) {
    detail = face("_detail");
    glance = face("_glance");
    // Kept once from the layout, because stackGlance overwrites the field's y and a later fill
    // must start from the same place.
    if (glance.pay_txt) glanceTop_ = glance.pay_txt->y;
    kigyou_txt = findAs<engine::TextField>("kigyou_txt");
    rank_txt = findAs<engine::TextField>("rank_txt");
    jobIcon = findAs<engine::Clip>("jobIcon");
    _bg = findAs<engine::Clip>("_bg");
    matchMC = find("matchMC");
    if (!kigyou_txt || !jobIcon || !_bg || !matchMC || !detail.root || !glance.root)
        engine::log::warning()
            << "KyujinMC: the layout lacks kigyou_txt, jobIcon, _bg, matchMC, _detail or _glance";
    for (auto& c : {jobIcon, _bg})
        if (c) c->gotoAndStop(1);
    if (matchMC) matchMC->visible = false;
    setZoomed(false);
}

// Without the named root the face stays all null, which the visibility switch and the text writes
// both accept.
KyujinMC::Face KyujinMC::face(const char* name) {
    Face f;
    f.root = find(name);
    if (!f.root) return f;
    const std::string at = std::string(name) + ".";
    f.advantage_txt = findAs<engine::TextField>(at + "advantage_txt");
    f.job_txt = findAs<engine::TextField>(at + "job_txt");
    f.pay_txt = findAs<engine::TextField>(at + "pay_txt");
    f.detail_txt = findAs<engine::TextField>(at + "detail_txt");
    f.other_txt = findAs<engine::TextField>(at + "other_txt");
    return f;
}

void KyujinMC::setZoomed(bool zoomed) {
    zoomed_ = zoomed;
    if (detail.root) detail.root->visible = zoomed;
    if (glance.root) glance.root->visible = !zoomed;
}

void KyujinMC::stackGlance() {
    // Large type wraps to one or two lines by company: each text starts under the last, so
    // short ones leave no holes and long ones never run into the next.
    if (!glance.pay_txt) return;
    double y = glanceTop_;
    for (const auto& f : {glance.pay_txt, glance.detail_txt, glance.other_txt}) {
        if (!f) continue;
        f->y = y;
        // With a top of 100 and a text 40 high, the next one starts at 150. A missing field takes
        // no space.
        y += f->textHeight() + GLANCE_GAP;
    }
}

void KyujinMC::setData(const Tables& t, int kigyouNo, int seekerGenre) {
    const std::string advantage = t.getAdvantage(kigyouNo), job = t.getJobName(kigyouNo),
                      pay = t.getKyuryo(kigyouNo), what = t.getJobDetail(kigyouNo),
                      other = t.getOther(kigyouNo);
    for (Face* f : {&detail, &glance}) {
        write(f->advantage_txt, advantage);
        write(f->job_txt, job);
        write(f->pay_txt, pay);
        write(f->detail_txt, what);
        write(f->other_txt, other);
    }
    // Comes after the writes, since the positions depend on the height of the new texts.
    stackGlance();
    write(kigyou_txt, t.getKigyouName(kigyouNo));
    std::string rank = t.getRank(kigyouNo);
    write(rank_txt, rank);
    if (rank_txt && !rank.empty())
        rank_txt->format.color = 0xFF000000u | Tables::getRankColor(rank);
    int genre = t.getMatchPersonal(kigyouNo);
    // Frames count from 1, so a genre of 0 or less leaves icon and background on their present
    // frame.
    if (genre > 0)
        for (auto& c : {jobIcon, _bg})
            if (c) c->gotoAndStop(genre);
    matchBool = seekerGenre == genre;
}
