#include "CounterFixture.h"

namespace {

std::vector<OrderEntry> stockOf(int n) {
    std::vector<OrderEntry> s;
    for (int i = 1; i <= n; ++i) s.push_back({i, 4});
    return s;
}

}  // namespace

TEST_F(CounterTest, PagesAndArrowsFollowTheNumberOfEntries) {
    for (int n = 1; n <= 6; ++n) {
        open(1, stockOf(n));
        toChooser();
        KyujinInterFace& k = chooser();
        const int pages = n > 3 ? 2 : 1;
        EXPECT_EQ(k.MAX_PAGE, pages) << n;
        EXPECT_FALSE(k.prev_btn->visible) << n;
        EXPECT_EQ(k.next_btn->visible, pages == 2) << n;
        for (int s = 1; s <= 3; ++s) {
            const bool held = s <= n;
            EXPECT_EQ(k.kyujin[s - 1]->visible, held) << n << " slot " << s;
            EXPECT_EQ(k.numMC[s - 1]->visible, held) << n << " slot " << s;
            EXPECT_EQ(k.sucessMC[s - 1]->visible, held) << n << " slot " << s;
        }
        if (n == 5) screenshot("counter_chooser.png");
        if (pages == 2) {
            tap(k.next_btn);
            EXPECT_EQ(k.pageNo(), 2);
            EXPECT_TRUE(k.prev_btn->visible);
            EXPECT_FALSE(k.next_btn->visible);
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(k.kyujin[s - 1]->visible, 3 + s <= n) << n << " page 2 slot " << s;
            EXPECT_EQ(textOf(*k.numMC[0], "name_txt"), h->main()._tables->getKigyouName(4));
            tap(k.next_btn->visible ? k.next_btn : k.prev_btn);
            EXPECT_EQ(k.pageNo(), 1);
            k.pageNo(5);  // clamped
            EXPECT_EQ(k.pageNo(), 2);
        }
        tap(k.deny_btn);
        h->step(80);
    }
}

TEST_F(CounterTest, SwipesTurnPagesAndAPageChangeUnzooms) {
    open(1, stockOf(5));
    toChooser();
    KyujinInterFace& k = chooser();
    zoom(2);
    EXPECT_EQ(k.selectNo(), 2);
    EXPECT_TRUE(k.tobrel_btn->visible);
    // Towards the left: the next page.
    h->press(engine::Point{500, 700});
    h->move(engine::Point{400, 705});
    h->release(engine::Point{300, 710});
    h->step();
    EXPECT_EQ(k.pageNo(), 2);
    EXPECT_EQ(k.selectNo(), 0);
    EXPECT_FALSE(k.tobrel_btn->visible);
    EXPECT_DOUBLE_EQ(k.kyujin[1]->scaleX, KyujinInterFace::SMALL_SCALE);
    EXPECT_FALSE(k.seikouritsuBox->visible);
    // Towards the left again: there is no third page, nothing changes.
    h->press(engine::Point{500, 700});
    h->move(engine::Point{400, 705});
    h->release(engine::Point{300, 710});
    h->step();
    EXPECT_EQ(k.pageNo(), 2);
    // Towards the right: back.
    h->press(engine::Point{200, 700});
    h->move(engine::Point{300, 705});
    h->release(engine::Point{400, 710});
    h->step();
    EXPECT_EQ(k.pageNo(), 1);
}

TEST_F(CounterTest, ACardZoomsWithItsBoxAndShrinksBackOnASecondTap) {
    boost = 0;
    open(1, {{1, 4}, {2, 4}, {4, 4}});
    toChooser();
    KyujinInterFace& k = chooser();
    auto& card = k.kyujin[0];
    const double homeX = card->x, homeY = card->y;
    EXPECT_EQ(textOf(*k.sucessMC[0], "per_txt"),
              std::to_string(game->state.getSeikouritsu(1, 1)) + "%");
    EXPECT_EQ(textOf(*k.sucessMC[0], "reward_txt"), "10万円");
    EXPECT_EQ(textOf(*k.numMC[0], "num_txt"), "剩余 4 人");
    EXPECT_TRUE(k.numMC[0]->find("matchMC")->visible);  // 精神系 with a genre-1 company
    EXPECT_FALSE(k.numMC[2]->find("matchMC")->visible);
    EXPECT_EQ(textOf(*card, "kigyou_txt"), "笑脸客服");
    EXPECT_EQ(textOf(*card, "rank_txt"), "F");

    h->audio->clearEvents();
    tapCard(1);
    EXPECT_EQ(sounds("ClickSound"), 1);
    EXPECT_TRUE(k.isZooming());
    EXPECT_FALSE(k.numMC[0]->visible);
    EXPECT_FALSE(k.sucessMC[0]->visible);
    EXPECT_TRUE(k.seikouritsuBox->visible);
    EXPECT_FALSE(card->matchMC->visible) << "the mark shows once the zoom ends";
    h->step(8);
    EXPECT_FALSE(k.isZooming());
    EXPECT_DOUBLE_EQ(card->x, KyujinInterFace::ZOOM_X);
    EXPECT_DOUBLE_EQ(card->y, KyujinInterFace::ZOOM_Y);
    EXPECT_DOUBLE_EQ(card->scaleX, 1);
    EXPECT_TRUE(card->matchMC->visible);
    EXPECT_EQ(k.seikouritsuBox->currentFrame(), 11);
    EXPECT_EQ(k.getChildIndex(k.seikouritsuBox.get()), k.numChildren() - 1);
    EXPECT_EQ(textOf(*k.seikouritsuBox, "_in.reward_txt"), "10万円");
    screenshot("counter_chooser_zoom.png");

    // Tap the zoomed card, then another card before the shrink has ended.
    h->audio->clearEvents();
    tapCard(1);
    EXPECT_TRUE(k.isZooming());
    EXPECT_FALSE(card->matchMC->visible);
    engine::Rect other = k.kyujin[2]->getBounds(nullptr);
    h->tap(engine::Point{other.x + other.w / 2, other.y + other.h / 2});
    EXPECT_EQ(sounds("ClickSound"), 1) << "the second tap is ignored";
    EXPECT_EQ(k.selectNo(), 1);
    h->step(8);
    EXPECT_EQ(k.selectNo(), 0);
    EXPECT_FALSE(k.tobrel_btn->visible);
    EXPECT_DOUBLE_EQ(card->x, homeX);
    EXPECT_DOUBLE_EQ(card->y, homeY);
    EXPECT_DOUBLE_EQ(card->scaleX, KyujinInterFace::SMALL_SCALE);
    EXPECT_TRUE(k.numMC[0]->visible);
    EXPECT_TRUE(k.sucessMC[0]->visible);
    EXPECT_FALSE(k.seikouritsuBox->visible) << "the box closes and hides itself";
    EXPECT_EQ(k.kyujin[2]->scaleX, KyujinInterFace::SMALL_SCALE);

    // Another card while one is zoomed: the first goes home at once, the new one zooms.
    zoom(1);
    zoom(3);
    EXPECT_EQ(k.selectNo(), 3);
    EXPECT_DOUBLE_EQ(card->x, homeX);
    EXPECT_TRUE(k.numMC[0]->visible);
    EXPECT_FALSE(k.numMC[2]->visible);
    EXPECT_DOUBLE_EQ(k.kyujin[2]->scaleX, 1);
}

TEST_F(CounterTest, AnOfferWithoutOpeningsIsRefusedWithTheCancelSound) {
    open(1, {{1, 0}, {2, 2}});
    toChooser();
    KyujinInterFace& k = chooser();
    EXPECT_EQ(textOf(*k.numMC[0], "num_txt"), "已招满");
    h->audio->clearEvents();
    tapCard(1);
    EXPECT_EQ(sounds("CancelSound"), 1);
    EXPECT_EQ(sounds("ClickSound"), 0);
    EXPECT_EQ(k.selectNo(), 0);
    EXPECT_FALSE(k.isZooming());
    EXPECT_FALSE(k.seikouritsuBox->visible);

    // The last opening goes while its card is zoomed: the introduction is refused too.
    zoom(2);
    game->state.orderList[1].openings = 0;
    h->audio->clearEvents();
    tap(k.tobrel_btn);
    EXPECT_EQ(sounds("CancelSound"), 1);
    EXPECT_EQ(sounds("ClickSound"), 0);
    EXPECT_TRUE(k.visible);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(game->state.orderList[1].openings, 0);
    EXPECT_EQ(talk().currentFrame(), CharTalk::LAST_FRAME);
}

TEST_F(CounterTest, TheBoxShowsTheUnroundedBoostedFeeTheJudgementRoundsDown) {
    struct Case {
        int company, boost;
        std::string shown;
        uint32_t color;
    } cases[] = {
        {1, 0, "10万円", 0xFFFFCC00},      // 100000: whole thousands, same as paid
        {1, 3, "50万円", 0xFF00FF00},      // x5
        {2, 0, "12万3456円", 0xFFFFCC00},  // 123456: paid 123000
        {2, 1, "24万6912円", 0xFF00FF00},  // x2: paid 246000
        {2, 2, "37万368円", 0xFF00FF00},   // x3: paid 370000
    };
    for (const Case& c : cases) {
        boost = c.boost;
        open(1, {{c.company, 3}});
        toChooser();
        zoom(1);
        auto f = chooser().seikouritsuBox->findAs<engine::TextField>("_in.reward_txt");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->text, c.shown) << c.company << " boost " << c.boost;
        EXPECT_EQ(f->format.color, c.color);
        const double base = game->state.getChukai(c.company);
        const int64_t product = KyujinInterFace::boxFee(base, c.boost);
        const double paid = GameState::boostedFee(base, c.boost);
        if (static_cast<int64_t>(base) % 1000 == 0)
            EXPECT_DOUBLE_EQ(paid, static_cast<double>(product));
        else
            EXPECT_EQ(paid, static_cast<double>(product / 1000 * 1000));
        EXPECT_EQ(textOf(*chooser().sucessMC[0], "reward_txt"),
                  MyUtil::converYenString(base) + "円")
            << "the plate shows the base fee";
        tap(chooser().deny_btn);
        h->step(80);
    }
}

// In the row a card is drawn at 0.46: its texts there are the large-type face, at least 12.5
// pixels high on the screen (the full layout's would be 8 to 10), and every company's texts fit
// their boxes. The zoomed card shows the full layout from the moment it starts to grow, and the
// large type again once it is back.
TEST_F(CounterTest, TheRowShowsLargeTypeAndTheZoomedCardItsFullLayout) {
    open(1, stockOf(3));
    toChooser();
    KyujinInterFace& k = chooser();
    KyujinMC& card = *k.kyujin[0];
    auto faceShows = [](const KyujinMC::Face& f) { return f.root && f.root->visible; };
    const KyujinMC::Face& g = card.glance;
    const engine::TextFieldPtr rowTexts[] = {g.advantage_txt, g.job_txt, g.pay_txt, g.detail_txt,
                                             g.other_txt};
    EXPECT_TRUE(faceShows(card.glance));
    EXPECT_FALSE(faceShows(card.detail));
    for (const auto& t : rowTexts) {
        ASSERT_TRUE(t);
        EXPECT_GE(t->format.size * KyujinInterFace::SMALL_SCALE, 12.5) << t->name;
    }

    // the success plate just under the card, in the chooser's units
    const double plateTop = k.sucessMC[0]->getBounds(&k).y;
    const Tables tables(h->main().textMasta);  // the game's own texts, not the fixture's
    const std::string none = tables.getKigyouName(1 << 20);  // what a missing company reads
    int companies = 0;
    for (int company = 1; tables.getKigyouName(company) != none; ++company, ++companies) {
        card.setData(tables, company, 1);
        for (const auto& t : rowTexts) {
            // a closing mark may hang past the box (its ink is in its left half)
            EXPECT_LE(t->textWidth(), t->boxWidth + 0.5 * t->format.size)
                << t->name << " of company " << company;
            EXPECT_LE(t->textHeight(), t->boxHeight) << t->name << " of company " << company;
        }
        // stacked one under another, and all above the plate under the card
        EXPECT_GE(g.detail_txt->y, g.pay_txt->y + g.pay_txt->textHeight());
        EXPECT_GE(g.other_txt->y, g.detail_txt->y + g.detail_txt->textHeight());
        EXPECT_LE((g.other_txt->y + g.other_txt->textHeight()) * card.scaleY + card.y, plateTop)
            << "company " << company;
        EXPECT_EQ(card.detail.pay_txt->text, tables.getKyuryo(company)) << "both faces filled";
    }
    EXPECT_GT(companies, 10);

    tapCard(1);
    EXPECT_TRUE(k.isZooming());
    EXPECT_TRUE(faceShows(card.detail));
    EXPECT_FALSE(faceShows(card.glance));
    h->step(8);
    tapCard(1);  // back to the row
    EXPECT_TRUE(faceShows(card.detail)) << "the full layout while it shrinks";
    h->step(8);
    EXPECT_FALSE(k.isZooming());
    EXPECT_TRUE(faceShows(card.glance));
    EXPECT_FALSE(faceShows(card.detail));
}
