#include "src/shell/Tutorial_pop.h"

#include <algorithm>
#include <utility>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/TutorialFlags.h"

VELMORA_SYMBOL_CLASS(Tutorial_pop);

Tutorial_pop::Tutorial_pop(const engine::ClipContent& layout) : Popup(layout) {
    tutorialBox = findAs<engine::Clip>("tutorialBox");
    _bg = find("_bg");
    if (tutorialBox) tutorialBox->gotoAndStop(1);
    if (!tutorialBox) engine::log::error() << "Tutorial_pop: the layout has no tutorialBox";
    park();
}

void Tutorial_pop::_init(Services& s) {
    attach(s);
    so = s.so;
    hostLinked_ = true;
    coverScreen();
    // "stock" has no page of its own: it counts as read from the first overlay on.
    if (so) {
        TutorialFlags::set(*so, 14, 1);
        so->flush();
    }
    subscriptions().everyFrame(services().scheduler, [this] { monitor(); });
    subscriptions().listen(self(), engine::EventType::Release, [this](engine::InputEvent& e) {
        if (e.tap) tapped();
    });
}

void Tutorial_pop::coverScreen() {
    // The stage sits in the middle of the screen; on a screen of another shape the bands
    // beside it hold the header and the edge controls, which a page must cover too.
    if (!_bg || !attached()) return;
    engine::Rect b = _bg->getBounds(this);
    if (b.w <= 0 || b.h <= 0) return;
    const DeviceGeometry& screen = services().geometry;
    double w = std::max(screen.displayWidth, screen.stageWidth);
    double h = std::max(screen.displaynHeight, screen.stageHeight);
    _bg->scaleX *= w / b.w;
    _bg->scaleY *= h / b.h;
    engine::Rect now = _bg->getBounds(this);
    _bg->x += (screen.stageWidth - w) / 2 - now.x;
    _bg->y += (screen.stageHeight - h) / 2 - now.y;
}

bool Tutorial_pop::wasReadTutorial(const std::string& topic) const {
    return so && TutorialFlags::wasRead(*so, topic);
}

void Tutorial_pop::_call(const std::string& callFrame, std::function<void()> endFunc) {
    if (endFunc) finishFunction = std::move(endFunc);
    PLAY_FRAME = callFrame;
    missingTopic_ = !tutorialBox || tutorialBox->frameOfLabel(callFrame) == 0;
    if (missingTopic_) {
        // Standing on another topic's page, the caller waiting for the end would wait for
        // good: the topic closes on the next frame instead, once the host has returned.
        engine::log::error() << "Tutorial_pop: no pages for the topic '" << callFrame << "'";
        return;
    }
    open();
    if (attached()) services().sound.addSE();
    sameFrameCnt = 0;
    canTapFlg = false;
    tutorialBox->gotoAndStop(callFrame);
}

void Tutorial_pop::monitor() {
    if (missingTopic_) {
        _end();
        return;
    }
    if (!visible || !tutorialBox) return;
    if (tutorialBox->currentFrame() != monitoringFrame) {
        monitoringFrame = tutorialBox->currentFrame();
        sameFrameCnt = 0;
    }
    ++sameFrameCnt;
    canTapFlg = sameFrameCnt > deny_Frame;
}

void Tutorial_pop::tapped() {
    if (!canTapFlg || !visible || !tutorialBox) return;
    services().sound.clickSE();
    int next = tutorialBox->currentFrame() + 1;
    if (next >= tutorialBox->totalFrames()) {
        _end();
        return;
    }
    tutorialBox->gotoAndStop(next);
    if (tutorialBox->currentLabel() != PLAY_FRAME) {
        tutorialBox->gotoAndStop(next - 1);
        _end();
    }
}

void Tutorial_pop::_end() {
    // The callback may tear the host down, and this overlay with it.
    auto keep = self();
    park();
    canTapFlg = false;
    bool missing = std::exchange(missingTopic_, false);
    if (so) {
        // A topic without pages was never read: it leaves the flags as they are.
        if (!missing)
            for (int flag : TutorialFlags::setBy(PLAY_FRAME)) TutorialFlags::set(*so, flag, 1);
        so->flush();
        if (TutorialFlags::allCounted(*so)) {
            so->set("tutorialEndFlg", engine::Value(1));
            so->flush();
        }
    }
    if (finishFunction) {
        std::function<void()> run = std::move(finishFunction);
        finishFunction = nullptr;
        run();
    }
    if (!hostLinked_) return;
    if (auto host = dynamic_cast<engine::Clip*>(parent())) host->callOwner("tutorial_end");
}

void Tutorial_pop::_remove() {
    hostLinked_ = false;
    finishFunction = nullptr;
    detach();
}
