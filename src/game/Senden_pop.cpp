/*
 * Sells the two advertising campaigns. buy checks the stock and the money, takes the price and
 * starts the sending animation, whose end reaches sendingEnded; there one order is drawn, handed
 * to the result card and saved. refresh copies prices and stock at each opening, and buy works
 * from those copies. busy and closing_ keep a second purchase or a close from starting while
 * another step is under way.
 */
#include "src/game/Senden_pop.h"

#include "src/common/MyUtil.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OrderCard.h"
#include "src/game/SendMC.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Senden_pop);

Senden_pop::Senden_pop(const engine::ClipContent& layout)
    : Popup(layout, {"startFrame", "endFrame"}) {
    _window = findAs<engine::Clip>("_window");
    low_btn = findAs<engine::Clip>("_window.low_btn");
    high_btn = findAs<engine::Clip>("_window.high_btn");
    cancel_btn = find("_window.cancel_btn");
    x_btn = find("_window.x_btn");
    sendMC = findAs<SendMC>("_window.sendMC");
    cantMC = findAs<engine::Clip>("cantMC");
    shosai_pop = findAs<Ichiran_pop>("shosai_pop");
    if (auto tmp = findAs<engine::TextField>("cost_tmp")) {
        // Kept as markup, because refresh fills in the price and sets the result as markup again.
        costTmp_ = tmp->htmlText();
        tmp->visible = false;
    }
    if (cantMC) {
        cantMC->stop();
        cantMC->visible = false;
        cantMC->setTouchable(false);
    }
    gotoAndStop(1);
    visible = false;
}

void Senden_pop::_init(const AdvertOwner& office) {
    // Stored before anything else, since the callbacks below read office_ and the result card is
    // given it.
    office_ = office;
    attach(*office.services,
           {[this] { office_.askTutorial("senden"); }, [this] { office_.callSendenClose(); }});
    if (sendMC) sendMC->_init(services());
    if (shosai_pop) shosai_pop->_init(*this, office_);
    // The sounds come with the purchase and the close, once they are allowed.
    onTap(
        low_btn, [this] { buy(1); }, nullptr);
    onTap(
        high_btn, [this] { buy(2); }, nullptr);
    for (const engine::DisplayPtr& b : {cancel_btn, x_btn})
        onTap(
            b, [this] { closeTapped(); }, nullptr);
}

void Senden_pop::_start() {
    if (!attached()) return;
    refresh();
    // Only an opening resets this, so after a close the buttons stay dead until the next _start.
    closing_ = false;
    open();
    if (sendMC) sendMC->visible = false;
}

void Senden_pop::refresh() {
    const GameState& game = *office_.state;
    const Tables& t = services().tables;
    paidLv = t.getPaidLv(game.paid());
    orderList = game.orderList;
    // Both prices follow the repaid level, while the rank ranges below follow each campaign's own
    // level.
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
    // A full stock dims both campaigns whatever the money.
    bool full = static_cast<int>(orderList.size()) >= ORDER_MAX;
    for (const Campaign& c : campaigns) {
        if (!c.btn) continue;
        order_card::setHtml(
            *c.btn, "cost_txt",
            order_card::fillTemplate(costTmp_, "AAAA", MyUtil::converYenString(c.cost)));
        order_card::setText(*c.btn, "rank_txt", c.ranks);
        // Money equal to the cost is enough: with 1000 in hand, a cost of 1000 stays normal and
        // 1001 is dimmed. Dimming changes only the look, so buy checks stock and money again.
        c.btn->colorTransform = full || c.cost > game.money() ? dimmed : normal;
    }
}

bool Senden_pop::busy() const {
    return (sendMC && sendMC->isStart()) || (shosai_pop && shosai_pop->isStart());
}

void Senden_pop::buy(int campaign) {
    if (!attached() || busy() || closing_) return;
    // The stock is tested before the money, so a player with a full stock gets the notice even
    // when the campaign is too dear. Too little money ends the tap silently.
    if (static_cast<int>(orderList.size()) >= ORDER_MAX) {
        call_cannotMC();
        return;
    }
    double price = campaign == 2 ? HIGH_COST : LOW_COST;
    if (office_.state->money() < price) return;
    // The price is taken before the animation, while the order is drawn only after it, in
    // sendingEnded.
    office_.callPayMoney(price);
    services().sound.d_clickSE();
    // Remembered because sendingEnded runs later and needs to know which campaign was bought.
    selectNo = campaign;
    if (sendMC) {
        sendMC->_start([this] { sendingEnded(); });
    } else {
        sendingEnded();
    }
}

void Senden_pop::sendingEnded() {
    GameState& game = *office_.state;
    OrderEntry order = game.getOrder(selectNo);
    if (shosai_pop) shosai_pop->_start(selectNo, order);
    // One save keeps the payment, the new order and the company's seen flag together.
    game._save();
}

void Senden_pop::call_cannotMC() {
    // The notice's own visibility serves as its running flag, so repeated taps neither restart it
    // nor repeat the alert sound.
    if (!cantMC || cantMC->visible) return;
    services().sound.alertSE();
    cantMC->visible = true;
    cantMC->gotoAndPlay(1);
}

void Senden_pop::closeTapped() {
    // While the sending or the result card runs, a tap on either close button is ignored, so a
    // paid campaign still delivers its order.
    if (busy() || closing_) return;
    closing_ = true;
    services().sound.d_clickSE();
    close();
}

void Senden_pop::close_shousai() {
    closing_ = true;
    // Goes straight to closed() instead of through close(), which closeTapped uses.
    closed();
}
