/*
 * Uncovers the parts of the day's result one by one at a fixed pace. The clip's timeline calls
 * revealStart by name, and from then on onFrame counts scheduler frames and hands each completed
 * interval to revealStep. The last step stops the counter and tells the owner through
 * animation_end. _init must have supplied the owner and the services before a reveal can advance.
 */
#include "src/frontdesk/ResultAnimation.h"

#include <string>

#include "engine/anim/Scheduler.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(ResultAnimation);

ResultAnimation::ResultAnimation(const engine::ClipContent& layout) : Clip(layout) {
    _container = findAs<engine::Clip>("_container");
    _resultBox = findAs<engine::Clip>("_container._resultBox");
    // The parts are looked up from the box, so without it they all stay null; revealStep tests
    // each one before use.
    if (_resultBox) {
        const engine::Clip& box = *_resultBox;
        tobrelBox = box.findAs<engine::Clip>("tobrelBox");
        tobrelIcons = box.findAs<engine::Clip>("tobrelBox.tobrelIcons");
        totalMC = box.findAs<engine::Clip>("totalMC");
        total_txt = box.findAs<engine::TextField>("totalMC.total_txt");
        chukai_txt = box.findAs<engine::TextField>("chukai_txt");
        houshou_txt = box.findAs<engine::TextField>("houshou_txt");
        coin_txt = box.findAs<engine::TextField>("coin_txt");
        tw_btn = box.findAs<engine::Clip>("tw_btn");
        _hyoka = box.findAs<engine::Clip>("_hyoka");
        recordMC = box.findAs<engine::Clip>("recordMC");
    }
    _rect = find("_rect");
    waku = find("waku");
    day_btn = findAs<engine::Clip>("day_btn");
    shousai_btn = findAs<engine::Clip>("shousai_btn");
    _shosai = findAs<Shousai_pop>("_shosai");

    // Standing on frame 1, the total clip too, until the result starts.
    stop();
    if (totalMC) totalMC->gotoAndStop(1);

    method("chainSE", [this](const std::string& pattern) {
        // Only the text "2" picks the second sound; any other argument plays the first.
        if (services_) services_->sound.chainSE(pattern == "2" ? 2 : 1);
    });
    method("totalSE", [this] {
        if (services_) services_->sound.totalSE();
    });
    method("revealStart", [this] { revealStart(); });
}

ResultAnimation::~ResultAnimation() {
    _remove();
}

void ResultAnimation::_init(ResultMC& owner) {
    owner_ = &owner;
    services_ = &owner.services();
    // Calling this again changes the owner but adds no second handler, which would count every
    // frame twice and double the pace.
    if (!handler_) handler_ = services_->scheduler.addFrameHandler([this] { onFrame(); });
}

// May be called repeatedly: the id is zeroed, so the destructor's call after an earlier one finds
// nothing to remove.
void ResultAnimation::_remove() {
    if (handler_ && services_) services_->scheduler.removeFrameHandler(handler_);
    handler_ = 0;
    startFlg = false;
}

void ResultAnimation::revealStart() {
    startFlg = true;
    loop_cnt = 0;
    _step = 0;
    // Remembers the frame of the start so that onFrame can leave it out of the count.
    startedAt_ = services_ ? services_->scheduler.frameCount() : -1;
}

void ResultAnimation::onFrame() {
    if (!startFlg) return;
    // The handler runs after the timelines, so it sees the frame that started the counter;
    // that frame is not one of the twenty.
    if (services_->scheduler.frameCount() == startedAt_) return;
    // At twenty frames a step, the first part appears 20 frames after the start frame and step 5
    // comes after 100.
    if (++loop_cnt < STEP_FRAMES) return;
    loop_cnt = 0;
    revealStep(++_step);
}

void ResultAnimation::revealStep(int step) {
    switch (step) {
        case 1:
            services_->sound.donSE();
            if (tobrelIcons) tobrelIcons->visible = true;
            break;
        case 2:
            services_->sound.donSE();
            if (chukai_txt) chukai_txt->visible = true;
            break;
        case 3:
            services_->sound.donSE();
            if (houshou_txt) houshou_txt->visible = true;
            break;
        case 4:
            services_->sound.donSE();
            if (coin_txt) coin_txt->visible = true;
            break;
        case 5:
            // The total clip shows the total with its sound on its frame 33.
            if (totalMC) totalMC->gotoAndPlay(1);
            break;
        // Steps 6 to 8 fall through to the default and show nothing, which gives the total clip
        // four intervals, 80 frames at twenty each, before the button and the rating appear.
        case 9:
            if (tw_btn) tw_btn->visible = true;
            if (_hyoka) _hyoka->visible = true;
            break;
        case LAST_STEP:
            // Cleared before the owner is told, so a reveal started again from animation_end is
            // not switched off here.
            startFlg = false;
            if (owner_) owner_->animation_end();
            break;
        default:
            break;
    }
}
