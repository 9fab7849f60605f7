/*
 * Plays the payment animation over the screen and reports its end to the Kenkin_pop dialog. _init
 * supplies the dialog and the services, _start brings the holder on screen, and the animation's
 * frames call the registered methods until eof puts it away.
 */
#include "src/game/KenkinMC.h"

#include "engine/platform/Log.h"
#include "src/common/Popup.h"
#include "src/game/Kenkin_pop.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS_AS(KenkinMC, "kenkinMC");

KenkinMC::KenkinMC(const engine::ClipContent& layout) : Clip(layout) {
    _animation = findAs<engine::Clip>("_animation");
    if (!_animation) engine::log::warning() << "kenkinMC: the layout has no _animation";
    if (_animation) {
        // Stopped at once, so that no frame calls for a sound or the end before _start.
        _animation->stop();
        _animation->visible = false;
    }
    // The names under which the timeline's frames reach this object.
    method("eof", [this] { eof(); });
    method("shutterSE", [this] { shutterSE(); });
    method("billSE", [this] { billSE(); });
    method("laughSE", [this] { laughSE(); });
}

void KenkinMC::_init(Kenkin_pop& dialog, Services& s) {
    kenkin_pop = &dialog;
    services = &s;
}

void KenkinMC::_start() {
    x = 0;
    y = 0;
    visible = true;
    if (!_animation) return;
    _animation->visible = true;
    _animation->gotoAndPlay(1);
}

void KenkinMC::eof() {
    if (_animation) {
        _animation->visible = false;
        _animation->stop();
    }
    visible = false;
    x = Popup::PARK_X;
    // Comes last: the holder is already off screen when the dialog refreshes.
    if (kenkin_pop) kenkin_pop->animationEnd();
}

void KenkinMC::shutterSE() {
    if (services) services->sound.shutterSE();
}

void KenkinMC::billSE() {
    if (services) services->sound.billSE();
}

void KenkinMC::laughSE() {
    if (services) services->sound.laughSE();
}
