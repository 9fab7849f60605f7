#pragma once

#include <memory>

#include "src/frontdesk/Customer.h"
#include "src/frontdesk/DayPart.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/PitfallDrop.h"

// The counter through the day: whether it is free (FRONT_STATUS), the hand-over of the seeker
// standing there to the counter dialog (service_pop) and back, and the trap door (_hole) for a
// refused one. An open service holds the day.
class CounterDesk : public DayPart {
  public:
    // The dialog's owner calls and the trap door's drop.
    void wired(FrontScene& scene) override;
    void dayStarted() override;  // the dialog off screen
    bool holdsDay() const override;
    void dayEnded() override { FRONT_STATUS = FrontScene::notBUSY; }
    void removed() override;  // the dialog and the trap door

    // A seeker reached the counter: served while placements are possible, else sent out.
    void arriveFront(Customer& tg);
    // The seeker reached the counter while placements are possible: the day pauses, the
    // seeker is marked met and the counter dialog opens for them.
    void service_start(std::shared_ptr<Customer> tg);
    // From the counter dialog. selectNo: the stock position of the chosen company, negative
    // when refused (the seeker drops through the trap door); response 0, 1, 2: the reply.
    void service_end(std::shared_ptr<Customer> tg, int selectNo, int response);
    // From the falling figure: the door closes; the counter is free once it has.
    void anyFallen();

    int FRONT_STATUS = FrontScene::notBUSY;
    // The seeker standing at the counter while the counter dialog is open.
    std::shared_ptr<Customer> serviceCustomer;

  private:
    // Without a counter dialog the seeker leaves untalked and the counter is free again.
    void serviceUnavailable(Customer& tg);

    FrontScene* scene_ = nullptr;
    std::unique_ptr<PitfallDrop> drop_;
};
