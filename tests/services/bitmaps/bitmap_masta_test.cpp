/*
 * Tests the picture cache against a fake library that stands behind its lookup callback. The cache
 * turns numbers into linkage names, asks the callback for them and keeps the answers, either as
 * single pictures or as lists with fixed positions. Comparing raw pointers shows that two calls
 * share one object, and the fake's counters show how often a name was really looked up. The later
 * tests cover what comes back for a missing picture and for a number the cache has no place for.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "src/services/BitMapMasta.h"
#include "support/LogCapture.h"

namespace {

// A library that holds the pictures it was given and counts how often each name was asked.
struct FakeLibrary {
    std::map<std::string, engine::PicturePtr> pictures;
    // Counts misses as well as hits, so a test can prove that a missing picture is not asked for
    // again.
    std::map<std::string, int> asked;

    void add(const std::string& name) {
        auto p = std::make_shared<engine::Picture>();
        p->name = name;
        p->width = 10;
        p->height = 20;
        pictures[name] = p;
    }
    BitMapMasta::PictureLookup lookup() {
        // The callback holds a pointer to this library, so the library must outlive the cache; the
        // tests declare it first, which destroys it last.
        return [this](const std::string& name) -> engine::PicturePtr {
            ++asked[name];
            auto it = pictures.find(name);
            return it == pictures.end() ? nullptr : it->second;
        };
    }
};

// Turns a null picture into readable text, so a failed comparison prints a name instead of
// crashing.
std::string nameOf(const engine::PicturePtr& p) {
    return p ? p->name : "<none>";
}

}  // namespace

TEST(BitMapMasta, RoomsAboveSixShareRoomSixsPicture) {
    FakeLibrary lib;
    for (int r = 1; r <= 6; ++r) {
        for (const char* prefix : {"Haikei_", "Front_", "Chair_", "RoomImg_"})
            lib.add(prefix + std::to_string(r));
        for (int i = 0; i <= 3; ++i) lib.add("hole_" + std::to_string(r) + "_" + std::to_string(i));
    }
    BitMapMasta bm(lib.lookup());

    engine::PicturePtr nine = bm.getHaikeiImg(9);
    EXPECT_EQ(nameOf(nine), "Haikei_6");
    EXPECT_EQ(nine.get(), bm.getHaikeiImg(6).get());
    EXPECT_EQ(nameOf(bm.getFrontImg(7)), "Front_6");
    EXPECT_EQ(nameOf(bm.getChairImg(100)), "Chair_6");
    EXPECT_EQ(nameOf(bm.getRoomImg(8)), "RoomImg_6");
    EXPECT_EQ(bm.getHoleSkin(9).get(), bm.getHoleSkin(6).get());
    EXPECT_EQ(nameOf(bm.getHaikeiImg(3)), "Haikei_3");
    // Rooms 9 and 6 were both requested, yet the name was looked up once: the number is clamped
    // before the cache is consulted.
    EXPECT_EQ(lib.asked["Haikei_6"], 1);  // created once, then kept
}

TEST(BitMapMasta, GenreIconsClampToThree) {
    FakeLibrary lib;
    // Genre 0 has a picture of its own, so the clamp works at the upper end only: 5 becomes 3 and
    // 0 stays 0.
    for (int g = 0; g <= 3; ++g) lib.add("Gyoshu_" + std::to_string(g));
    BitMapMasta bm(lib.lookup());
    EXPECT_EQ(nameOf(bm.getGyoshuImg(0)), "Gyoshu_0");
    EXPECT_EQ(nameOf(bm.getGyoshuImg(5)), "Gyoshu_3");
    EXPECT_EQ(bm.getGyoshuImg(5).get(), bm.getGyoshuImg(3).get());
}

TEST(BitMapMasta, PhonePictureFollowsGenreAndRank) {
    FakeLibrary lib;
    for (int g = 1; g <= 3; ++g)
        for (int n = 1; n <= 3; ++n)
            lib.add("PHONE_" + std::to_string(g) + "_" + std::to_string(n));
    BitMapMasta bm(lib.lookup());
    // Expected picture for a genre and a rank. Genres other than 1 and 2 use the third set, as 0,
    // 7 and -1 show, and an unknown rank takes picture 1 of its set. Ranks are case-sensitive: for
    // genre 1, D gives PHONE_1_3 but d gives PHONE_1_1.
    struct Case {
        int genre;
        const char* rank;
        const char* name;
    } cases[] = {
        {1, "D", "PHONE_1_3"}, {0, "D", "PHONE_3_2"},  {1, "F", "PHONE_1_1"},
        {1, "E", "PHONE_1_2"}, {1, "C", "PHONE_1_2"},  {1, "B", "PHONE_1_3"},
        {1, "A", "PHONE_1_1"}, {1, "SS", "PHONE_1_1"}, {2, "D", "PHONE_2_1"},
        {2, "C", "PHONE_2_2"}, {2, "S", "PHONE_2_3"},  {3, "F", "PHONE_3_1"},
        {3, "B", "PHONE_3_2"}, {7, "SS", "PHONE_3_3"}, {2, "?", "PHONE_2_1"},
        {3, "", "PHONE_3_1"},  {1, "d", "PHONE_1_1"},  {-1, "A", "PHONE_3_3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(bm.getTelephoneImg(c.genre, c.rank)), c.name)
            << "genre " << c.genre << " rank " << c.rank;
    // Both requests come to PHONE_3_2 by different routes and must share one object.
    EXPECT_EQ(bm.getTelephoneImg(0, "D").get(), bm.getTelephoneImg(3, "C").get());
}

TEST(BitMapMasta, MissingFaceLeavesItsPositionEmpty) {
    FakeLibrary lib;
    lib.add("R_4_1");
    lib.add("R_4_2");
    BitMapMasta bm(lib.lookup());
    BitMapMasta::PictureListPtr faces = bm.getFaces(4);
    // Position 0 is unused, so that face 1 can be read at index 1; three faces therefore need four
    // places.
    ASSERT_EQ(faces->size(), 4u);
    EXPECT_EQ((*faces)[0], nullptr);
    EXPECT_EQ(nameOf((*faces)[1]), "R_4_1");
    EXPECT_EQ(nameOf((*faces)[2]), "R_4_2");
    EXPECT_EQ((*faces)[3], nullptr);
    // The list is kept with its hole: later calls share it and never ask again.
    EXPECT_EQ(bm.getFaces(4).get(), faces.get());
    // Face 3 was missing at the first call, and the second call did not look for it again.
    EXPECT_EQ(lib.asked["R_4_3"], 1);
}

TEST(BitMapMasta, WalkingFramesFillPositionsOneAndTwo) {
    FakeLibrary lib;
    lib.add("Fw_0_1");
    lib.add("Fw_0_2");
    lib.add("Bk_20_1");
    BitMapMasta bm(lib.lookup());
    auto fw = bm.getBmp_FOWARD(0);
    ASSERT_EQ(fw->size(), 3u);
    EXPECT_EQ(nameOf((*fw)[1]), "Fw_0_1");
    EXPECT_EQ(nameOf((*fw)[2]), "Fw_0_2");
    auto bk = bm.getBmp_BACK(20);
    ASSERT_EQ(bk->size(), 3u);
    EXPECT_EQ(nameOf((*bk)[1]), "Bk_20_1");
    // A missing frame is a null entry and the list keeps its length, so index 2 can still be read
    // but must be tested for null.
    EXPECT_EQ((*bk)[2], nullptr);
    EXPECT_EQ(bm.getBmp_BACK(20).get(), bk.get());
    EXPECT_NE(bm.getBmp_BACK(0).get(), bk.get());  // each skin its own list
}

TEST(BitMapMasta, TrapDoorListHoldsPositionsZeroToThree) {
    FakeLibrary lib;
    for (int i = 0; i <= 3; ++i) lib.add("hole_2_" + std::to_string(i));
    BitMapMasta bm(lib.lookup());
    auto hole = bm.getHoleSkin(2);
    // Here position 0 is a real picture, unlike in the face and walking lists.
    ASSERT_EQ(hole->size(), 4u);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(nameOf((*hole)[i]), "hole_2_" + std::to_string(i));
}

TEST(BitMapMasta, SingleGettersBuildTheirNamesAndKeepThePicture) {
    FakeLibrary lib;
    for (const char* n : {"Th_0", "Fl_13", "St_20", "B_98", "CL_0", "CL_99"}) lib.add(n);
    BitMapMasta bm(lib.lookup());
    EXPECT_EQ(nameOf(bm.getPhotoImg(0)), "Th_0");
    EXPECT_EQ(nameOf(bm.getFallImg(13)), "Fl_13");
    EXPECT_EQ(nameOf(bm.getSitImg(20)), "St_20");
    EXPECT_EQ(nameOf(bm.getBookImg(98)), "B_98");
    EXPECT_EQ(nameOf(bm.getListImg(0)), "CL_0");
    EXPECT_EQ(nameOf(bm.getListImg(99)), "CL_99");
    EXPECT_EQ(bm.getListImg(99).get(), bm.getListImg(99).get());
    // The cache hands on the library's own picture and not a copy.
    EXPECT_EQ(bm.getPhotoImg(0).get(), lib.pictures["Th_0"].get());
    // CL_99 was requested three times above and looked up once.
    EXPECT_EQ(lib.asked["CL_99"], 1);
}

TEST(BitMapMasta, MissingRequiredPictureIsReportedAndAnsweredEmpty) {
    FakeLibrary lib;
    BitMapMasta bm(lib.lookup());
    LogCapture logged;
    engine::PicturePtr p = bm.getPhotoImg(7);
    const std::string err = logged.take();
    ASSERT_NE(p, nullptr);  // callers may read its size
    EXPECT_EQ(p->width, 0);
    EXPECT_EQ(p->height, 0);
    EXPECT_NE(err.find("Th_7"), std::string::npos);
    // Reported once: the empty picture is kept like any other.
    logged.clear();
    EXPECT_EQ(bm.getPhotoImg(7).get(), p.get());
    EXPECT_EQ(logged.take(), "");
    EXPECT_EQ(lib.asked["Th_7"], 1);

    logged.clear();
    auto hole = bm.getHoleSkin(1);
    // hole_1_3 is the last of the four positions, so the loop went on after the earlier misses.
    EXPECT_NE(logged.take().find("hole_1_3"), std::string::npos);
    // Missing trap-door pictures become empty pictures, not the null entries that a missing face
    // leaves.
    for (const auto& h : *hole) EXPECT_NE(h, nullptr);
}

TEST(BitMapMasta, NumbersOutsideTheCachesAnswerEmptyWithoutCaching) {
    FakeLibrary lib;
    // The library does hold this picture, so an empty answer shows that the number was refused
    // before the lookup.
    lib.add("Th_21");
    BitMapMasta bm(lib.lookup());
    LogCapture logged;
    engine::PicturePtr skin21 = bm.getPhotoImg(21);
    engine::PicturePtr page100 = bm.getListImg(100);
    engine::PicturePtr roomNeg = bm.getHaikeiImg(-1);
    // A negative genre is not clamped up to 0; it gets the empty picture.
    engine::PicturePtr genreNeg = bm.getGyoshuImg(-2);
    auto faces = bm.getFaces(-1);
    auto fw = bm.getBmp_FOWARD(21);
    const std::string err = logged.take();
    for (const auto& p : {skin21, page100, roomNeg, genreNeg}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, 0);
    }
    // Even a refused number gets a list of the usual length, so callers can use their fixed
    // indexes without a size check.
    EXPECT_EQ(faces->size(), 4u);
    EXPECT_EQ(fw->size(), 3u);
    EXPECT_NE(err.find("getPhotoImg"), std::string::npos);
    EXPECT_EQ(lib.asked.count("Th_21"), 0u);  // never looked up past the cache
}
