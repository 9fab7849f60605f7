#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Shape.h"
#include "src/common/DialogTable.h"
#include "src/common/Popup.h"
#include "support/GameHarness.h"

namespace {

// A dialog made by code: 12 frames, the opening from "openFrame" (2) to windowOpened on 5,
// the closing from "shutFrame" (7) to windowClosed on 10, an ok and a close button.
struct DialogLayout : engine::ClipContent {
    void fill(engine::Clip& c) const override {
        c.setTotalFrames(12);
        c.addLabel("openFrame", 2);
        c.addLabel("shutFrame", 7);
        c.addFrameScript(5, [](engine::Clip& clip) {
            clip.stop();
            clip.callOwner("windowOpened");
        });
        c.addFrameScript(10, [](engine::Clip& clip) {
            clip.stop();
            clip.callOwner("windowClosed");
        });
        auto button = [&](const char* name, double y) {
            auto b = std::make_shared<engine::Shape>();
            b->addRect({0, 0, 100, 60}, 0xFF336699);
            b->name = name;
            b->x = 100;
            b->y = y;
            c.addTimelineChild(b, 1, 12);
        };
        button("ok_btn", 100);
        button("close_btn", 300);
    }
};

// What the dialog's handlers count; the dialog holds it by pointer, so a handler running
// after the dialog is gone reads freed memory (the sanitizers report it; without them the
// count most likely moves).
struct Counts {
    int oks = 0, frames = 0, completions = 0, timers = 0, opened = 0, closed = 0;
};

class TestDialog : public Popup {
  public:
    TestDialog(const engine::ClipContent& c, Labels labels) : Popup(c, std::move(labels)) {
        ok_btn = find("ok_btn");
        close_btn = find("close_btn");
        gotoAndStop(1);
        park();
    }
    void _init(Services& s, Counts& counts) {
        counts_ = &counts;
        attach(s, {[this] { ++counts_->opened; }, [this] { ++counts_->closed; }});
        onTap(ok_btn, [this] { ++counts_->oks; });
        onTap(close_btn, [this] { close(); });
    }
    // A frame handler, a half-second tween of the ok button and a timer, all counted.
    void busyWork() {
        subscriptions().everyFrame(services().scheduler, [this] { ++counts_->frames; });
        auto tw = services().scheduler.tweens().tween(ok_btn, 0.5);
        tw->to(engine::Prop::X, 120);
        subscriptions().onComplete(tw, [this] { ++counts_->completions; });
        tw->play();
        subscriptions().after(services().scheduler.timers(), 0.5, [this] { ++counts_->timers; });
    }

    engine::DisplayPtr ok_btn, close_btn;

  private:
    Counts* counts_ = nullptr;
};

struct PopupTest : ::testing::Test {
    GameHarness h;
    DialogLayout layout;
    Counts counts;

    std::shared_ptr<TestDialog> make(Popup::Labels labels = {"openFrame", "shutFrame"}) {
        EXPECT_TRUE(h.waitLoaded());
        auto d = std::make_shared<TestDialog>(layout, std::move(labels));
        h.stage->addChild(d);
        d->_init(h.main().services(), counts);
        return d;
    }
    engine::Point centre(const engine::DisplayPtr& o) const {
        engine::Rect r = o->getBounds(nullptr);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

}  // namespace

TEST_F(PopupTest, OpeningAndClosingRunTheirLabelsAndTheCloseButtonClicks) {
    auto d = make();
    EXPECT_DOUBLE_EQ(d->x, Popup::PARK_X);
    d->open();
    EXPECT_TRUE(d->isOpen());
    EXPECT_TRUE(d->visible);
    EXPECT_DOUBLE_EQ(d->x, 0);
    EXPECT_EQ(d->currentLabel(), "openFrame");
    h.step(2);
    EXPECT_EQ(counts.opened, 0);
    h.step();
    EXPECT_EQ(d->currentFrame(), 5);
    EXPECT_EQ(counts.opened, 1);

    int clicks = h.soundsPlayed("ClickSound");
    h.tap(centre(d->close_btn));  // two frames: press, release
    EXPECT_EQ(h.soundsPlayed("ClickSound"), clicks + 1);
    EXPECT_EQ(d->currentLabel(), "shutFrame");
    EXPECT_TRUE(d->visible);  // the closing plays on screen
    EXPECT_EQ(counts.closed, 0);
    h.step(3);
    EXPECT_EQ(d->currentFrame(), 10);
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(d->isOpen());
    EXPECT_FALSE(d->visible);
    EXPECT_DOUBLE_EQ(d->x, Popup::PARK_X);
    EXPECT_EQ(counts.opened, 1);
}

TEST_F(PopupTest, WithoutLabelsTheDialogOpensInPlaceAndClosesAtOnce) {
    auto d = make({});
    d->open({100, 100});
    EXPECT_TRUE(d->visible);
    EXPECT_DOUBLE_EQ(d->x, 100);
    EXPECT_EQ(d->currentFrame(), 1);
    d->close();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(d->visible);
    EXPECT_DOUBLE_EQ(d->x, Popup::PARK_X);
}

TEST_F(PopupTest, TheTapGuardRefusesALongPressAndADragOnAButton) {
    auto d = make();
    d->open();
    h.step(3);
    // Each sample takes a frame (1/30 s); the release comes after the frames waited.
    struct Case {
        double dx;
        int waitFrames;
        bool acts;
    } cases[] = {{0, 0, true}, {0, 15, false}, {31, 0, false}, {29, 13, true}};
    for (const Case& c : cases) {
        int oks = counts.oks, clicks = h.soundsPlayed("ClickSound");
        engine::Point p = centre(d->ok_btn);
        h.press({p.x - 15, p.y});
        h.step(c.waitFrames);
        h.release({p.x - 15 + c.dx, p.y});
        EXPECT_EQ(counts.oks - oks, c.acts ? 1 : 0) << c.dx << " after " << c.waitFrames;
        EXPECT_EQ(h.soundsPlayed("ClickSound") - clicks, c.acts ? 1 : 0) << c.dx;
    }
}

TEST_F(PopupTest, ADialogDestroyedWhileOpenNeverRunsAHandlerAfterwards) {
    auto d = make();
    d->open();
    d->busyWork();
    h.step(2);
    int frames = counts.frames;
    EXPECT_GT(frames, 0);
    // The ok button outlives the dialog and goes back on the stage, still tweening.
    engine::DisplayPtr ok = d->ok_btn;
    d->removeFromParent();
    d.reset();
    h.stage->addChild(ok);
    h.tap(centre(ok));
    h.step(30);
    EXPECT_EQ(counts.oks, 0);
    EXPECT_EQ(counts.frames, frames);
    EXPECT_EQ(counts.completions, 0);
    EXPECT_EQ(counts.timers, 0);
    EXPECT_FALSE(ok->listeners.has(engine::EventType::Release));
}

TEST_F(PopupTest, ATableOpensItsDialogsByNameAndLetsGoOfThemAll) {
    auto first = make();
    auto second = make({});
    DialogTable table;
    int removed = 0;
    table.add("first_pop", first);
    table.add(
        "second_pop", second,
        [](Popup& p) {
            p.open({50, 60});
        },
        [&removed](Popup&) { ++removed; });
    table.add("missing_pop", nullptr);
    EXPECT_EQ(table.size(), 2u);

    EXPECT_FALSE(table.open("missing_pop"));
    EXPECT_FALSE(table.open("hensai_pop"));
    EXPECT_TRUE(table.open("second_pop"));
    EXPECT_DOUBLE_EQ(second->x, 50);
    EXPECT_TRUE(table.open("first_pop"));
    EXPECT_EQ(first->currentLabel(), "openFrame");
    h.step(3);

    table.removeAll();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_FALSE(table.open("first_pop"));
    // Both dialogs stay on the stage, but their buttons no longer act.
    h.tap(centre(first->ok_btn));
    EXPECT_EQ(counts.oks, 0);
    EXPECT_FALSE(first->ok_btn->listeners.has(engine::EventType::Release));
}
