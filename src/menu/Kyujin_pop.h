#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class SettingPanel;
class TabletMC;

// The company catalogue: the 24 companies, one card a page, in three genre tabs of eight
// pages. Unlocked companies show their card, locked ones question marks. A page change slides
// the leaving card out and the coming one in over 0.3 s; the selected genre is kept from one
// opening to the next, and each opening starts on page 1 with a fresh copy of the unlocks.
class Kyujin_pop : public Popup {
  public:
    static constexpr int MAX_PAGE = 8;
    static constexpr int MENTAL_MODE = 1, VITAL_MODE = 2, BLACK_MODE = 3;
    static constexpr int GENRES = 3;
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr int MUSIC = 9;
    static constexpr engine::Point center_point{140.05, 264.15};
    static constexpr engine::Point left_point{12.55, 264.15};
    static constexpr engine::Point right_point{500.5, 264.15};

    explicit Kyujin_pop(const engine::ClipContent& layout);
    ~Kyujin_pop() override;

    void _init(SettingPanel& panel);
    void _start();
    void _remove();

    int pageNo() const { return _pageNo; }
    // Clamped to 1..8; a changed page is stored and the arrows follow it.
    void pageNo(int page);
    // The company on a page of a genre.
    static int companyOf(int page, int genre) { return (page - 1) * GENRES + genre; }
    // Whether the copy taken at opening marks the company unlocked (a missing entry: locked).
    bool isUnlocked(int company) const;
    bool isSliding() const;

    int SELECT_MODE = MENTAL_MODE;
    int _pageNo = 1;
    std::vector<int> saveData;
    int beforeBgmNo = 0;
    std::shared_ptr<engine::PropertyTween> leftTw, rightTw;
    SettingPanel* parentMC = nullptr;

    engine::DisplayPtr close_btn, prev_btn, next_btn;
    std::array<std::shared_ptr<engine::Clip>, GENRES> gyoshu;
    std::shared_ptr<TabletMC> older, newer;

  private:
    void selectGenre(int genre);
    void reload();
    // One page on (+1) or back (-1), with the slide.
    void step(int direction);
    void slideEnded();
    void finishSlide();
    int shownCompany(int page) const;
    engine::Subscriptions slideSubs_;
};
