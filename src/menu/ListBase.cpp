/*
 * Draws one register page from parts that are kept and refilled. The constructor finds the
 * layout's pieces and makes the icon bitmaps, then _init adds the background and photo bitmaps and
 * empties the slots. From then on _setData and _reset change one slot at a time, swapping texts
 * and pictures only. Pieces the layout lacks are skipped while the rest is still filled.
 */
#include "src/menu/ListBase.h"

#include "engine/platform/Log.h"
#include "src/services/BitMapMasta.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(ListBase);

namespace {

// Empties a holder clip and gives it one bitmap.
engine::BitmapPtr holdOneBitmap(const std::shared_ptr<engine::Clip>& holder) {
    auto bitmap = std::make_shared<engine::Bitmap>();
    // Without a holder the bitmap is returned unattached, so a caller can still set its picture,
    // though it isn't shown.
    if (!holder) return bitmap;
    holder->removeAllChildren();
    holder->addChild(bitmap);
    return bitmap;
}

int statusNumber(const std::vector<std::string>& fields, size_t i) {
    // A row that is too short gives 0, as does a field that doesn't begin with a number.
    return i < fields.size() ? std::atoi(fields[i].c_str()) : 0;
}

}  // namespace

ListBase::ListBase(const engine::ClipContent& layout) : Clip(layout) {
    _bg = findAs<engine::Clip>("_bg");
    cover_txt = findAs<engine::TextField>("cover_txt");
    for (int i = 1; i <= SLOTS; ++i) {
        Slot& s = slots[static_cast<size_t>(i - 1)];
        std::string n = std::to_string(i);
        s.name_txt = findAs<engine::TextField>("name_txt" + n);
        s.vit_txt = findAs<engine::TextField>("vit_txt" + n);
        s.mental_txt = findAs<engine::TextField>("mental_txt" + n);
        s._face = findAs<engine::Clip>("_face" + n);
        s.seikakuIcon = findAs<engine::Clip>("seikakuIcon" + n);
        s.icon = holdOneBitmap(s.seikakuIcon);
    }
}

void ListBase::_init(Services& services) {
    services_ = &services;
    bgBitmap = holdOneBitmap(_bg);
    for (Slot& s : slots) s.photo = holdOneBitmap(s._face);
    // Comes after the bitmaps are made, so that their pictures are cleared along with the texts.
    setHyoshi();
}

void ListBase::setBg(engine::PicturePtr picture) {
    // The bitmap exists only after _init; an earlier call is dropped.
    if (bgBitmap) bgBitmap->picture = std::move(picture);
}

void ListBase::setHyoshi() {
    for (int i = 1; i <= SLOTS; ++i) _reset(i);
}

void ListBase::showCoverTitle(bool on) {
    if (cover_txt) cover_txt->visible = on;
}

ListBase::Slot* ListBase::slot(int i) {
    // Slots are numbered 1 to 4 over array indexes 0 to 3. Other numbers give null, which _reset
    // and _setData take as nothing to do.
    if (i < 1 || i > SLOTS) return nullptr;
    return &slots[static_cast<size_t>(i - 1)];
}

void ListBase::_reset(int i) {
    Slot* s = slot(i);
    if (!s) return;
    for (auto* t : {&s->name_txt, &s->vit_txt, &s->mental_txt})
        if (*t) (*t)->text.clear();
    // Only the picture goes; the bitmap stays in its holder for the next _setData.
    if (s->photo) s->photo->picture = nullptr;
    if (s->icon) s->icon->picture = nullptr;
}

void ListBase::_setData(int i, int seeker) {
    Slot* s = slot(i);
    if (!s || !services_) return;
    const Tables& t = services_->tables;
    std::vector<std::string> status = t.getCharStatus(seeker);  // row, genre, vitality, mental
    if (s->name_txt) s->name_txt->text = t.getNameMasta(seeker);
    if (s->photo) s->photo->picture = services_->bitmaps.getPhotoImg(t.getSkinNo(seeker));
    // Field 1 of the row selects the icon; a row without it passes an empty string to the
    // conversion.
    if (s->icon)
        s->icon->picture = services_->bitmaps.getGyoshuImg(
            Tables::convertSeikakuToNo(status.size() > 1 ? status[1] : std::string()));
    if (s->vit_txt) s->vit_txt->text = "体力：" + getStatusRankStr(statusNumber(status, 2));
    if (s->mental_txt) s->mental_txt->text = "精神力：" + getStatusRankStr(statusNumber(status, 3));
}

std::string ListBase::getStatusRankStr(int value) {
    // The limits are tested from the lowest up, so each test needs only its upper bound: 7 fails
    // the first two and gives 强. The 0 of a missing field falls into the first word.
    if (value <= 3) return "弱";
    if (value <= 6) return "普通";
    if (value <= 9) return "强";
    return "超强";
}
