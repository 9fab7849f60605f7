/*
 * Drops coins from the machine and passes collected ones to the front desk. Each kind has a ring
 * of reusable coin objects, created on first use, and startedArray lists the coins of both kinds
 * not yet collected. A drop takes the next object, collects it first if it still lies there, then
 * places and lists it. Collection comes back through getREG or getBIG, which unlist the coin
 * before the scene hears of it. _init has to come before any drop.
 */
#include "src/frontdesk/Vender.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/FrontScene.h"
#include "src/game/BoldTxt.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Vender);

Vender::Vender(const engine::ClipContent& layout) : Clip(layout) {
    gotoAndStop(totalFrames());  // at rest until kicked
}

void Vender::_init(FrontScene& scene) {
    frontScene = &scene;
    services = scene.services;
}

void Vender::shake() {
    gotoAndPlay(1);
}

void Vender::_start() {
    if (!services) return;
    // Draws 1 to 20 out of 100 give a big coin, 21 to 100 a regular one.
    if (MyUtil::xGetRandom(services->random, 1, 100) <= BIG_CHANCE)
        big_start();
    else
        regular_start();
}

template <class CoinT>
std::shared_ptr<CoinT> Vender::slot(std::array<std::shared_ptr<CoinT>, SLOTS>& coins, int index,
                                    const char* symbol) {
    std::shared_ptr<CoinT>& coin = coins[static_cast<size_t>(index)];
    // The object is made once per slot and kept, so later turns of the ring reuse it. A missing
    // symbol returns null, and the caller drops nothing and stays on the same index.
    if (!coin) {
        coin = services->library.createWith<CoinT>(symbol, *this);
        if (!coin) {
            engine::log::warning() << "Vender: no " << symbol << " symbol; no coin drops";
            return nullptr;
        }
        addChild(coin);
        coin->_init();
    }
    return coin;
}

void Vender::big_start() {
    services->sound.manyCoinSE();
    auto coin = slot(bigArray, bigItr, "CoinBIG");
    if (!coin) return;
    collectIfLying(*coin);
    drop(*coin, big_start_p);
    bigItr = (bigItr + 1) % SLOTS;
}

void Vender::regular_start() {
    services->sound.singleCoinSE();
    auto coin = slot(regArray, regItr, "CoinREG");
    if (!coin) return;
    // The count includes big coins, but only a regular drop enforces it. With 9 lying, the oldest
    // is collected and the new one brings the list back to 9.
    if (startedArray.size() > MAX_LYING) startedArray.front()->_touch();
    // This must come before drop, which moves the coin: the value has to rise from where the coin
    // was lying.
    collectIfLying(*coin);
    drop(*coin, reg_start_p);
    regItr = (regItr + 1) % SLOTS;
}

void Vender::collectIfLying(Coin& coin) {
    auto lying = std::find_if(startedArray.begin(), startedArray.end(),
                              [&](const std::shared_ptr<Coin>& c) { return c.get() == &coin; });
    if (lying != startedArray.end()) coin._touch();
}

void Vender::drop(Coin& coin, engine::Point at) {
    engine::RandomSource& random = services->random;
    const int s = static_cast<int>(SCATTER);
    // With a scatter of 10, a regular coin's x falls between -20.7 and -0.7.
    coin.x = at.x + MyUtil::xGetRandom(random, -s, s);
    coin.y = at.y + MyUtil::xGetRandom(random, -s, s);
    coin.visible = true;
    coin.gotoAndPlay(1);
    startedArray.push_back(std::static_pointer_cast<Coin>(coin.self()));
    if (txtMC) raiseToTop(txtMC.get());  // the value text stays above the coins
}

bool Vender::takeFromFloor(const Coin& coin) {
    auto it = std::find_if(startedArray.begin(), startedArray.end(),
                           [&](const std::shared_ptr<Coin>& c) { return c.get() == &coin; });
    if (it == startedArray.end()) return false;
    startedArray.erase(it);
    return true;
}

void Vender::getREG(Coin& coin) {
    // The list decides whether a coin still counts, so a second report for the same drop credits
    // nothing.
    if (!takeFromFloor(coin)) return;            // collected already
    const engine::Point at = coin.pictureTop();  // the value rises from the coin itself
    if (frontScene) frontScene->getREG(at.x, at.y);
}

void Vender::getBIG(Coin& coin) {
    if (!takeFromFloor(coin)) return;
    const engine::Point at = coin.pictureTop();
    if (frontScene) frontScene->getBIG(at.x, at.y);
}

void Vender::getValEffect(double value, double x, double y) {
    if (!services) return;
    if (!txtMC) {
        txtMC = services->library.createAs<BoldTxt>("BoldTxt");
        if (!txtMC) return;
        txtMC->setTouchable(false);
    }
    addChild(txtMC);  // on top of the machine's children
    // One text object serves all values, so the old rise is stopped before the new one sets
    // position and alpha. For y = 50 the text starts at 20 and fades out at -80.
    if (txtTw) txtTw->stop();
    txtMC->setText("+" + MyUtil::converYenString(value) + "円");
    txtMC->x = x;
    txtMC->y = y - 30;
    txtMC->alpha = 1;
    txtMC->visible = true;
    txtTw = services->scheduler.tweens().tween(txtMC, TEXT_SECONDS, engine::ease::linear);
    txtTw->fromTo(engine::Prop::Y, txtMC->y, txtMC->y - TEXT_RISE)
        .fromTo(engine::Prop::Alpha, 1, 0);
    subs_.onComplete(txtTw, [this] { txtMC->visible = false; });
    txtTw->play();
}

void Vender::_endCheck() {
    while (!startedArray.empty()) startedArray.front()->_touch();
}

void Vender::_remove() {
    // The completion callback uses txtMC, so it is dropped before the tween stops and the text is
    // released.
    subs_.reset();
    if (txtTw) txtTw->stop();
    txtTw.reset();
    if (txtMC) txtMC->removeFromParent();
    txtMC.reset();
    for (auto& c : regArray)
        if (c) c->_remove();
    for (auto& c : bigArray)
        if (c) c->_remove();
    regArray = {};
    bigArray = {};
    // Coins still listed are discarded without credit; _endCheck has to run earlier if they are to
    // count.
    startedArray.clear();
    frontScene = nullptr;
}
