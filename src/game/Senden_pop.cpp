#include "src/game/Senden_pop.h"

#include "src/common/MyUtil.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OrderCard.h"
#include "src/game/SendMC.h"
#include "src/shell/Main.h"
#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Senden_pop);

Senden_pop::Senden_pop(const engine::ClipContent& layout) : Clip(layout) {
    _window = findAs<engine::Clip>("_window");
    low_btn = findAs<engine::Clip>("_window.low_btn");
    high_btn = findAs<engine::Clip>("_window.high_btn");
    cancel_btn = find("_window.cancel_btn");
    x_btn = find("_window.x_btn");
    sendMC = findAs<SendMC>("_window.sendMC");
    cantMC = findAs<engine::Clip>("cantMC");
    shosai_pop = findAs<Ichiran_pop>("shosai_pop");
    if (auto tmp = findAs<engine::TextField>("cost_tmp")) {
        costTmp_ = tmp->htmlText();
        tmp->visible = false;
    }
    if (cantMC) {
        cantMC->stop();
        cantMC->visible = false;
        cantMC->setTouchable(false);
    }
    method("windowOpened", [this] { windowOpened(); });
    method("windowClosed", [this] { windowClosed(); });
    gotoAndStop(1);
    visible = false;
}

void Senden_pop::_init(const AdvertOwner& office) {
    office_ = office;
    main_ = &office.gameScene->main;
    if (sendMC) sendMC->_init(*main_);
    if (shosai_pop) shosai_pop->_init(*this, office_);
    auto onBuy = [this](int campaign) {
        return [this, campaign](engine::InputEvent& e) {
            if (!e.tap) return;
            buy(campaign);
        };
    };
    if (low_btn) low_btn->on(engine::EventType::Release, onBuy(1));
    if (high_btn) high_btn->on(engine::EventType::Release, onBuy(2));
    for (const engine::DisplayPtr& b : {cancel_btn, x_btn}) {
        if (!b) continue;
        b->on(engine::EventType::Release, [this](engine::InputEvent& e) {
            if (!e.tap) return;
            closeTapped();
        });
    }
}

void Senden_pop::_start() {
    if (!main_) return;
    refresh();
    closing_ = false;
    x = 0;
    y = 0;
    visible = true;
    gotoAndPlay("startFrame");
    if (sendMC) sendMC->visible = false;
}

void Senden_pop::windowOpened() {
    office_.askTutorial("senden");
}

void Senden_pop::refresh() {
    GameScene& game = *office_.gameScene;
    const Tables& t = *main_->_tables;
    paidLv = t.getPaidLv(game.paid);
    orderList = game.orderList;
    LOW_COST = static_cast<double>(t.getSendenLowCost(paidLv));
    HIGH_COST = static_cast<double>(t.getSendenHighCost(paidLv));

    struct Campaign {
        std::shared_ptr<engine::Clip> btn;
        double cost;
        std::string ranks;
    } campaigns[] = {
        {low_btn, LOW_COST,
         order_card::rankRange(t.getSendenUnderRankLOW(game.sendenLowLv),
                               t.getSendenOverRankLOW(game.sendenLowLv))},
        {high_btn, HIGH_COST,
         order_card::rankRange(t.getSendenUnderRankHIGH(game.sendenHighLv),
                               t.getSendenOverRankHIGH(game.sendenHighLv))},
    };
    bool full = static_cast<int>(orderList.size()) >= ORDER_MAX;
    for (const Campaign& c : campaigns) {
        if (!c.btn) continue;
        order_card::setHtml(
            *c.btn, "cost_txt",
            order_card::fillTemplate(costTmp_, "AAAA", MyUtil::converYenString(c.cost)));
        order_card::setText(*c.btn, "rank_txt", c.ranks);
        c.btn->colorTransform = full || c.cost > game.money ? dimmed : normal;
    }
}

bool Senden_pop::busy() const {
    return (sendMC && sendMC->isStart()) || (shosai_pop && shosai_pop->isStart());
}

void Senden_pop::buy(int campaign) {
    if (!main_ || busy() || closing_) return;
    if (static_cast<int>(orderList.size()) >= ORDER_MAX) {
        call_cannotMC();
        return;
    }
    GameScene& game = *office_.gameScene;
    double price = campaign == 2 ? HIGH_COST : LOW_COST;
    if (game.money < price) return;
    game.payMoney(price);
    main_->d_clickSE();
    selectNo = campaign;
    if (sendMC) {
        sendMC->_start([this] { sendingEnded(); });
    } else {
        sendingEnded();
    }
}

void Senden_pop::sendingEnded() {
    GameScene& game = *office_.gameScene;
    OrderEntry order = game.getOrder(selectNo);
    if (shosai_pop) shosai_pop->_start(selectNo, order);
    // One save keeps the payment, the new order and the company's seen flag together.
    game._save();
}

void Senden_pop::call_cannotMC() {
    if (!cantMC || cantMC->visible) return;
    main_->alertSE();
    cantMC->visible = true;
    cantMC->gotoAndPlay(1);
}

void Senden_pop::closeTapped() {
    if (busy() || closing_) return;
    closing_ = true;
    main_->d_clickSE();
    gotoAndPlay("endFrame");
}

void Senden_pop::windowClosed() {
    visible = false;
    office_.callSendenClose();
}

void Senden_pop::close_shousai() {
    closing_ = true;
    windowClosed();
}
