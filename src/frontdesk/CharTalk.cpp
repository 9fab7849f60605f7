/*
 * Leads one talk with a seeker along a timeline run both ways. _start shows the reason on frame 1,
 * a tap plays forward to the wish on the last frame, _after runs back to frame 1 for the reply,
 * and the next tap reports that reply to the owner. reverseFlg and endFlg tell these stages apart.
 * _init has to come before _start, which does nothing until the services are attached.
 */
#include "src/frontdesk/CharTalk.h"

#include "engine/display/Bitmap.h"
#include "engine/platform/Log.h"
#include "src/frontdesk/FacePicture.h"
#include "src/game/TalkBox.h"
#include "src/services/BitMapMasta.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(CharTalk);

CharTalk::CharTalk(const engine::ClipContent& layout) : Popup(layout) {
    talkBox = findAs<TalkBox>("talkBox");
    faceContainer = findAs<engine::Container>("faceContainer");
    if (!talkBox || !faceContainer)
        engine::log::warning() << "CharTalk: the layout lacks talkBox or faceContainer";
    if (totalFrames() < LAST_FRAME)
        engine::log::warning() << "CharTalk: the timeline has fewer than " << LAST_FRAME
                               << " frames";
    stop();
    // Played forwards, the wish is said on the last frame; run backwards, nothing happens there.
    addFrameScript(LAST_FRAME, [this](engine::Clip&) {
        if (!reverseFlg) wishShown();
    });
}

void CharTalk::_init(Services& services, TalkOwner owner) {
    owner_ = std::move(owner);
    owned_ = true;
    attach(services);
    subscriptions().listen(self(), engine::EventType::Release,
                           [this](engine::InputEvent& e) { tapped(e); });
    if (talkBox)
        onTap(
            talkBox->tw_btn, [this] { _tw(); }, nullptr);
}

void CharTalk::_start(int tableNo) {
    if (!attached()) return;
    startNo = tableNo;
    endFlg = false;
    reverseFlg = false;
    // A run back left over from an earlier talk would otherwise step into this one.
    subscriptions().stopFrame(backId_);
    backId_ = 0;
    faces_ = services().bitmaps.getFaces(services().tables.getSkinNo(tableNo));
    showFace(1);
    talkBox->inputNameBox(services().tables.getNameMasta(tableNo));
    talkBox->inputTalk(services().tables.getReason(tableNo));
    gotoAndStop(1);
}

void CharTalk::tapped(const engine::InputEvent& e) {
    if (!owned_ || !visible) return;
    // tw_btn has a tap handler of its own; a release on it must not move the talk on as well.
    if (talkBox && talkBox->tw_btn && talkBox->tw_btn->hitTestPoint(e.stagePoint)) return;
    // Frame 1 at rest serves two stages: before the wish the tap starts the play, after the reply
    // endFlg makes it close the talk.
    if (currentFrame() != 1 || reverseFlg || isPlaying()) return;
    if (endFlg) {
        _end();
        return;
    }
    talkBox->inputNameBox("");
    talkBox->inputTalk("");
    gotoAndPlay(1);
}

void CharTalk::wishShown() {
    stop();
    talkBox->inputNameBox(services().tables.getNameMasta(startNo));
    talkBox->inputTalk(services().tables.getDesireJobType(startNo));
    if (owner_.wishShown) owner_.wishShown();
}

void CharTalk::_after(int kigyouNo) {
    selectedKigyouNo = kigyouNo;
    talkBox->inputNameBox("");
    talkBox->inputTalk("");
    // Set before the jump to the last frame, so that its frame script does not say the wish again.
    reverseFlg = true;
    gotoAndStop(LAST_FRAME);
    // A second call while the run back is going must not add a second step per frame.
    if (!backId_)
        backId_ = subscriptions().everyFrame(services().scheduler, [this] { stepBack(); });
}

void CharTalk::stepBack() {
    if (currentFrame() > 1) prevFrame();
    // Tested again after the step, so the reply comes in the same frame that reaches frame 1.
    if (currentFrame() > 1) return;
    subscriptions().stopFrame(backId_);
    backId_ = 0;
    replyShown();
}

void CharTalk::replyShown() {
    stop();
    reverseFlg = false;
    response = workOutReply();
    showFace(response == 0 ? 1 : 3);
    const std::vector<std::string> lines = services().tables.getAfter(startNo);
    talkBox->inputNameBox(services().tables.getNameMasta(startNo));
    talkBox->inputTalk(static_cast<size_t>(response) < lines.size() ? lines[response] : "");
    endFlg = true;
}

int CharTalk::replyFor(int vital, int mental, int needVital, int needMental, bool genreMatch) {
    return replyFor(SeekerFit{genreMatch, vital >= needVital, mental >= needMental});
}

int CharTalk::replyFor(const SeekerFit& fit) {
    // Only a genre match with at least one other match gives 2. Genre alone scores 2 and gives 1,
    // as do vitality and mental together; no match gives 0.
    int score = (fit.vitality ? 1 : 0) + (fit.mental ? 1 : 0) + (fit.genre ? 2 : 0);
    if (score >= 3) return 2;
    return score >= 1 ? 1 : 0;
}

int CharTalk::workOutReply() const {
    return replyFor(owner_.state->getFit(startNo, selectedKigyouNo));
}

void CharTalk::showFace(int n) {
    if (faceContainer) showFacePicture(*faceContainer, faces_, n);
}

void CharTalk::_end() {
    visible = false;
    if (owned_ && owner_.talkEnd) owner_.talkEnd(response);
}

void CharTalk::_tw() {
    if (attached() && talkBox)
        poster_.tapped(services(), talkBox->charName() + ":" + talkBox->talkNaiyou());
}

void CharTalk::_remove() {
    poster_.release();
    subscriptions().reset();
    backId_ = 0;
    owner_ = {};
    owned_ = false;
}
