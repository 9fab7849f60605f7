// A business day after one with placements, played through taps on the real game data: the
// phone rings at 17:15, the call is answered and refused, and a later ring goes unanswered.
#include "frontdesk/phone/PhoneFixture.h"
#include "src/frontdesk/HeaderMC.h"
#include "support/PlacementsDay.h"

namespace {

using PhonePlay = PlacementsDayTest;

TEST_F(PhonePlay, TheRingIsAnsweredAndRefusedAndALaterOneGoesUnanswered) {
    FrontScene* f = openDay(h, *game, {{3, 4}, {7, 2}});
    ASSERT_NE(f, nullptr);
    PhoneDesk& phone = *f->part<PhoneDesk>();
    // Two calls are needed, one to refuse and one to miss. The check must also stop the test
    // before front() is used on an empty queue.
    ASSERT_GE(phone.tel_yoyakuArray.size(), 2u) << "this seed queues two calls";
    // Copied, not referenced, because answering removes this pair from the queue while the checks
    // below still need it.
    const std::array<int, 2> first = phone.tel_yoyakuArray.front();

    ASSERT_TRUE(h.waitFor([&] { return phone.PHONE_STATUS == PhoneDesk::RINGING; }, 400));
    EXPECT_EQ(f->HOUR * 100 + f->MINUTE, 1715);
    EXPECT_TRUE(h.shot("22-play-ringing.png"));
    tap(f->phoneMC);

    Tel_pop& tel = *phone.telpop;
    const Services& s = h.main().services();
    ASSERT_TRUE(tel.isCalling());
    EXPECT_TRUE(tel.visible);
    EXPECT_EQ(tel.talkBox->charName(), s.tables.getKigyouName(first[1]));
    EXPECT_NE(tel.talkBox->talkNaiyou().find(s.tables.getNameMasta(first[0])), std::string::npos)
        << tel.talkBox->talkNaiyou();
    auto photo = std::dynamic_pointer_cast<engine::Bitmap>(tel.targetContainer->getChildAt(0));
    auto picture = std::dynamic_pointer_cast<engine::Bitmap>(tel.kigyoContainer->getChildAt(0));
    ASSERT_TRUE(photo && picture);
    // The photo is looked up by skin number, which need not equal the seeker's number.
    EXPECT_EQ(photo->picture, s.bitmaps.getPhotoImg(s.tables.getSkinNo(first[0])));
    // The picture depends on the event drawn, so only its presence is checked.
    EXPECT_TRUE(picture->picture);
    EXPECT_EQ(tel.reward(), phone.getGumbleReward(first[1]));
    EXPECT_NE(tel.hosyu_txt->text.find(MyUtil::converYenString(double(tel.reward()))),
              std::string::npos);
    EXPECT_TRUE(tel.yobidasu_btn->visible);  // the seeker may be called in to the duel
    EXPECT_TRUE(h.shot("22-play-call.png"));

    // Both values are read before the refusal, so the final rise of exactly 10 also proves that
    // refusing cost nothing.
    const int risk = game->state.risk_point();
    const double gauge = f->_header->_masker->width();
    tap(tel.deny_btn);
    EXPECT_FALSE(tel.visible);
    // Minutes since midnight keep growing across a full hour, where the minute alone would fall
    // back: 17:59 is 1079 and 18:00 is 1080.
    const int minute = f->HOUR * 60 + f->MINUTE;
    h.step(60);
    EXPECT_GT(f->HOUR * 60 + f->MINUTE, minute) << "the day goes on";

    ASSERT_TRUE(h.waitFor([&] { return phone.PHONE_STATUS == PhoneDesk::RINGING; }, 1500));
    ASSERT_TRUE(h.waitFor([&] { return phone.PHONE_STATUS == PhoneDesk::HUNG_UP; },
                          PhoneDesk::PHONE_LIVE_TIME + 1));
    EXPECT_EQ(game->state.risk_point(), risk + 10);
    // The header's gauge must widen along with the risk.
    EXPECT_GT(f->_header->_masker->width(), gauge);
}

}  // namespace
