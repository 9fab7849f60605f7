/*
 * Runs one counter conversation by passing control between the talk, the chooser and the front
 * desk. _start opens the talk, which calls call_InterFace to bring up the chooser; the chooser
 * answers with _selected or _deny, and the talk finishes through _end. selectNo carries the choice
 * from the chooser's answer to _end, and serviceFlg marks the service as running.
 */
#include "src/frontdesk/Service_pop.h"

#include "engine/platform/Log.h"
#include "src/frontdesk/CharTalk.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/KyujinInterFace.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Service_pop);

Service_pop::Service_pop(const engine::ClipContent& layout) : Popup(layout) {
    charTalk = findAs<CharTalk>("charTalk");
    kyujin_interface = findAs<KyujinInterFace>("kyujin_interface");
    if (!charTalk || !kyujin_interface)
        engine::log::warning() << "Service_pop: the layout lacks charTalk or kyujin_interface";
}

Service_pop::~Service_pop() = default;

void Service_pop::_init(ServiceOwner owner) {
    owner_ = std::move(owner);
    if (!owner_.state || !owner_.services) {
        engine::log::warning() << "Service_pop: _init without a game";
        return;
    }
    attach(*owner_.services);
    if (kyujin_interface) kyujin_interface->_init(*this);
    if (charTalk)
        charTalk->_init(services(), {owner_.state, [this] { call_InterFace(); },
                                     [this](int response) { _end(response); }});
}

void Service_pop::_start(std::shared_ptr<Customer> customer) {
    if (!attached() || !customer || !charTalk || !kyujin_interface) return;
    // The rank is read anew for each seeker, so a change during the day counts from the next
    // service.
    boostLv = owner_.boostLv ? owner_.boostLv() : 0;
    targetMC = std::move(customer);
    targetTableNo = targetMC->getTableNo();
    selectNo = 0;
    // Set before the talk starts, because _end ignores calls while it is false.
    serviceFlg = true;
    open();
    charTalk->open();
    kyujin_interface->park();
    kyujin_interface->gotoAndStop(1);
    charTalk->_start(targetTableNo);
}

void Service_pop::_remove() {
    if (kyujin_interface) kyujin_interface->_remove();
    if (charTalk) charTalk->_remove();
    kyujin_interface.reset();
    charTalk.reset();
    targetMC.reset();
    serviceFlg = false;
}

void Service_pop::call_InterFace() {
    if (kyujin_interface) kyujin_interface->_start();
}

int Service_pop::indexOf(int slot) const {
    // Slots count from 1 and stock positions from 0, so without a chooser slot 1 is position 0.
    return kyujin_interface ? kyujin_interface->indexOf(slot) : slot - 1;
}

void Service_pop::_selected(int slot) {
    selectNo = slot;
    kyujin_interface->visible = false;
    int index = indexOf(slot);
    std::vector<OrderEntry>& stock = getOrder();
    // Without a game the stock is the empty list, so this check also keeps state() below from
    // dereferencing null.
    if (index < 0 || index >= static_cast<int>(stock.size())) {
        engine::log::warning() << "Service_pop: no stock entry " << index << " to introduce";
        return;
    }
    // stock refers to the live list, so the company number is copied out before useStock works on
    // that list.
    int company = stock[static_cast<size_t>(index)].kigyouNo;
    state().useStock(index);
    charTalk->_after(company);
}

void Service_pop::_deny() {
    selectNo = DENIED;
    kyujin_interface->visible = false;
    charTalk->_end();
}

void Service_pop::_end(int response) {
    if (!serviceFlg) return;  // one end per service
    serviceFlg = false;
    int index = indexOf(selectNo);
    // The flag and the target are cleared before the callback runs, so the front desk may start
    // the next service from inside service_end without this call wiping it afterwards.
    std::shared_ptr<Customer> tg = std::move(targetMC);
    targetMC.reset();
    if (owner_.service_end) owner_.service_end(tg, index, response);
}

std::vector<OrderEntry>& Service_pop::getOrder() {
    // The fallback is a member because the caller receives a reference that must outlive the call.
    return owner_.state ? owner_.state->orderList : empty_;
}
