// The duel itself: the deal, the loop that turns the cards, the bet, the judgement and the
// redeal after a draw.
#include "engine/anim/Scheduler.h"
#include "engine/platform/Log.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/DuelCaller.h"
#include "src/frontdesk/HighLow_pop.h"

std::string HighLow_pop::judge(int mine, int theirs, const std::string& bet) {
    if (mine == JOKER) return "WIN";
    if (mine == theirs) return "DRAW";
    bool higher = mine > theirs;
    if (bet == "HIGH") return higher ? "WIN" : "LOSE";
    return higher ? "LOSE" : "WIN";
}

int HighLow_pop::drawInt(int lowest, int highest) {
    if (draw_) return draw_(lowest, highest);
    return MyUtil::xGetRandom(services().random, lowest, highest);
}

void HighLow_pop::resetDuel() {
    SELECT_BUTTON.clear();
    JUDGEMENT.clear();
    view_->removeAll();
    myCard = enemyCard = 0;
    removeResultClip();
    versusMC->x = PARK_X;
    versusMC->visible = false;
    versusMC->stop();
    _blizzard->visible = false;
    _blizzard->gotoAndStop(1);
}

void HighLow_pop::deal() {
    enemyCard = drawInt(1, 13);
    myCard = drawInt(1, 13);
    if (drawInt(1, 52) == 1) myCard = JOKER;
    BitMapMasta& bitmaps = services().bitmaps;
    view_->deal(CardView::SEEKER, bitmaps.getCardImg(enemyCard), bitmaps.getCardBack());
    view_->deal(CardView::PLAYER, bitmaps.getCardImg(myCard), bitmaps.getCardBack());
}

void HighLow_pop::startLoop() {
    if (loopId_) return;
    // The clip that starts the loop ends in this frame's timelines, before the handlers run:
    // the first turn waits for the next frame.
    const int64_t startedIn = services().scheduler.frameCount();
    loopId_ = subscriptions().everyFrame(services().scheduler, [this, startedIn] {
        if (services().scheduler.frameCount() != startedIn) duelLoop();
    });
}

void HighLow_pop::stopLoop() {
    if (loopId_) subscriptions().stopFrame(loopId_);
    loopId_ = 0;
}

void HighLow_pop::duelLoop() {
    if (reverseEndFlg && myReverseEndFlg) {
        if (++reverseEndWaitCnt > JUDGE_WAIT) {
            stopLoop();
            reverseEndWaitCnt = 0;
            reverseEndFlg = myReverseEndFlg = false;
            judgement();
        }
        return;
    }
    // Rendered only in the frames where a card turns: waiting for the bet draws nothing new.
    bool turned = false;
    if (!reverseEndFlg) {
        turned = true;
        if (view_->turn(CardView::SEEKER)) {
            reverseEndFlg = true;
            seekerCardUp();
        }
    }
    if (myCardTurnFlg) {
        turned = true;
        if (view_->turn(CardView::PLAYER)) {
            myReverseEndFlg = true;
            myCardTurnFlg = false;
        }
    }
    if (turned) view_->render();
}

void HighLow_pop::seekerCardUp() {
    high_btn->visible = low_btn->visible = true;
    if (cardTutorialFlg) {
        cardTutorialFlg = false;
        parentMC->call_tutorial("battle2");
    }
    hideScoreMarks();
    if (auto& mark = waku[static_cast<size_t>(enemyCard)]) {
        mark->visible = true;
        mark->gotoAndPlay(1);
    }
}

void HighLow_pop::bet(const std::string& which) {
    if (!SELECT_BUTTON.empty()) return;
    SELECT_BUTTON = which;
    myCardTurnFlg = true;
}

void HighLow_pop::judgement() {
    JUDGEMENT = judge(myCard, enemyCard, SELECT_BUTTON);
    removeResultClip();
    resultClip_ = services().library.tryCreate(JUDGEMENT);
    if (resultClip_) {
        judgeContainer->addChild(resultClip_);
        resultClip_->gotoAndPlay(1);
    } else {
        engine::log::error() << "HighLow_pop: no result clip " << JUDGEMENT;
    }
    if (JUDGEMENT == "WIN") {
        showFace(faceMC, 2);
        _blizzard->visible = true;
        _blizzard->gotoAndPlay(1);
        services().sound.winSE();
    } else if (JUDGEMENT == "LOSE") {
        showFace(faceMC, 3);
        _blizzard->visible = false;
        _blizzard->stop();
        services().sound.loseSE();
    }
    if (!resultClip_) effectEnd();  // without its clip the duel still goes on
}

void HighLow_pop::effectEnd() {
    if (JUDGEMENT == "DRAW") {
        redeal();
        return;
    }
    if (!JUDGEMENT.empty()) judgeEndFlg = true;
}

void HighLow_pop::redeal() {
    resetDuel();
    deal();
    showPlanesForDuel();
    // No versus intro this time: the seeker's card turns from the next frame on.
    startLoop();
}

void HighLow_pop::removeResultClip() {
    if (resultClip_) resultClip_->removeFromParent();
    resultClip_.reset();
}
