#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Scheduler.h"
#include "src/common/Popup.h"
#include "src/common/SharePoster.h"
#include "src/game/GameState.h"
#include "src/services/BitMapMasta.h"

class TalkBox;

// What the talk asks of the counter dialog that holds it.
struct TalkOwner {
    const GameState* state = nullptr;           // how the seeker fits the chosen company
    std::function<void()> wishShown;            // the wish is said: the chooser opens
    std::function<void(int response)> talkEnd;  // the talk is over with the seeker's reply
};

// The seeker's talk at the counter: a 10-frame timeline. On frame 1 the seeker says why they
// came; a tap plays it to frame 10, where the wish is said and the chooser opens. After an
// introduction it runs back to frame 1 and shows the seeker's reply; the next tap ends the
// service. Taps need no tap guard but never count on the share button.
class CharTalk : public Popup {
  public:
    static constexpr int LAST_FRAME = 10;

    explicit CharTalk(const engine::ClipContent& layout);

    void _init(Services& services, TalkOwner owner);
    void _start(int tableNo);
    void _after(int kigyouNo);
    // Hides the talk and ends the service with the last reply worked out.
    void _end();
    void _remove();
    // The share button: the speaker and the line shown, as they stand at the tap.
    void _tw();

    // The reply to an offer: 1 point for vitality at least the requirement, 1 for mentality,
    // 2 for the same genre; 3 or more is 2, 1 or 2 is 1, none is 0.
    static int replyFor(int vital, int mental, int needVital, int needMental, bool genreMatch);
    static int replyFor(const SeekerFit& fit);

    std::shared_ptr<TalkBox> talkBox;
    std::shared_ptr<engine::Container> faceContainer;
    int startNo = 0;
    int selectedKigyouNo = 0;
    int response = 2;
    bool endFlg = false;
    bool reverseFlg = false;

  private:
    void tapped(const engine::InputEvent& e);
    void wishShown();
    void stepBack();
    void replyShown();
    void showFace(int n);
    int workOutReply() const;

    TalkOwner owner_;
    bool owned_ = false;  // from _init until _remove
    BitMapMasta::PictureListPtr faces_;
    engine::FrameHandlerId backId_ = 0;
    SharePoster poster_;
};
