#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/common/Popup.h"
#include "src/common/TutorialOverlay.h"

namespace engine {
class KeyValueRecord;
}

// The tutorial overlay: short runs of pages, one run per topic, over the office or the front
// desk, each host making its own. tutorialBox holds the pages and never plays by itself: a
// topic is a frame label followed by the frames of its pages, and one spare frame after the
// last topic is never shown (docs/tutorial.md).
//
// A page takes a tap only once it has been shown for more than deny_Frame frames, so a tap
// meant for the screen below does not skip a page unread; every page starts the count again.
// The tap on a topic's last page closes it: its read flags are set and flushed, the end
// callback runs once, then the host's tutorial_end.
class Tutorial_pop : public Popup, public TutorialOverlay {
  public:
    explicit Tutorial_pop(const engine::ClipContent& layout);

    // TutorialOverlay
    void _init(Services& services) override;
    bool wasReadTutorial(const std::string& topic) const override;
    void _call(const std::string& callFrame, std::function<void()> endFunc) override;
    engine::DisplayPtr view() override { return self(); }
    void _remove() override;

    std::shared_ptr<engine::Clip> tutorialBox;
    engine::DisplayPtr _bg;  // the backdrop: takes every tap, over the stage and both bands
    engine::KeyValueRecord* so = nullptr;
    std::string PLAY_FRAME;
    std::function<void()> finishFunction;
    int monitoringFrame = -1;
    int sameFrameCnt = 0;
    const int deny_Frame = 30;
    bool canTapFlg = false;

  private:
    void monitor();
    void tapped();
    void _end();
    void coverScreen();

    bool hostLinked_ = false;    // tutorial_end goes to the parent until _remove
    bool missingTopic_ = false;  // the topic asked for has no label: close on the next frame
};
