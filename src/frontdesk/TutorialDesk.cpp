#include "src/frontdesk/TutorialDesk.h"

#include "src/common/TutorialOverlay.h"
#include "src/frontdesk/FrontScene.h"

void TutorialDesk::wired(FrontScene& scene) {
    overlay_->_init(*scene.services);
    // The overlay reports each closed topic to its parent by this name.
    scene.method("tutorial_end", [&scene] { scene.tutorial_end(); });
    if (auto v = overlay_->view()) {
        scene.addChild(v);
        v->visible = false;
        v->x = FrontScene::OFF_SCREEN_X;
    }
}

bool TutorialDesk::holdsDay() const {
    auto v = overlay_->view();
    return v && v->visible;
}

void TutorialDesk::removed() {
    overlay_->_remove();
}
