/*
 * Moves a figure over the shop floor leg by leg and switches its pictures to match. setYoyaku
 * starts a leg or queues it; when its tween completes, legEnded takes the next waypoint or, with
 * nothing queued, calls arrive, which reports to the host or changes the figure's pose. A separate
 * frame handler alternates the walking pictures. Tweens and handler call back through a raw this
 * pointer, so _remove has to end them before the figure goes.
 */
#include "src/frontdesk/Customer.h"

#include <cmath>
#include <string>

#include "engine/anim/Scheduler.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/common/MyUtil.h"
#include "src/services/BitMapMasta.h"
#include "src/services/Services.h"
#include "src/services/Tables.h"

Customer::Customer(const engine::ClipContent& content, CustomerHost& scene, Services& s)
    : Clip(content), parentMC(&scene), services(s) {
    shadow_ = find("_shadow");
    setTouchable(false);
    // Only _pauseFlg is checked, so the walking pictures also alternate while an unpaused figure
    // stands facing forward or back.
    stepHandler_ = services.scheduler.addFrameHandler([this] {
        if (!_pauseFlg) pictureStep();
    });
}

Customer::~Customer() {
    _remove();
}

void Customer::setTableNo(int n) {
    TableNo = n;
    _deadFlg = false;
    mySkinNo = services.tables.getSkinNo(n);
    // The new skin's pictures are not made here but by the next call of pictures().
    dropPictures();
}

void Customer::birthTime(int hour, int minute) {
    birthTime(hour, minute, MyUtil::xGetRandom(services.random, 45, 60));
}

void Customer::birthTime(int hour, int minute, int stayMinutes) {
    // Minutes past the hour carry over: 10:40 plus a stay of 50 gives m = 90, so the figure leaves
    // at 11:30.
    int m = minute + stayMinutes;
    returnHour = hour + m / 60;
    returnMinute = m % 60;
    if (returnHour > 24) {
        returnHour = 24;
        returnMinute = 0;
    }
}

// ---- pictures -------------------------------------------------------------------------------

engine::BitmapPtr Customer::placePicture(const engine::PicturePtr& p) {
    auto b = std::make_shared<engine::Bitmap>(p);
    b->setTouchable(false);
    b->visible = false;
    if (p) {
        // Bottom centre on the figure's origin.
        b->x = -p->width / 2;
        b->y = -p->height;
    }
    int at = shadow_ ? getChildIndex(shadow_.get()) + 1 : 0;
    addChildAt(b, at);
    return b;
}

CustomerLook customerLook(BitMapMasta& bm, int skinNo) {
    auto at = [](const BitMapMasta::PictureListPtr& list, size_t i) -> engine::PicturePtr {
        return list && i < list->size() ? (*list)[i] : nullptr;
    };
    CustomerLook look;
    auto fw = bm.getBmp_FOWARD(skinNo);
    auto bk = bm.getBmp_BACK(skinNo);
    for (size_t i = 0; i < 2; ++i) {
        // The walking pictures are entries 1 and 2 of each list; entry 0 is not taken. A missing
        // or short list gives null.
        look.forward[i] = at(fw, i + 1);
        look.back[i] = at(bk, i + 1);
    }
    look.sit = bm.getSitImg(skinNo);
    look.fall = bm.getFallImg(skinNo);
    return look;
}

const Customer::Pictures& Customer::pictures() {
    if (picturesMade_) return pictures_;
    // Set even if the skin turns out to have no pictures, so the lookup runs once per skin change
    // and not on every frame.
    picturesMade_ = true;
    CustomerLook look = customerLook(services.bitmaps, mySkinNo);
    for (size_t i = 0; i < 2; ++i) {
        pictures_.forward[i] = placePicture(look.forward[i]);
        pictures_.back[i] = placePicture(look.back[i]);
    }
    pictures_.sit = placePicture(look.sit);
    pictures_.fall = placePicture(look.fall);
    return pictures_;
}

void Customer::dropPictures() {
    if (!picturesMade_) return;
    for (auto* b : {&pictures_.forward[0], &pictures_.forward[1], &pictures_.back[0],
                    &pictures_.back[1], &pictures_.sit, &pictures_.fall}) {
        if (*b) removeChild(b->get());
        b->reset();
    }
    picturesMade_ = false;
}

// The tallest of the six pictures, shown or not, so the height stays the same while the figure
// changes its pose.
double Customer::figureHeight() {
    const Pictures& p = pictures();
    double h = 0;
    // placePicture returns a bitmap even for a null picture, so the bitmap's own picture has to be
    // checked too.
    for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1], p.sit, p.fall})
        if (b && b->picture) h = std::max(h, b->picture->height);
    return h;
}

engine::Rect Customer::bodyBounds() {
    const Pictures& p = pictures();
    engine::Rect r;
    for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1], p.sit, p.fall})
        if (b) r = r.united(b->getBounds(nullptr));
    if (shadow_) r = r.united(shadow_->getBounds(nullptr));
    return r;
}

bool Customer::hitsArea(const engine::DisplayObject& area) {
    return bodyBounds().intersects(area.getBounds(nullptr));
}

void Customer::pictureStep() {
    const Pictures& p = pictures();
    auto show = [](const engine::BitmapPtr& b, bool on) {
        if (b) b->visible = on;
    };
    if (muki == Muki::Forward || muki == Muki::Back) {
        show(p.fall, false);
        show(p.sit, false);
        if (shadow_) shadow_->visible = true;
        if (loop_cnt == 0) {
            const auto& pair = muki == Muki::Forward ? p.forward : p.back;
            // With neither picture visible this is true, so a fresh start shows pair[0]; after
            // that the two take turns.
            bool first = !(pair[0] && pair[0]->visible);
            show(pair[0], first);
            show(pair[1], !first);
        }
        // The count runs from 0 to 11, or to 5 in fast mode. The test is >= because the span can
        // shrink midway: a count of 9 becomes 10, which is past 6, and starts over.
        if (++loop_cnt >= pictureSpan()) loop_cnt = 0;
    } else {
        for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1]}) show(b, false);
    }
}

void Customer::setMuki(Muki m) {
    // Also when it already faces that way: each leg starts on a fresh picture.
    muki = m;
    if (m != Muki::Forward && m != Muki::Back) return;
    const auto& other = m == Muki::Forward ? pictures().back : pictures().forward;
    for (const auto& b : other)
        if (b) b->visible = false;
    // Zero makes the pictureStep call below change the picture now instead of when the running
    // span is over.
    loop_cnt = 0;
    pictureStep();
}

void Customer::face(engine::Point to) {
    // y grows downwards, so a target higher up shows the figure's back. Going from (100, 200) to
    // (60, 150) gives Back and left, hence scaleX 1; an equal y counts as Forward.
    setMuki(y > to.y ? Muki::Back : Muki::Forward);
    const bool left = x > to.x;
    // Forward pictures face right, back pictures face left.
    if (muki == Muki::Back)
        scaleX = left ? 1 : -1;
    else
        scaleX = left ? -1 : 1;
}

// ---- walking --------------------------------------------------------------------------------

engine::Point Customer::targetPoint(const Waypoint& w) {
    engine::Point p{w->x, w->y};
    // A waypoint under another parent is converted by way of the stage, because the tween moves x
    // and y in the figure's own parent space.
    if (w->parent() && parent() && w->parent() != parent())
        p = parent()->globalToLocal(w->parent()->localToGlobal(p));
    // Seated, the figure's feet come down in front of the seat.
    if (Routes::isChair(w.get())) p.y += figureHeight() / 2;
    return p;
}

void Customer::dropLeg(std::shared_ptr<engine::PropertyTween>& tw) {
    if (!tw) return;
    tw->stop();
    // Clearing the handler as well keeps a tween that is still held elsewhere from calling back
    // into the figure.
    tw->clearOnComplete();
    tw.reset();
}

void Customer::makeLeg(engine::Point to, double wait) {
    dropLeg(walkTw);
    // Distance over speed keeps the pace even: a leg of 300 across and 400 down is 500 px, so 5 s,
    // or 2.5 s in fast mode.
    const double seconds = std::hypot(to.x - x, to.y - y) / speed();
    walkTw = services.scheduler.tweens().tween(self(), seconds);
    walkTw->to(engine::Prop::X, to.x).to(engine::Prop::Y, to.y).delay(wait);
    walkTw->onComplete([this] { legEnded(); });
}

void Customer::walkRoute(const std::vector<Waypoint>& legs) {
    visible = true;
    for (const Waypoint& w : legs) setYoyaku(w);
}

void Customer::setYoyaku(const Waypoint& w) {
    _pauseFlg = false;
    if (!w) return;
    // In walkRoute the first waypoint starts a leg and the later ones queue behind it. A paused
    // leg does not count as moving, so a waypoint booked then replaces it.
    if (isMoving())
        mokutekichiYoyakuArray.push_back(w);
    else
        startLeg(w);
}

void Customer::startLeg(const Waypoint& w) {
    // A waypoint that is already the current target starts no leg, and so brings no arrival
    // either.
    if (!w || w == mokutekichiMC) return;
    mokutekichiMC = w;
    legTarget_ = targetPoint(w);
    double wait = parentMC->isHitDoor(*this) ? (_KSK_MODE ? DOOR_WAIT / 2 : DOOR_WAIT) : 0;
    makeLeg(legTarget_, wait);
    walkTw->play();
    face(legTarget_);
}

void Customer::legEnded() {
    auto keep = walkTw;  // the handler runs inside this tween
    // Stopped before arrive runs, so isMoving is false and a waypoint the host books from there
    // starts at once instead of waiting in a queue.
    if (walkTw) walkTw->stop();
    if (!mokutekichiYoyakuArray.empty()) {
        while (!mokutekichiYoyakuArray.empty()) {
            Waypoint w = mokutekichiYoyakuArray.front();
            mokutekichiYoyakuArray.erase(mokutekichiYoyakuArray.begin());
            // Repeats of the place just reached are skipped: with A, B queued after arriving at A,
            // the next leg goes to B.
            if (w != mokutekichiMC) {
                startLeg(w);
                return;
            }
        }
        return;  // only the place it stands on was left
    }
    arrive();
}

void Customer::arrive() {
    if (Routes::isFront(mokutekichiMC.get())) {
        scaleX = muki == Muki::Back ? -1 : 1;  // faces right, towards the counter
        if (TableNo > 0)
            parentMC->arriveFront(*this);
        else
            parentMC->arrivePOLICE();
    } else if (Routes::isEXIT(mokutekichiMC.get())) {
        parentMC->arriveEXIT(*this);
    } else if (Routes::isChair(mokutekichiMC.get())) {
        // Seated keeps pictureStep from alternating pictures. The next walking step hides the
        // sitting picture and brings the shadow back.
        muki = Muki::Seated;
        scaleX = 1;
        const Pictures& p = pictures();
        for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1], p.fall})
            if (b) b->visible = false;
        if (p.sit) p.sit->visible = true;
        if (shadow_) shadow_->visible = false;
    } else {
        setMuki(Muki::Forward);
    }
}

void Customer::_pause() {
    if (walkTw && walkTw->isPlaying()) walkTw->pause();
    _pauseFlg = true;
}

void Customer::_start() {
    // A finished leg stays in walkTw, so atEnd is what keeps it from being resumed.
    if (walkTw && !walkTw->isPlaying() && !walkTw->atEnd()) walkTw->resume();
    _pauseFlg = false;
}

void Customer::_stop() {
    dropLeg(walkTw);
}

void Customer::KSK_MODE(bool on) {
    if (on == _KSK_MODE) return;
    _KSK_MODE = on;
    // Only a leg still on its way is re-timed: one that has ended leaves the figure standing.
    if (!mokutekichiMC || !walkTw || walkTw->atEnd()) return;
    const bool wasPlaying = walkTw->isPlaying();
    // The new speed already applies here: with 200 px left, 2 s become 1 s. Any door wait still
    // running is dropped.
    makeLeg(legTarget_, 0);
    if (wasPlaying) walkTw->play();
}

void Customer::emotion(int n) {
    if (emotionMC) {
        emotionMC->removeFromParent();
        emotionMC.reset();
    }
    emotionNo = n >= 1 && n <= 3 ? n : 0;
    if (emotionNo == 0) return;
    emotionMC = services.library.tryCreate("Emo_" + std::to_string(emotionNo));
    if (!emotionMC) return;
    emotionMC->setTouchable(false);
    emotionMC->x = 0;
    // Child coordinates start at the feet, so this is 5 px above the tallest picture.
    emotionMC->y = -figureHeight() - 5;
    addChild(emotionMC);
    emotionMC->gotoAndPlay(1);
}

// ---- falling and teardown ---------------------------------------------------------------------

void Customer::fallStandBy() {
    mokutekichiMC.reset();
    const Pictures& p = pictures();
    if (p.fall) {
        int at = shadow_ ? getChildIndex(shadow_.get()) + 1 : 0;
        setChildIndex(p.fall.get(), std::min(at, numChildren() - 1));
        p.fall->visible = true;
    }
    muki = Muki::Falling;
    for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1]})
        if (b) b->visible = false;
}

void Customer::fall_start() {
    dropLeg(fallTw);
    fallTw = services.scheduler.tweens().tween(self(), 0.2);
    fallTw->by(engine::Prop::Y, figureHeight());
    fallTw->onComplete([this] {
        visible = false;
        // The host is told before the dead mark is set. The figure has to survive this call, since
        // _dead still runs on it.
        parentMC->anyFallen();
        _dead();
    });
    fallTw->play();
}

void Customer::_dead() {
    mokutekichiMC.reset();
    _deadFlg = true;
}

// Can run twice, by hand and again from the destructor: dropLeg ignores a null tween and the
// handler id is zeroed once removed.
void Customer::_remove() {
    dropLeg(walkTw);
    dropLeg(fallTw);
    if (stepHandler_) {
        services.scheduler.removeFrameHandler(stepHandler_);
        stepHandler_ = 0;
    }
    mokutekichiYoyakuArray.clear();
    mokutekichiMC.reset();
}
