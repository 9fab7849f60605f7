#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"
#include "src/game/GameState.h"

class Service_pop;
class KyujinMC;

// The job-offer chooser: the job-order stock as offer cards, three to a page, each with two
// plates (openings and company; success rate and base fee) over it. A tapped card zooms to the
// middle with the success-rate box; the introduce button takes the zoomed offer, the refuse
// button sends the seeker to the trap door. Pages change by the arrows or a horizontal swipe.
class KyujinInterFace : public Popup {
  public:
    static constexpr int SLOTS = 3;
    static constexpr double SMALL_SCALE = 0.46;
    static constexpr double ZOOM_SECONDS = 0.2;
    static constexpr double ZOOM_X = 320, ZOOM_Y = 420;

    explicit KyujinInterFace(const engine::ClipContent& layout);
    ~KyujinInterFace() override;

    void _init(Service_pop& service);
    void _start();
    void _remove();

    int pageNo() const { return _pageNo; }
    // Clamped to 1..MAX_PAGE; a changed page clears the selection, reloads and sets the arrows.
    void pageNo(int page);
    int selectNo() const { return _selectNo; }
    // Shows the introduce button unless 0.
    void selectNo(int slot);

    // Re-reads the stock and fills the page.
    void reload();
    // The stock position of a slot (1..3) on the current page.
    int indexOf(int slot) const { return (_pageNo - 1) * SLOTS + slot - 1; }
    // The openings text of a count, from the layout's templates.
    std::string openingsHtml(int openings) const;
    // The fee the box shows: base fee times the boost multiplier, unrounded.
    static int64_t boxFee(double baseFee, int boostRank);
    bool isZooming() const { return kakudaiTw && kakudaiTw->isPlaying(); }

    std::array<std::shared_ptr<KyujinMC>, SLOTS> kyujin;
    std::array<std::shared_ptr<engine::Clip>, SLOTS> numMC, sucessMC;
    std::shared_ptr<engine::Clip> seikouritsuBox, hopeMC, statusBox;
    engine::DisplayPtr tobrel_btn, deny_btn, next_btn, prev_btn;
    std::vector<OrderEntry>* orderList = nullptr;
    int _pageNo = 1;
    int MAX_PAGE = 2;
    int _selectNo = 0;
    std::shared_ptr<engine::PropertyTween> kakudaiTw;
    std::array<engine::Point, SLOTS> ptAry;

  private:
    int entries() const { return orderList ? static_cast<int>(orderList->size()) : 0; }
    const OrderEntry* entryOf(int slot) const;
    void resetCards();
    void fillPlates(int slot, const OrderEntry& e, bool match);
    void fillBox(int slot, const OrderEntry& e);
    void tapCard(int slot, const engine::InputEvent& e);
    void zoom(int slot);
    void shrink(int slot);
    void tapIntroduce(const engine::InputEvent& e);
    void setArrows();
    void raiseAbove(const engine::DisplayPtr& obj, const engine::DisplayObject* below);
    int seekerGenre() const;

    Service_pop* service_ = nullptr;
    std::string numTmp_, zeroTmp_;
};
