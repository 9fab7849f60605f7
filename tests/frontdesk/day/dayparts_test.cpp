/*
 * Records which hooks the front desk scene calls on its day parts, in what order, and how the
 * scene stood at each call. Recorder parts write into one log shared through the fixture, and the
 * tests compare the entries of a frame or look up the latest of a kind. SetUp makes the scene and
 * stops short of _start, so parts can join first and hear the day begin. A test then steps frames,
 * pauses, ends or tears down the scene and reads the log again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/DayPart.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

// What a part saw of the scene when one of its hooks ran.
struct Heard {
    // The values are copied when the hook runs, because the scene has moved on by the time a test
    // looks at them.
    std::string part, hook;
    long frame;
    int secCnt, frCnt;
    bool started, paused;
    std::string headerClock;
};

// A day part that writes every hook into a log shared with other parts, with the scene's
// state at that moment; it can hold the day and run an extra action from a hook.
class Recorder : public DayPart {
  public:
    // The log and the harness are held by reference, so both must outlive the last hook the part
    // hears.
    Recorder(std::string name, std::vector<Heard>& log, GameHarness& h)
        : name_(std::move(name)), log_(log), h_(h) {}

    void wired(FrontScene& scene) override {
        // Must be set before the first note, which reads the scene through it; wired therefore has
        // to come before the other hooks.
        scene_ = &scene;
        note("wired");
    }
    void dayStarted() override { note("dayStarted"); }
    void floorFrame() override { note("floorFrame"); }
    // Left out of the log because it is a question the scene asks, not an event; logging it would
    // upset the exact lists the tests compare.
    bool holdsDay() const override { return holding; }
    void beforeClock() override { note("beforeClock"); }
    void activeFrame() override {
        // Written before the extra action, so whatever the action causes stands after this entry
        // in the log.
        note("activeFrame");
        if (onActive) onActive();
    }
    void paused() override { note("paused"); }
    void resumed() override { note("resumed"); }
    void dayEnded() override {
        note("dayEnded");
        if (onDayEnd) onDayEnd();
    }
    // The note still reads the clock, the arrivals and the header, so the scene has to call this
    // while those can be read, even when it is being destroyed.
    void removed() override { note("removed"); }

    bool holding = false;
    std::function<void()> onActive, onDayEnd;

  private:
    // While the header or its clock field is null, the clock is logged as an empty text.
    void note(const std::string& hook) {
        FrontScene& s = *scene_;
        log_.push_back({name_, hook, static_cast<long>(h_.main().scheduler().frameCount()),
                        s.secCnt, s.arrivals().frCnt, s.isStart(), s.isPause(),
                        s._header && s._header->timer_txt ? s._header->timer_txt->text : ""});
    }

    std::string name_;
    std::vector<Heard>& log_;
    GameHarness& h_;
    FrontScene* scene_ = nullptr;
};

GameHarness::Setup finishedTutorial() {
    GameHarness::Setup s;
    s.record["tutorialEndFlg"] = engine::Value(1);
    return s;
}

// A front desk made as the game makes one, with recorders joined between _init and _start.
class DayPartHooks : public ::testing::Test {
  protected:
    DayPartHooks() : h(finishedTutorial()) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        game->state.orderList = {{3, 4}, {7, 2}};
        f = h.main().library().createAs<FrontScene>("FrontScene");
        ASSERT_TRUE(f);
        // The scene is only initialised here; each test calls _start itself once its parts have
        // joined.
        f->_init(game->state, h.main().services(), {});
        game->addChild(f);
    }

    // Members are destroyed in reverse order, so the log goes before the scene pointer. Removing
    // the scene here lets its parts write their last entry while the log still exists. A test that
    // has reset the pointer has nothing left to remove.
    void TearDown() override {
        if (f) f->_remove();
    }

    std::shared_ptr<Recorder> join(const std::string& name) {
        auto r = std::make_shared<Recorder>(name, log, h);
        // The scene calls wired from inside this call, so the log grows at once, without a step.
        f->addPart(r);
        return r;
    }

    // The hooks heard in one frame, as "part.hook".
    std::vector<std::string> heardIn(long frame) const {
        std::vector<std::string> out;
        for (const Heard& e : log)
            if (e.frame == frame) out.push_back(e.part + "." + e.hook);
        return out;
    }
    // The pointer leads into the log's vector and may dangle once another hook is written, so it
    // has to be read before the next step or scene call. It is null when the hook was never heard.
    const Heard* last(const std::string& part, const std::string& hook) const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->part == part && it->hook == hook) return &*it;
        return nullptr;
    }
    long frameNow() { return static_cast<long>(h.main().scheduler().frameCount()); }

    GameHarness h;
    GameScene* game = nullptr;
    std::shared_ptr<FrontScene> f;
    std::vector<Heard> log;
};

TEST_F(DayPartHooks, EachHookComesAtItsPlaceAmongTheScenesOwnSteps) {
    auto a = join("a");
    auto b = join("b");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hook, "wired");
    EXPECT_FALSE(log[0].started) << "wired before the day starts";

    f->_start(engine::Value());
    const Heard* start = last("a", "dayStarted");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->started) << "the day runs when the parts start theirs";
    EXPECT_EQ(start->secCnt, 1) << "after the scene's reset and its first clock step";
    EXPECT_TRUE(f->_efMC->visible) << "the start banner was started before";
    EXPECT_FALSE(f->arrivals().encountTable.empty()) << "the arrivals start first";
    ASSERT_NE(last("b", "dayStarted"), nullptr);

    h.step();
    const long n = frameNow();
    // A hook goes to every part before the next hook begins, and the parts are walked in the order
    // they joined.
    EXPECT_EQ(heardIn(n),
              (std::vector<std::string>{"a.floorFrame", "b.floorFrame", "a.beforeClock",
                                        "b.beforeClock", "a.activeFrame", "b.activeFrame"}));
    const Heard* before = last("a", "beforeClock");
    const Heard* after = last("a", "activeFrame");
    EXPECT_EQ(before->secCnt, 1) << "the clock has not moved yet";
    EXPECT_EQ(before->frCnt, 0) << "nor the arrivals' count";
    // The scene's clock and the arrivals move between beforeClock and activeFrame: the step count
    // goes from 1 to 2 and the arrivals' count from 0 to 1 within one frame.
    EXPECT_EQ(after->secCnt, 2);
    EXPECT_EQ(after->frCnt, 1) << "the arrivals ran before the parts that joined later";
    EXPECT_EQ(after->headerClock, f->TIMESTR) << "the header clock is drawn before";

    f->_pause();
    EXPECT_TRUE(last("a", "paused")->paused);
    h.step(3);
    EXPECT_EQ(heardIn(frameNow()), (std::vector<std::string>{"a.floorFrame", "b.floorFrame"}))
        << "a paused day runs the floor only";
    f->_moveStart();
    EXPECT_FALSE(last("b", "resumed")->paused);

    b->holding = true;
    h.step(2);
    EXPECT_EQ(heardIn(frameNow()), (std::vector<std::string>{"a.floorFrame", "b.floorFrame"}))
        << "a part holding the day holds it for all";
    // Still the value of the single active frame, so neither the pause nor the hold moved the
    // clock.
    EXPECT_EQ(f->secCnt, 2);
    b->holding = false;

    // The day's end, before the result is made: a coin still owed reaches the money.
    a->onDayEnd = [&] { f->coin_val += 500; };
    // With nobody due and the clock at 23:59 the next minute tick ends the day, and a minute is
    // eleven active frames, well within the wait of 30.
    f->arrivals().encountTable.clear();
    f->HOUR = 23;
    f->MINUTE = 59;
    const double money = game->state.money();
    ASSERT_TRUE(h.waitFor([&] { return !f->isStart(); }, 30));
    const Heard* end = last("a", "dayEnded");
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->started);
    EXPECT_EQ(end->headerClock, "24:00") << "after the header's last redraw";
    // The hook raised only coin_val, so the 500 reached the money after the hook returned.
    EXPECT_EQ(game->state.money(), money + 500);
    auto dayEnds = [&] {
        return std::count_if(log.begin(), log.end(),
                             [](const Heard& e) { return e.hook == "dayEnded"; });
    };
    EXPECT_EQ(dayEnds(), 2) << "once for each part";
    // Otherwise the second _end would add another 500.
    a->onDayEnd = nullptr;
    f->_end();  // as a raid's dialog calls it again
    EXPECT_EQ(dayEnds(), 4) << "each part puts its things back at every call";
}

TEST_F(DayPartHooks, NoHookAfterTheSceneIsTornDownOrDestroyed) {
    auto a = join("a");
    f->_start(engine::Value());
    h.step(2);
    f->_remove();
    ASSERT_EQ(log.back().hook, "removed");
    const size_t heard = log.size();
    f->_pause();
    f->_moveStart();
    f->_end();
    h.step(5);
    // A part offered after the teardown is not even wired, which the unchanged log size shows.
    join("late");
    EXPECT_EQ(log.size(), heard) << "nothing after _remove, and nobody joins any more";

    // Destroyed without _remove: the part hears removed() and nothing after.
    f->removeFromParent();
    f.reset();
    log.clear();
    f = h.main().library().createAs<FrontScene>("FrontScene");
    f->_init(game->state, h.main().services(), {});
    game->addChild(f);
    // The returned pointer is dropped, so the scene's own hold keeps the part alive until it hears
    // removed.
    join("b");
    f->_start(engine::Value());
    h.step();
    f->removeFromParent();
    // The parent held the scene too; it is destroyed once both that hold and this pointer are
    // gone.
    f.reset();
    ASSERT_EQ(log.back().hook, "removed");
    const size_t atDestroy = log.size();
    h.step(5);
    EXPECT_EQ(log.size(), atDestroy);
}

TEST_F(DayPartHooks, PartsAddedOrRemovedDuringAHookChangeTheListAfterIt) {
    auto a = join("a");
    auto b = join("b");
    std::shared_ptr<Recorder> c;
    f->_start(engine::Value());
    // The action refers to the test's local variables, so it must not run once the test body is
    // over. Only activeFrame calls it, and the teardown brings no frame.
    a->onActive = [&] {
        if (c) return;  // once
        f->removePart(*b);
        c = std::make_shared<Recorder>("c", log, h);
        f->addPart(c);
    };
    h.step();
    const long n = frameNow();
    EXPECT_EQ(heardIn(n),
              (std::vector<std::string>{"a.floorFrame", "b.floorFrame", "a.beforeClock",
                                        "b.beforeClock", "a.activeFrame", "b.removed", "c.wired"}))
        << "the removed part hears nothing more in the same walk; the new one joins after it";
    h.step();
    // The new part takes its place at the next frame, from that frame's first hook on.
    EXPECT_EQ(heardIn(n + 1),
              (std::vector<std::string>{"a.floorFrame", "c.floorFrame", "a.beforeClock",
                                        "c.beforeClock", "a.activeFrame", "c.activeFrame"}));
    EXPECT_EQ(last("c", "dayStarted"), nullptr) << "a part joining a started day misses its start";
}

}  // namespace
