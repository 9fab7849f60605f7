#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "src/common/Popup.h"
#include "src/common/SharePoster.h"
#include "src/frontdesk/CardView.h"
#include "src/frontdesk/DuelScreen.h"
#include "src/services/BitMapMasta.h"

class DuelCaller;
class TalkBox;

// The high-low card duel against the seeker a company called about. The seeker speaks an
// opening line; a tap plays the screen's timeline on to its duel frame (14), where the versus
// intro plays; the seeker's card turns up, the player bets HIGH or LOW, the player's card
// turns up, and 21 frames later the result clip shows: a win, a loss, or a draw that deals
// again without the intro. The joker (value 0, one deal in 52) wins outright. After a win or
// a loss a tap plays the closing talk (frames 15 to 28) and the next tap hands back to the
// call's after-duel curtain.
//
// Placed in the call's layout as `highlow_pop`. The call wires it once (_init), opens it with
// _start(seeker), deals with duel_start() and closes it with _end().
class HighLow_pop : public Popup, public DuelScreen {
  public:
    static constexpr int DUEL_FRAME = 14;     // the first label: the duel stands here
    static constexpr int CLOSING_FRAME = 15;  // the closing talk plays from here
    static constexpr int JUDGE_WAIT = 20;     // frames both cards are up before the judgement
    static constexpr int VERSUS_SKIP_FRAME = 100;
    static constexpr int MUSIC = 6;
    static constexpr int JOKER = 0;

    // A draw of an integer from lowest to highest, both included.
    using Draw = std::function<int(int lowest, int highest)>;

    explicit HighLow_pop(const engine::ClipContent& layout);
    ~HighLow_pop() override;

    // --- called by the phone call ---
    // Wires the duel to the call: its services, the screen's edge shift, and the call as the
    // one it answers.
    void _init(DuelCaller& telPop, Services& services) override;
    // edgeShift: half the extra height of a taller screen (HIGH, LOW and their backdrop go
    // down by it).
    void _init(DuelCaller& telPop, Services& services, double edgeShift);
    void _start(int seeker) override;
    void duel_start() override;
    void _end() override;
    void _remove();
    // The share button: the seeker's name and the duel line shown now.
    void _tw();

    // The judgement of a bet ("HIGH" or "LOW") on the player's card against the seeker's:
    // "WIN", "LOSE" or "DRAW".
    static std::string judge(int myCard, int enemyCard, const std::string& bet);
    // Where the draws come from (the services' random source unless set).
    void setDraw(Draw draw) { draw_ = std::move(draw); }
    const CardView& cardView() const { return *view_; }
    bool duelLoopRunning() const { return loopId_ != 0; }

    // --- the timeline and the clips call these ---
    void duelFrame();   // frame 14
    void finalFrame();  // frame 28
    void versusEnd();   // the versus intro's last frame
    void effectEnd();   // a result clip's frame 37

    // --- layout children ---
    std::shared_ptr<engine::Container> faceMC;
    engine::TextFieldPtr name_txt, first_txt, final_name, final_txt;
    std::shared_ptr<engine::Clip> talkBox;
    engine::DisplayPtr tw_btn;
    std::shared_ptr<engine::Clip> high_btn, low_btn;
    engine::DisplayPtr btnBg, keikokuMC;
    std::shared_ptr<engine::Clip> versusMC;
    std::shared_ptr<engine::Container> versusFace;  // versusMC._enemy._in
    std::shared_ptr<engine::Clip> _score;
    std::array<std::shared_ptr<engine::Clip>, 14> waku;  // _score._waku0.._waku13
    std::shared_ptr<engine::Container> judgeContainer;
    std::shared_ptr<engine::Clip> _blizzard;
    std::shared_ptr<engine::Container> view_container;
    DuelCaller* parentMC = nullptr;

    // --- the duel ---
    int myCard = 0;                // 0 (the joker) to 13
    int enemyCard = 0;             // 1 to 13
    std::string SELECT_BUTTON;     // "", "HIGH", "LOW"
    std::string JUDGEMENT;         // "", "WIN", "LOSE", "DRAW"
    bool reverseEndFlg = false;    // the seeker's card is face up
    bool myReverseEndFlg = false;  // the player's card is face up
    bool myCardTurnFlg = false;    // the player's card is turning
    int reverseEndWaitCnt = 0;     // frames since both are up
    bool judgeEndFlg = false;      // a WIN or LOSE clip has ended and waits for a tap
    bool fadeoutFlg = false;       // the closing fade was asked for
    bool startFlg = false;         // the screen is open
    bool cardTutorialFlg = false;  // the "battle" topic showed in this duel
    std::string charname;
    std::string kaiwa_naiyou;            // the line shown now, which the share button posts
    std::vector<std::string> talkMasta;  // opening, after the player loses, after a win
    BitMapMasta::PictureListPtr faces;   // positions 1 to 3

  private:
    SharePoster poster_;
    void resetDuel();
    void deal();
    void tapped(engine::Point at);
    void bet(const std::string& which);
    void duelLoop();
    void seekerCardUp();
    void judgement();
    void redeal();
    void closingTalk();
    void closingFade();
    void showPlanesForDuel();
    void startLoop();
    void stopLoop();
    void removeResultClip();
    void showFace(const std::shared_ptr<engine::Container>& holder, int n);
    void hideScoreMarks();
    int drawInt(int lowest, int highest);

    bool complete_ = true;  // the layout holds every child the duel uses
    std::unique_ptr<CardView> view_;
    Draw draw_;
    engine::ClipPtr resultClip_;
    engine::FrameHandlerId loopId_ = 0;
};
