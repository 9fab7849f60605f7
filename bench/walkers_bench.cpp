/*
 * Measures what the front desk's walkers cost by timing the same game at different scopes: a whole
 * frame with nine figures, a whole frame without them, the walkers' steps alone, and a crowded
 * desk with and without drawing. BenchFloor is the figures' host: a figure reports its arrival and
 * is at once sent to its next goal, while unseat gets the seated ones up, so the load does not die
 * down. Setup can fail, so each benchmark checks its started or ready flag before it touches the
 * scene.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BusyFrontDesk.h"
#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingHttpClient.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/Routes.h"
#include "src/shell/GameApp.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

namespace {

// The game on the headless platform, as the play tests run it.
struct HeadlessGame {
    HeadlessGame() {
        std::string err;
        engine::installFontTextMetrics(&err);
        auto c = std::make_unique<engine::ManualClock>();
        // The platform takes ownership of the clock; this plain pointer is kept so that frame can
        // move the time by hand, and it holds as long as the platform keeps that clock.
        clock = c.get();
        platform.clock = std::move(c);
        platform.headless = true;
        // A fixed seed gives each run the same random sequence, so timings can be compared.
        platform.random.seed(5);
        platform.store = std::make_unique<engine::MemoryStore>();
        platform.http = std::make_unique<engine::RecordingHttpClient>(platform.mainThread);
        platform.audio = std::make_unique<engine::HeadlessAudio>(&platform.mainThread);
        platform.browser = std::make_unique<engine::RecordingBrowserOpener>();
        stage = std::make_shared<engine::Stage>();
        app = std::make_unique<GameApp>(*stage, platform);
        started = app->start();
    }
    void frame() {
        // Time moves before the frame runs, by 33,333 microseconds, about a thirtieth of a second,
        // however long the frame really takes.
        clock->advanceMicros(33333);
        app->frame();
    }
    // Members are destroyed from the last to the first, so the app goes before the stage and the
    // platform it was built on. Keep this order.
    engine::Platform platform;
    engine::ManualClock* clock = nullptr;
    engine::StagePtr stage;
    std::unique_ptr<GameApp> app;
    bool started = false;
};

// A shop floor with the front desk's waypoints, the door and its sensor. Figures walk on for
// ever: door -> counter -> a seat -> the exit -> the door again.
class BenchFloor : public CustomerHost {
  public:
    explicit BenchFloor(HeadlessGame& g) : game(g), floor(std::make_shared<engine::Container>()) {
        auto add = [&](const std::string& name, double x, double y) {
            auto w = std::make_shared<engine::DisplayObject>();
            w->name = name;
            w->x = x;
            w->y = y;
            // Waypoints serve only by name and position, so they stay hidden.
            w->visible = false;
            floor->addChild(w);
        };
        add("floor_0", 100, 452);
        add("floor_1", 206, 548);
        add("floor_2", 196, 616);
        add("front_pt", 200, 806);
        // Seats 1 to 6 run down the left side and 7 to 12 along the top, each with an _inter point
        // beside it. Seat 3 is at y = 496 + 2 * 72 = 640 with its _inter point at y = 692; seat 9
        // is at x = 250 + 2 * 68 = 386.
        for (int n = 1; n <= 6; ++n) {
            add("chair_" + std::to_string(n), 52, 496 + (n - 1) * 72);
            add("chair_" + std::to_string(n) + "_inter", 126, 548 + (n - 1) * 72);
        }
        for (int n = 7; n <= 12; ++n) {
            add("chair_" + std::to_string(n), 250 + (n - 7) * 68, 456);
            add("chair_" + std::to_string(n) + "_inter", 250 + (n - 7) * 68, 546);
        }
        for (int n = 1; n <= 12; ++n) {
            auto chair = std::make_shared<engine::Container>();
            // Each chair sits 32 below its seat's waypoint, 672 against 640 for seat 3. Only y is
            // set, as these objects are here for the depth order.
            chair->y = n <= 6 ? 528 + (n - 1) * 72 : 488;
            floor->addChild(chair);
            chairs.push_back(chair);
        }
        auto s = std::make_shared<engine::Shape>();
        s->addRect({0, 0, 132, 36}, 0x40FF0000);
        s->x = 34;
        s->y = 376;
        // Drawn fully transparent, the shape still has an area to test figures against: x 34 to
        // 166 and y 376 to 412, centred on the door's x of 100.
        s->alpha = 0;
        floor->addChild(s);
        sensor = s;
        door = game.app->library().createAs<AutoDoor>("AutoDoor");
        if (door) {
            door->x = 100;
            door->y = 430;
            floor->addChild(door);
        }
        // Made after the waypoints are on the floor, so that every name is there to be found.
        routes = std::make_unique<Routes>(*floor);
        game.stage->addChild(floor);
    }
    ~BenchFloor() override {
        // Figures were given this floor as their host, so they are removed while it still exists.
        // The game must outlive the floor, which is why the benchmarks declare it first.
        for (auto& c : figures) c->_remove();
        floor->removeFromParent();
    }

    void addFigure(int i) {
        // Puts figure i at the door with table number i + 1 and starts its first walk: odd figures
        // go to the counter, even ones straight to a seat. Figure 4 starts at x = 112 and heads
        // for seat(4), which is chair_8.
        auto c = game.app->library().createWith<Customer>("Customer", *this,
                                                          game.app->main().services());
        c->setTableNo(1 + i);
        addBelowDoor(*floor, c, door.get());
        Waypoint start = routes->waypoint("floor_0");
        c->x = start->x + i * 3;  // not all on one spot
        c->y = start->y;
        // Later walks start from this waypoint, in send and in unseat, so it has to be set before
        // the first one.
        c->mokutekichiMC = start;
        figures.push_back(c);
        routes->gotoMove(*c, start, routes->waypoint(i % 2 ? "front_pt" : seat(i)));
    }
    // The front desk's per-frame work for the figures: door sensor, then depth order.
    void loop() {
        if (door) door->_sensor(anyoneOnSensor(figures, *sensor), &game.app->main());
        layerCheck(*floor, figures, chairs, nullptr, door);
    }

    bool isHitDoor(Customer& tg) override { return tg.hitsArea(*sensor); }
    // From the counter a figure goes to the seat its table number picks. Sitting down has no
    // callback here; unseat takes over from there.
    void arriveFront(Customer& tg) override { send(tg, seat(tg.getTableNo())); }
    void arriveEXIT(Customer& tg) override { send(tg, "front_pt"); }
    void arrivePOLICE() override {}
    void anyFallen() override {}

    HeadlessGame& game;
    std::shared_ptr<engine::Container> floor;
    std::unique_ptr<Routes> routes;
    std::shared_ptr<AutoDoor> door;
    engine::DisplayPtr sensor;
    std::vector<engine::DisplayPtr> chairs;
    std::vector<std::shared_ptr<Customer>> figures;
    // Counts the walks begun by send, so arrivals at the counter and the exit but not at a seat.
    // It is a running total and grows with the number of iterations.
    int arrivals = 0;

  private:
    static std::string seat(int i) {
        static const int seats[] = {1, 2, 3, 4, 8, 9, 10};
        // The index wraps after seven, so chairs are shared: tables 1 and 8 both get chair_2. The
        // index must not be negative.
        return "chair_" + std::to_string(seats[i % 7]);
    }
    void send(Customer& tg, const std::string& goal) {
        ++arrivals;
        routes->gotoMove(tg, tg.mokutekichiMC, routes->waypoint(goal));
    }
};

// Seated figures are sent on to the exit after a while, so all nine keep moving.
void unseat(BenchFloor& f, int frame) {
    // Each figure has its turn once in 60 frames, seven frames before the one ahead of it in the
    // list: figure 0 at frame 60, figure 1 at 53. This spreads out the departures, and a seated
    // figure waits at most 60 frames.
    for (size_t i = 0; i < f.figures.size(); ++i) {
        Customer& c = *f.figures[i];
        if (c.muki == Customer::Muki::Seated && (frame + static_cast<int>(i) * 7) % 60 == 0)
            f.routes->gotoMove(c, c.mokutekichiMC, f.routes->waypoint("floor_0"));
    }
}

// One logic frame of the whole game with nine figures walking, the door and the depth order.
void BM_NineWalkersDoorAndDepthPerFrame(benchmark::State& state) {
    HeadlessGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    BenchFloor f(game);
    for (int i = 0; i < 9; ++i) f.addFigure(i);
    // The handler refers to the local floor, so it is removed by its id below, before the floor is
    // destroyed.
    auto id = game.app->scheduler().addFrameHandler([&] { f.loop(); });
    int frame = 0;
    for (int i = 0; i < 120; ++i) game.frame();  // past the loading gate
    for (auto _ : state) {
        unseat(f, ++frame);
        game.frame();
    }
    game.app->scheduler().removeFrameHandler(id);
    state.counters["arrivals"] = f.arrivals;
}
BENCHMARK(BM_NineWalkersDoorAndDepthPerFrame)->Unit(benchmark::kMicrosecond);

// The same frame without the floor, for the figures' share.
void BM_GameFrameWithoutWalkers(benchmark::State& state) {
    HeadlessGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    // The same 120 frames of warm-up as in the benchmark with walkers, so the two times can be set
    // against each other.
    for (int i = 0; i < 120; ++i) game.frame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_GameFrameWithoutWalkers)->Unit(benchmark::kMicrosecond);

// The walkers' own work alone: the figures' per-frame steps and legs, the door sensor and the
// depth order, on a scheduler with nothing else.
void BM_WalkerLogicOnly(benchmark::State& state) {
    HeadlessGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    BenchFloor f(game);
    for (int i = 0; i < 9; ++i) f.addFigure(i);
    engine::Scheduler& s = game.app->scheduler();
    int frame = 0;
    // No game frame runs here, so the loop itself does what the figures need from one: floor work,
    // picture steps for those not paused, the door's timeline, and the tweens moved on by a fixed
    // thirtieth.
    for (auto _ : state) {
        unseat(f, ++frame);
        f.loop();
        for (auto& c : f.figures)
            if (!c->_pauseFlg) c->pictureStep();
        if (f.door) f.door->advanceTimeline();
        s.tweens().update(1.0 / 30);
    }
    state.counters["arrivals"] = f.arrivals;
}
BENCHMARK(BM_WalkerLogicOnly)->Unit(benchmark::kMicrosecond);

// One logic frame of the whole game at the busiest front desk.
void BM_FrontDeskBusiestFrameLogic(benchmark::State& state) {
    BusyFrontDesk d;
    if (!d.ready) {
        state.SkipWithError("the front desk did not fill up");
        return;
    }
    for (auto _ : state) d.frame();
    d.report(state);
}
BENCHMARK(BM_FrontDeskBusiestFrameLogic)->Unit(benchmark::kMicrosecond);

// The same with the software renderer drawing every frame (the headless screenshot path).
void BM_FrontDeskBusiestFrameWithSoftwareRender(benchmark::State& state) {
    BusyFrontDesk d;
    if (!d.ready) {
        state.SkipWithError("the front desk did not fill up");
        return;
    }
    // Built outside the loop, so its own set-up is not timed.
    engine::OffscreenRenderer r(640, 960);
    for (auto _ : state) {
        d.frame();
        r.render(*d.h.stage);
    }
    d.report(state);
    reportDraw(state, r.renderer());
}
BENCHMARK(BM_FrontDeskBusiestFrameWithSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace
