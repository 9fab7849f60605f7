/*
 * Runs a drop-in menu board whose timeline and open_ flag work together. _init must come first,
 * since it supplies the state and callbacks; _start then plays the opening and fills in the
 * totals, and _end plays the closing. The timeline calls back through the methods bound in the
 * constructor to stop at each end.
 */
#include "src/menu/SettingPanel.h"

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/menu/DiaryScene.h"
#include "src/menu/Kyujin_pop.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(SettingPanel);

SettingPanel::SettingPanel(const engine::ClipContent& layout) : Popup(layout) {
    _container = findAs<engine::Clip>("_container");
    if (_container) {
        reward_txt = _container->findAs<engine::TextField>("reward_txt");
        chukai_txt = _container->findAs<engine::TextField>("chukai_txt");
        debt_txt = _container->findAs<engine::TextField>("debt_txt");
        list_btn = _container->find("list_btn");
        kyujin_btn = _container->find("kyujin_btn");
        review_btn = _container->find("review_btn");
    }
    close_btn = find("close_btn");
    zukan_pop = findAs<DiaryScene>("zukan_pop");
    kyujin_pop = findAs<Kyujin_pop>("kyujin_pop");
    // A pattern that does not start with a number becomes 0 through atoi, which chainSE plays as
    // pattern 1.
    method("chainSE", [this](const std::string& pattern) {
        if (attached()) services().sound.chainSE(std::atoi(pattern.c_str()));
    });
    method("open_finish", [this] { open_finish(); });
    method("endOfFrame", [this] { endOfFrame(); });
    stop();
}

SettingPanel::~SettingPanel() = default;

void SettingPanel::_init(Services& s, MenuOwner owner) {
    // Stored before the two sub-screens are initialised, because they are handed this panel and
    // read the game through state().
    owner_ = std::move(owner);
    attach(s);
    if (!_container || !reward_txt || !chukai_txt || !debt_txt || !close_btn)
        engine::log::warning() << "SettingPanel: the layout lacks a total or the close button";
    if (zukan_pop) zukan_pop->_init(*this);
    if (kyujin_pop) kyujin_pop->_init(*this);
    onTap(list_btn, [this] {
        // Returns before the close button is hidden: without a register to open, nothing would
        // call zukanClose to bring it back.
        if (!zukan_pop) return;
        zukan_pop->_start(DiaryScene::JOB_SEEKERS);
        showCloseButton(false);
    });
    onTap(kyujin_btn, [this] {
        if (!kyujin_pop) return;
        kyujin_pop->_start();
        showCloseButton(false);
    });
    onTap(review_btn, [this] {
        if (owner_.review) owner_.review();
    });
    onTap(close_btn, [this] {
        if (owner_.close) owner_.close();
    });
    park();
    stop();
}

void SettingPanel::_remove() {
    if (zukan_pop) zukan_pop->_remove();
    if (kyujin_pop) kyujin_pop->_remove();
    detach();
    owner_.review = nullptr;
    stop();
}

void SettingPanel::_start() {
    // A second call while open must not replay the drop. After _end the flag is already false, so
    // a call during the lift restarts the opening.
    if (open_) return;
    open_ = true;
    visible = true;
    showCloseButton(false);
    gotoAndPlay("openFrame");
    _reload();
}

void SettingPanel::_end() {
    if (!open_) return;
    open_ = false;
    gotoAndPlay("closeFrame");
}

void SettingPanel::open_finish() {
    stop();
    showCloseButton(true);
}

void SettingPanel::endOfFrame() {
    stop();
    park();
}

void SettingPanel::showCloseButton(bool on) {
    if (close_btn) close_btn->visible = on;
}

void SettingPanel::zukanClose() {
    showCloseButton(true);
}

void SettingPanel::_reload() {
    // Without a state the old numbers and texts stay.
    if (!owner_.state) return;
    const GameState& s = *owner_.state;
    nokoriDebt = s.paid();
    totalChukai = s.totalChukai;
    totalGetReward = s.totalReward;
    if (reward_txt) reward_txt->text = MyUtil::converYenString(totalGetReward) + "円";
    if (chukai_txt) chukai_txt->text = MyUtil::split3degitNumber(totalChukai) + "人";
    if (debt_txt) debt_txt->text = MyUtil::converYenString(nokoriDebt) + "円";
}
