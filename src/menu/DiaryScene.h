#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/book/PageFlipBook.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class SettingPanel;
class GameState;
class ListBase;

// The register of the job seekers met: a page-flip book of 22 pages (front cover, ten spreads
// of a blank facing page and a page of four seekers, back cover) over a backdrop, with the
// count met out of 40 and a close button. It fades in and out over 0.3 s and plays the
// catalogue music while open. The swipe hint shows at each opening until a page has once
// passed half way (the save record keeps that for good).
class DiaryScene : public Popup {
  public:
    static constexpr int JOB_SEEKERS = 2;  // the view of _start: the job-seeker register
    static constexpr int REGISTER_SIZE = 40;
    static constexpr int SEEKERS_A_PAGE = 4;
    static constexpr int DATA_PAGES = 10;
    static constexpr int BOOK_PAGES = 22;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr int MUSIC = 9;
    static constexpr double BOOK_MARGIN = 50;  // the pages' top edge sits this far above centre
    static constexpr engine::Point HINT_AT{255, 570};

    explicit DiaryScene(const engine::ClipContent& layout);
    ~DiaryScene() override;

    void _init(SettingPanel& panel);
    void _start(int mode);
    void _remove();

    int pageNo() const { return _pageNo; }
    // Clamped to 0..22; a changed value turns the book there.
    void pageNo(int value);
    // Whether the seeker of this table number has been met (a missing entry: not met).
    bool isMet(int seeker) const;
    bool isFadingOut() const { return closeTw && closeTw->isPlaying(); }

    SettingPanel* parentMC = nullptr;
    int view_mode = 0;
    int _pageNo = 0;
    int beforeBgmNo = 0;
    int compCnt = 0;
    std::shared_ptr<engine::Clip> tutorialMC;  // the swipe hint, made on first need
    std::shared_ptr<engine::PropertyTween> startTw, closeTw;
    std::vector<std::shared_ptr<ListBase>> pages;
    std::shared_ptr<engine::PageFlipBook> book;
    engine::DisplayPtr _bg, _kyujin, close_btn;
    std::shared_ptr<engine::TextField> collect_txt;

  private:
    void buildPages();
    void showHint();
    void hideHint();
    void pageOpened();
    void startClosing();
    void closed();
    const GameState* state() const;
    engine::Subscriptions bookSubs_;  // the fades' ends and the book's events
};
