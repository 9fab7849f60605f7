/*
 * Turns game numbers into linkage names and caches the pictures found for them. The single-picture
 * getters for rooms, pages, skins and cards go through cached, the list getters through
 * cachedList, and both call the lookup only for a slot that is still null. Rooms and genres are
 * capped before the name is built, while pages, skins and cards are taken as they are. Cached
 * pictures are shared by all callers, so changing one would show everywhere it is used.
 */
#include "src/services/BitMapMasta.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <utility>

namespace {

// Limits only the upper end: with a top of 6, room 8 becomes 6 but -1 stays -1 and is caught by
// the range check in cached or cachedList.
constexpr int clampTop(int n, int top) {
    return std::min(n, top);
}

engine::PicturePtr emptyPicture(const std::string& linkageName) {
    auto p = std::make_shared<engine::Picture>();
    p->name = linkageName;
    return p;
}

}  // namespace

BitMapMasta::BitMapMasta(PictureLookup lookup) : lookup_(std::move(lookup)) {}

engine::PicturePtr BitMapMasta::optional(const std::string& linkageName) {
    // An empty lookup function counts as a library without pictures; calling it would throw.
    return lookup_ ? lookup_(linkageName) : nullptr;
}

engine::PicturePtr BitMapMasta::required(const std::string& linkageName) {
    engine::PicturePtr p = optional(linkageName);
    if (p) return p;
    engine::log::warning() << "BitMapMasta: picture \"" << linkageName
                           << "\" is missing from the library; showing nothing in its place";
    return emptyPicture(linkageName);
}

template <std::size_t N>
engine::PicturePtr BitMapMasta::cached(Slots<N>& slots, int index, const char* getter,
                                       const std::string& prefix) {
    const std::string name = prefix + std::to_string(index);
    // An index outside the cache is a caller's fault; answer nothing rather than run off it.
    if (index < 0 || index >= static_cast<int>(N)) {
        engine::log::warning() << "BitMapMasta::" << getter << ": " << index << " is outside 0.."
                               << static_cast<int>(N) - 1;
        return emptyPicture(name);
    }
    if (!slots[index]) slots[index] = required(name);
    return slots[index];
}

template <std::size_t N>
BitMapMasta::PictureListPtr BitMapMasta::cachedList(ListSlots<N>& slots, int index,
                                                    const char* getter, const std::string& prefix,
                                                    int first, int last, bool mustExist) {
    if (index < 0 || index >= static_cast<int>(N)) {
        engine::log::warning() << "BitMapMasta::" << getter << ": " << index << " is outside 0.."
                               << static_cast<int>(N) - 1;
        // Same length as a real list but all null, so positions up to last can be indexed and each
        // must be tested before use. It is not cached.
        return std::make_shared<const PictureList>(last + 1);
    }
    if (!slots[index]) {
        // The length is last + 1 so that a position equals the number in the name. For faces,
        // first 1 and last 3 give four positions: 0 stays null and skin 5 has "R_5_2" at position
        // 2.
        auto list = std::make_shared<PictureList>(last + 1);
        for (int i = first; i <= last; ++i) {
            const std::string name = prefix + std::to_string(index) + "_" + std::to_string(i);
            (*list)[i] = mustExist ? required(name) : optional(name);
        }
        // Stored only once filled, and handed out as a list of const. Null entries are kept as
        // answers, so an optional picture that was absent is not looked up again.
        slots[index] = std::move(list);
    }
    return slots[index];
}

int BitMapMasta::telephonePictureNo(int pictureGenre, const std::string& rank) {
    struct Row {
        const char* rank;
        int no[3];  // genre 1, 2, 3
    };
    static constexpr Row rows[] = {
        {"F", {1, 1, 1}}, {"E", {2, 1, 1}}, {"D", {3, 1, 2}}, {"C", {2, 2, 2}},
        {"B", {3, 2, 2}}, {"A", {1, 3, 3}}, {"S", {1, 3, 3}}, {"SS", {1, 3, 3}},
    };
    // Clamping keeps the column within 0 to 2 for any genre: 0 reads the first column, 9 the
    // third.
    const int column = std::clamp(pictureGenre, 1, 3) - 1;
    for (const Row& r : rows) {
        if (rank == r.rank) return r.no[column];
    }
    // A rank that is not in the table, such as "?", gets picture 1.
    return 1;
}

engine::PicturePtr BitMapMasta::getTelephoneImg(int genre, const std::string& rank) {
    const int pictureGenre = (genre == 1 || genre == 2) ? genre : 3;
    const int no = telephonePictureNo(pictureGenre, rank);
    engine::PicturePtr& slot = telephone_[pictureGenre][no];
    // Genre 7 with rank "D" becomes picture genre 3, whose column gives number 2, so the name is
    // "PHONE_3_2". The numbers run from 1 to 3 and fit the four slots; slot 0 is unused.
    if (!slot) slot = required("PHONE_" + std::to_string(pictureGenre) + "_" + std::to_string(no));
    return slot;
}

engine::PicturePtr BitMapMasta::getGyoshuImg(int genre) {
    return cached(gyoshu_, clampTop(genre, kMaxGenre), "getGyoshuImg", "Gyoshu_");
}

engine::PicturePtr BitMapMasta::getHaikeiImg(int room) {
    return cached(haikei_, clampTop(room, kMaxRoom), "getHaikeiImg", "Haikei_");
}

engine::PicturePtr BitMapMasta::getFrontImg(int room) {
    return cached(front_, clampTop(room, kMaxRoom), "getFrontImg", "Front_");
}

engine::PicturePtr BitMapMasta::getChairImg(int room) {
    return cached(chair_, clampTop(room, kMaxRoom), "getChairImg", "Chair_");
}

engine::PicturePtr BitMapMasta::getRoomImg(int room) {
    return cached(room_, clampTop(room, kMaxRoom), "getRoomImg", "RoomImg_");
}

BitMapMasta::PictureListPtr BitMapMasta::getHoleSkin(int room) {
    // All four pictures are required, so a missing one becomes an empty picture here, whereas the
    // skin lists leave null.
    return cachedList(hole_, clampTop(room, kMaxRoom), "getHoleSkin", "hole_", 0, 3, true);
}

engine::PicturePtr BitMapMasta::getBookImg(int page) {
    return cached(book_, page, "getBookImg", "B_");
}

engine::PicturePtr BitMapMasta::getListImg(int page) {
    return cached(list_, page, "getListImg", "CL_");
}

engine::PicturePtr BitMapMasta::getCardImg(int value) {
    return cached(card_, value, "getCardImg", "Card_");
}

engine::PicturePtr BitMapMasta::getCardBack() {
    if (!cardBack_) cardBack_ = required("Reverse");
    return cardBack_;
}

engine::PicturePtr BitMapMasta::getPhotoImg(int skin) {
    return cached(photo_, skin, "getPhotoImg", "Th_");
}

engine::PicturePtr BitMapMasta::getFallImg(int skin) {
    return cached(fall_, skin, "getFallImg", "Fl_");
}

engine::PicturePtr BitMapMasta::getSitImg(int skin) {
    return cached(sit_, skin, "getSitImg", "St_");
}

BitMapMasta::PictureListPtr BitMapMasta::getFaces(int skin) {
    return cachedList(faces_, skin, "getFaces", "R_", 1, 3, false);
}

BitMapMasta::PictureListPtr BitMapMasta::getBmp_FOWARD(int skin) {
    return cachedList(forward_, skin, "getBmp_FOWARD", "Fw_", 1, 2, false);
}

BitMapMasta::PictureListPtr BitMapMasta::getBmp_BACK(int skin) {
    return cachedList(back_, skin, "getBmp_BACK", "Bk_", 1, 2, false);
}
