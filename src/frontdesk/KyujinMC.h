#pragma once

#include <memory>

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

class Tables;

// One offer card of the chooser: the company's selling point, name, occupation, salary, job
// detail, rank and other conditions, with the genre shown by `_bg` and `jobIcon` (frames 1..3).
// Its origin is its centre, so it zooms about the middle.
//
// The card has two faces for its texts. In the chooser's row it is drawn at about half size,
// where the full layout's small print would be 8-9 pixels high, so it shows `_glance`: the
// same fields in large type, without their labels. Zoomed, it shows `_detail`, the full
// layout with labels.
class KyujinMC : public engine::Clip {
  public:
    explicit KyujinMC(const engine::ClipContent& layout);

    // Fills the card from the company tables; an empty value leaves the field as it was.
    // matchBool is whether the seeker's genre number equals the company's.
    void setData(const Tables& tables, int kigyouNo, int seekerGenre);

    // The zoomed card shows its full layout, the card in the row its large-type face.
    void setZoomed(bool zoomed);
    bool isZoomed() const { return zoomed_; }

    // The texts of one face.
    struct Face {
        engine::DisplayPtr root;
        engine::TextFieldPtr advantage_txt, job_txt, pay_txt, detail_txt, other_txt;
    };
    Face detail, glance;

    engine::TextFieldPtr kigyou_txt, rank_txt;
    std::shared_ptr<engine::Clip> jobIcon, _bg;
    engine::DisplayPtr matchMC;
    bool matchBool = false;

    // Space between the large-type texts, which stack one under another.
    static constexpr double GLANCE_GAP = 10;

  private:
    Face face(const char* name);
    void stackGlance();
    bool zoomed_ = false;
    double glanceTop_ = 0;  // where the stack starts: the salary's place in the layout
};
