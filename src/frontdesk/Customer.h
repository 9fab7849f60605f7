#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Tween.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "src/frontdesk/Routes.h"

struct Services;
class BitMapMasta;
class Customer;

// What a walking figure asks of the scene it walks in (the front desk implements it).
class CustomerHost {
  public:
    virtual ~CustomerHost() = default;
    // Whether the figure stands on the door sensor (Customer::hitsArea on doorHitArea).
    virtual bool isHitDoor(Customer& tg) = 0;
    // The route ended at the counter (a seeker) or at the exit.
    virtual void arriveFront(Customer& tg) = 0;
    virtual void arriveEXIT(Customer& tg) = 0;
    // The police figure (table number 0) reached the counter.
    virtual void arrivePOLICE() = 0;
    // A figure finished falling through the trap door.
    virtual void anyFallen() = 0;
};

// The pictures a figure of one skin walks (forward and back, two each), sits and falls in;
// null where the set has none.
struct CustomerLook {
    std::array<engine::PicturePtr, 2> forward, back;
    engine::PicturePtr sit, fall;
    std::vector<engine::PicturePtr> all() const {
        return {forward[0], forward[1], back[0], back[1], sit, fall};
    }
};
CustomerLook customerLook(BitMapMasta& bitmaps, int skinNo);

// A person on the shop floor: a seeker of the day's pool or the police figure. It walks its
// route leg by leg as linear tweens, shows two alternating walking pictures for its direction,
// sits, falls, shows an emotion icon and reports arriving at the counter or the exit.
//
// Made from the layout symbol "Customer" (a `_shadow` child):
//     library.createWith<Customer>("Customer", host, services)
class Customer : public engine::Clip, public RouteWalker {
  public:
    enum class Muki { Forward, Back, Seated, Falling };

    static constexpr double WALK_SPEED = 100;  // px/s
    static constexpr double KSK_SPEED = 200;   // px/s in fast mode
    static constexpr double DOOR_WAIT = 1.0;   // s before a leg that starts on the sensor
    static constexpr int PICTURE_SPAN = 12;    // frames between walking pictures (6 fast)

    Customer(const engine::ClipContent& content, CustomerHost& scene, Services& services);
    ~Customer() override;

    // The seeker: clears the dead mark, takes the skin of the table number and drops the
    // pictures made for the old one. 0 is the police officer.
    void setTableNo(int n);
    int getTableNo() const { return TableNo; }
    // A browser's leave time: the arrival time plus a stay of 45 to 60 minutes (drawn), or the
    // given stay. Past 24:00 it becomes 24:00.
    void birthTime(int hour, int minute);
    void birthTime(int hour, int minute, int stayMinutes);

    // Adds a waypoint to the route: walks to it at once when no leg plays, else after the rest.
    void setYoyaku(const Waypoint& w);
    // Shows the figure and books the legs in order.
    void walkRoute(const std::vector<Waypoint>& legs) override;
    void yoyakuCancel() { mokutekichiYoyakuArray.clear(); }

    void _pause();
    void _start();
    // Ends the current leg where it stands, without an arrival; it cannot be resumed.
    void _stop();
    // A leg (or its door wait) plays.
    bool isMoving() const { return walkTw && walkTw->isPlaying(); }

    bool KSK_MODE() const { return _KSK_MODE; }
    // Re-times a running (or paused) leg from where the figure stands at the new speed.
    void KSK_MODE(bool on);

    // 1 to 3 show the icons Emo_1 to Emo_3 above the head; anything else shows none.
    void emotion(int n);
    int emotion() const { return emotionNo; }

    // The trap door: shows the falling picture, then drops the figure by its height in 0.2 s,
    // hides it, reports anyFallen and marks it dead.
    void fallStandBy();
    void fall_start();

    void _dead();
    bool isDead() const { return _deadFlg; }
    // Teardown: no leg, fall or per-frame step any more; route and target dropped.
    void _remove();

    // The figure's height and its bounds on the stage, from its pictures and shadow only (an
    // emotion icon above the head does not count).
    double figureHeight();
    engine::Rect bodyBounds();
    // Whether the body's bounding box overlaps that of the area.
    bool hitsArea(const engine::DisplayObject& area);

    // One walking-picture step (run every frame unless paused).
    void pictureStep();

    CustomerHost* parentMC;
    Services& services;

    int TableNo = 1;
    int mySkinNo = 1;
    Waypoint mokutekichiMC;
    std::vector<Waypoint> mokutekichiYoyakuArray;
    std::shared_ptr<engine::PropertyTween> walkTw;
    std::shared_ptr<engine::PropertyTween> fallTw;
    Muki muki = Muki::Forward;
    int loop_cnt = 0;
    bool _KSK_MODE = false;
    bool _pauseFlg = false;
    bool _deadFlg = false;
    engine::ClipPtr emotionMC;
    int emotionNo = 0;
    bool toFrontFlg = false;
    int returnHour = 0;
    int returnMinute = 0;

    // The pictures of the skin (made on first need); null until then.
    struct Pictures {
        std::array<engine::BitmapPtr, 2> forward, back;
        engine::BitmapPtr sit, fall;
    };
    const Pictures& pictures();

  private:
    double speed() const { return _KSK_MODE ? KSK_SPEED : WALK_SPEED; }
    int pictureSpan() const { return _KSK_MODE ? PICTURE_SPAN / 2 : PICTURE_SPAN; }
    engine::Point targetPoint(const Waypoint& w);
    void startLeg(const Waypoint& w);
    void makeLeg(engine::Point to, double wait);
    void legEnded();
    void arrive();
    void face(engine::Point to);
    void setMuki(Muki m);
    void dropLeg(std::shared_ptr<engine::PropertyTween>& tw);
    void dropPictures();
    engine::BitmapPtr placePicture(const engine::PicturePtr& p);

    engine::DisplayPtr shadow_;
    Pictures pictures_;
    bool picturesMade_ = false;
    engine::Point legTarget_;
    engine::FrameHandlerId stepHandler_ = 0;
};
