#include <gtest/gtest.h>

#include <string>

#include "engine/desktop/Fonts.h"
#include "engine/display/TextField.h"
#include "src/frontdesk/HeaderMC.h"
#include "support/GameHarness.h"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The quota stamp lands beside the day's count, never over it: at the fifth placement the
// player reads "5/5" under it.
TEST(FrontDeskLook, TheQuotaStampLeavesTheCountReadable) {
    engine::installFontTextMetrics();
    GameHarness h;
    ASSERT_TRUE(h.waitLoaded());
    auto header = h.main().library().createAs<HeaderMC>("HeaderMC");
    ASSERT_TRUE(header && header->stampMC && header->norma_txt);
    h.stage->addChild(header);
    header->norma_txt->text = "5/5";
    header->stampMC->visible = true;
    header->stampMC->gotoAndPlay(1);
    h.step(header->stampMC->totalFrames() + 2);  // landed and stopped
    const engine::TextField& count = *header->norma_txt;
    engine::Rect box = count.getBounds(nullptr);
    engine::Rect words{box.x, box.y, count.textWidth(), count.textHeight()};
    EXPECT_FALSE(overlap(header->stampMC->getBounds(nullptr), words));
}

// The icon a seeker shows on leaving the counter reads at once: from its first frame it is
// nearly full size and fully opaque, never a faint speck.
TEST(FrontDeskLook, TheEmotionIconIsLegibleFromItsFirstFrame) {
    GameHarness h;
    ASSERT_TRUE(h.waitLoaded());
    for (int n = 1; n <= 3; ++n) {
        engine::ClipPtr emo = h.main().library().create("Emo_" + std::to_string(n));
        h.stage->addChild(emo);
        for (int f = 1; f <= emo->totalFrames(); ++f) {
            emo->gotoAndStop(f);
            engine::DisplayPtr icon = emo->find("_icon");
            ASSERT_TRUE(icon);
            engine::Rect b = icon->getBounds(nullptr);
            EXPECT_GE(b.w, 36) << "Emo_" << n << " frame " << f;
            EXPECT_DOUBLE_EQ(icon->alpha, 1) << "Emo_" << n << " frame " << f;
            // it stands above its anchor (the head), not over it
            EXPECT_LE(b.bottom(), emo->y + 1) << "Emo_" << n << " frame " << f;
        }
        emo->removeFromParent();
    }
}

}  // namespace
