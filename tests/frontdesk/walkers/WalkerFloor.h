#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/Routes.h"
#include "support/GameHarness.h"

// The small shop floor of tests/fixtures/walkers/floor.json (the front desk's waypoint names
// and positions, a door and its sensor) with a stand-in scene that records what the figures
// report. With runLoop, it also runs the front desk's per-frame door sensor and depth order.
class WalkerFloor : public CustomerHost {
  public:
    explicit WalkerFloor(GameHarness& harness) : h(harness) {
        lib.bind<AutoDoor>("FloorDoor");
        lib.loadFile(VELMORA_FIXTURE_DIR "/walkers/floor.json");
        floor = lib.create("WalkerFloor");
        h.stage->addChild(floor);
        routes = std::make_unique<Routes>(*floor);
        door = floor->findAs<AutoDoor>("_autoDoor");
        sensor = floor->find("doorHitArea");
    }
    ~WalkerFloor() override {
        if (loop_) h.main().scheduler().removeFrameHandler(loop_);
        for (auto& c : figures) c->_remove();
        floor->removeFromParent();
    }

    std::shared_ptr<Customer> make(int tableNo = 3) {
        auto c = h.main().library().createWith<Customer>("Customer", *this, h.main().services());
        c->setTableNo(tableNo);
        floor->addChild(c);
        figures.push_back(c);
        return c;
    }
    Waypoint wp(const std::string& name) const { return routes->waypoint(name); }
    // Stands the figure on a waypoint, as the scene places a new arrival.
    void place(Customer& c, const std::string& name) {
        Waypoint w = wp(name);
        c.x = w->x;
        c.y = w->y;
        c.mokutekichiMC = w;
    }
    void go(Customer& c, const std::string& goal) {
        routes->gotoMove(c, c.mokutekichiMC, wp(goal));
    }
    // The door sensor and the depth order every frame, as the front desk runs them.
    void runLoop() {
        loop_ = h.main().scheduler().addFrameHandler([this] {
            door->_sensor(anyoneOnSensor(figures, *sensor), &h.main());
            layerCheck(*floor, figures, {}, nullptr, door);
        });
    }
    // Steps until cond holds; the frames it took, or -1 after max frames.
    int framesUntil(const std::function<bool()>& cond, int max = 2000) {
        for (int n = 0; n <= max; ++n) {
            if (cond()) return n;
            h.step();
        }
        return -1;
    }
    int frames(double seconds) const {
        return static_cast<int>(seconds * h.stage->frameRate + 0.5);
    }

    bool isHitDoor(Customer& tg) override { return tg.hitsArea(*sensor); }
    void arriveFront(Customer& tg) override { arrivals.push_back("front:" + num(tg)); }
    void arriveEXIT(Customer& tg) override { arrivals.push_back("exit:" + num(tg)); }
    void arrivePOLICE() override { arrivals.push_back("police"); }
    void anyFallen() override { ++fallen; }

    GameHarness& h;
    engine::SymbolLibrary lib;
    engine::ClipPtr floor;
    std::unique_ptr<Routes> routes;
    std::shared_ptr<AutoDoor> door;
    engine::DisplayPtr sensor;
    std::vector<std::shared_ptr<Customer>> figures;
    std::vector<std::string> arrivals;
    int fallen = 0;

  private:
    static std::string num(const Customer& c) { return std::to_string(c.getTableNo()); }
    engine::FrameHandlerId loop_ = 0;
};
