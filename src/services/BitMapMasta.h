#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Picture.h"

// The game's library pictures by linkage name. Each getter builds the name, asks the library
// once, keeps the answer and hands the same picture (or the same list) out at every later call.
// Screens wrap the pictures in Bitmaps of their own; the picture data is shared, never changed.
class BitMapMasta {
  public:
    // Answers the picture of a linkage name, or null when the library has none.
    using PictureLookup = std::function<engine::PicturePtr(const std::string& linkageName)>;
    // A list of pictures by position; positions a getter does not fill stay null.
    using PictureList = std::vector<engine::PicturePtr>;
    using PictureListPtr = std::shared_ptr<const PictureList>;

    static constexpr int kSkins = 21;   // skins 0 (the police officer) to 20
    static constexpr int kPages = 100;  // page pictures 0 to 99
    static constexpr int kRoomSlots = 10;
    static constexpr int kMaxRoom = 6;
    static constexpr int kMaxGenre = 3;
    static constexpr int kCards = 14;  // card values 0 (the joker) to 13

    explicit BitMapMasta(PictureLookup lookup);

    // "PHONE_<picture genre>_<picture number>": genre 1 and 2 keep their number, any other
    // genre uses 3; the number comes from the rank letter.
    engine::PicturePtr getTelephoneImg(int genre, const std::string& rank);
    engine::PicturePtr getGyoshuImg(int genre);  // "Gyoshu_<n>", above 3 uses 3
    engine::PicturePtr getHaikeiImg(int room);   // "Haikei_<room>", above 6 uses 6
    engine::PicturePtr getFrontImg(int room);    // "Front_<room>"
    engine::PicturePtr getChairImg(int room);    // "Chair_<room>"
    engine::PicturePtr getRoomImg(int room);     // "RoomImg_<room>"
    PictureListPtr getHoleSkin(int room);        // "hole_<room>_0".."_3", positions 0 to 3
    engine::PicturePtr getBookImg(int page);     // "B_<page>"
    engine::PicturePtr getListImg(int page);     // "CL_<page>"
    engine::PicturePtr getPhotoImg(int skin);    // "Th_<skin>"
    engine::PicturePtr getFallImg(int skin);     // "Fl_<skin>"
    engine::PicturePtr getSitImg(int skin);      // "St_<skin>"
    PictureListPtr getFaces(int skin);           // "R_<skin>_1".."_3", positions 1 to 3
    PictureListPtr getBmp_FOWARD(int skin);      // "Fw_<skin>_1".."_2", positions 1 and 2
    PictureListPtr getBmp_BACK(int skin);        // "Bk_<skin>_1".."_2", positions 1 and 2
    engine::PicturePtr getCardImg(int value);    // "Card_<value>", 0 (the joker) to 13
    engine::PicturePtr getCardBack();            // "Reverse"

    // The picture number of a phone picture for a picture genre (1 to 3) and a rank letter.
    static int telephonePictureNo(int pictureGenre, const std::string& rank);

  private:
    template <std::size_t N>
    using Slots = std::array<engine::PicturePtr, N>;
    template <std::size_t N>
    using ListSlots = std::array<PictureListPtr, N>;

    // A picture that must exist: a missing one is reported and answered as an empty picture
    // of that name, so callers that read its size never crash.
    engine::PicturePtr required(const std::string& linkageName);
    // A picture that may be missing: answered as null.
    engine::PicturePtr optional(const std::string& linkageName);

    template <std::size_t N>
    engine::PicturePtr cached(Slots<N>& slots, int index, const char* getter,
                              const std::string& prefix);
    template <std::size_t N>
    PictureListPtr cachedList(ListSlots<N>& slots, int index, const char* getter,
                              const std::string& prefix, int first, int last, bool mustExist);

    PictureLookup lookup_;

    Slots<kSkins> photo_, fall_, sit_;
    ListSlots<kSkins> faces_, forward_, back_;
    Slots<kPages> book_, list_;
    Slots<kRoomSlots> haikei_, front_, chair_, room_;
    ListSlots<kRoomSlots> hole_;
    Slots<kMaxGenre + 1> gyoshu_;
    Slots<kCards> card_;
    engine::PicturePtr cardBack_;
    std::array<Slots<4>, kMaxGenre + 1> telephone_;  // [picture genre][picture number]
};
