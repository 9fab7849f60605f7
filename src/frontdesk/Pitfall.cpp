/*
 * Plays the trap door's clip and tells its host when the door has come to rest. _open and _close
 * only start the clip and arm the watch; onFrame, run by the scheduler, finds the stop by
 * comparing the current frame with the one it saw last. At the open frame it reports _holeOpened
 * and counts the wait up to targetFall, and at the last frame it reports _holeClosed. _init must
 * run first, since it registers that handler.
 */
#include "src/frontdesk/Pitfall.h"

#include <algorithm>

#include "engine/anim/Scheduler.h"
#include "engine/platform/Log.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Pitfall);

Pitfall::Pitfall(const engine::ClipContent& layout) : Clip(layout) {
    for (int i = 0; i < HOLDERS; ++i) {
        open[static_cast<size_t>(i)] = findAs<engine::Clip>("open_" + std::to_string(i));
        if (!open[static_cast<size_t>(i)])
            engine::log::warning() << "Pitfall: the layout has no open_" << i;
    }
    stop();
    setTouchable(false);
    method("pitfallSE", [this] {
        // The clip may play before _init has supplied the services, hence the test.
        if (services_) services_->sound.pitfallSE();
    });
}

Pitfall::~Pitfall() {
    if (watchId_ && services_) services_->scheduler.removeFrameHandler(watchId_);
}

void Pitfall::_init(PitfallHost& host, Services& services) {
    if (initFlg) return;
    initFlg = true;
    host_ = &host;
    services_ = &services;
    watchId_ = services.scheduler.addFrameHandler([this] { onFrame(); });
    for (size_t i = 0; i < HOLDERS; ++i) {
        bmpArray[i] = std::make_shared<engine::Bitmap>();
        if (!open[i]) continue;
        // The bitmap replaces whatever the layout drew in the holder, so that setSkin later only
        // has to swap pictures.
        open[i]->removeAllChildren();
        open[i]->addChild(bmpArray[i]);
    }
}

BitMapMasta::PictureListPtr Pitfall::skinOf(BitMapMasta& bitmaps, int room) {
    return bitmaps.getHoleSkin(std::min(room, 6));
}

void Pitfall::setSkin(int room) {
    if (!services_) return;
    BitMapMasta::PictureListPtr skin = skinOf(services_->bitmaps, room);
    // Holders beyond the end of a short or missing skin are cleared, so no picture of the previous
    // room stays behind.
    for (size_t i = 0; i < HOLDERS; ++i)
        if (bmpArray[i]) bmpArray[i]->picture = skin && i < skin->size() ? (*skin)[i] : nullptr;
}

void Pitfall::_open(int delayCnt) {
    // Marks a full cycle: onFrame reports _holeClosed only while this is set, so a _close without
    // an _open before it ends silently.
    processing = true;
    delayFrame = delayCnt;
    counting = false;
    checkFlg = true;
    bfF = 0;  // no frame: a stop is only seen after the clip has been watched once
    gotoAndPlay(1);
}

void Pitfall::_close() {
    checkFlg = true;
    bfF = 0;
    gotoAndPlay(CLOSE_FROM);
}

void Pitfall::_remove() {
    if (watchId_ && services_) services_->scheduler.removeFrameHandler(watchId_);
    // Zeroed so that the destructor does not remove the handler a second time.
    watchId_ = 0;
    checkFlg = false;
    counting = false;
}

void Pitfall::onFrame() {
    if (checkFlg) {
        // Two ticks on the same frame mean the clip has stopped. On reaching 25 the first tick
        // still has 24 in bfF and only stores 25; the next one finds them equal and reports.
        if (currentFrame() == bfF) {
            checkFlg = false;
            if (currentFrame() == OPEN_FRAME) {
                cnt = 0;
                counting = true;
                if (host_) host_->_holeOpened();
            } else if (currentFrame() == totalFrames() && processing) {
                processing = false;
                if (host_) host_->_holeClosed();
            }
        }
        bfF = currentFrame();
        return;
    }
    // Counting begins on the tick after _holeOpened, so a delay of 20 calls targetFall on the 20th
    // tick, and a delay of 0 on the very next one.
    if (counting && ++cnt >= delayFrame) {
        counting = false;
        if (host_) host_->targetFall();
    }
}
