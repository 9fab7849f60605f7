/*
 * Timers and the timers it creates share a TimerCore with the time, the pass number and the
 * running list. start() puts a timer on the list; fireDue() collects the due ones, sorts them,
 * calls their handlers and then sweeps out the halted. Stopping only clears a flag, so a restart
 * before the sweep must not list the timer twice.
 */
#include "engine/anim/Timers.h"

#include <algorithm>

namespace engine {

namespace {
// Engine time adds up 1/30 s steps; a timer due within this of now is due.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

Timer::Timer(double delaySeconds, int repeatCount, Handler handler)
    : delay_(delaySeconds < 0 ? 0 : delaySeconds),
      repeatCount_(repeatCount < 0 ? 0 : repeatCount),
      handler_(std::move(handler)) {}

void Timer::start() {
    if (running_) return;
    auto core = core_.lock();
    if (!core) return;
    // A timer of 3 repeats stopped after 2 fires once more, while one that has finished all 3
    // begins again from 0.
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
    running_ = true;
    due_ = core->now + delay_;
    seq_ = ++core->seq;
    // A timer started by a handler in pass 7 is armed for pass 8, even with a delay of 0.
    armPass_ = core->pass + 1;
    if (!listed_) {
        listed_ = true;
        core->running.push_back(shared_from_this());
    }
}

void Timer::stop() {
    running_ = false;
}

void Timer::reset() {
    running_ = false;
    count_ = 0;
}

Timers::~Timers() {
    for (auto& t : core_->running) t->listed_ = false;
}

TimerPtr Timers::create(double delaySeconds, int repeatCount, Timer::Handler handler) {
    auto t = std::make_shared<Timer>(delaySeconds, repeatCount, std::move(handler));
    t->core_ = core_;
    return t;
}

TimerPtr Timers::createMs(double delayMs, int repeatCount, Timer::Handler handler) {
    return create(delayMs / 1000.0, repeatCount, std::move(handler));
}

TimerPtr Timers::after(double delaySeconds, Timer::Handler handler) {
    auto t = create(delaySeconds, 1, std::move(handler));
    t->start();
    return t;
}

void Timers::fireDue() {
    TimerCore& c = *core_;
    uint64_t pass = ++c.pass;
    // Handlers run from this separate list because they may start timers, which grows c.running.
    std::vector<TimerPtr> due;
    for (const auto& t : c.running)
        if (t->running_ && t->armPass_ <= pass && t->due_ <= c.now + kDueEpsilon) due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](const TimerPtr& a, const TimerPtr& b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->seq_ < b->seq_;
    });
    for (const auto& t : due) {
        // An earlier handler may have stopped or restarted it.
        if (!t->running_ || t->armPass_ > pass) continue;
        // Counted before the call, so a one-shot's handler already finds it halted and can start()
        // it again.
        ++t->count_;
        if (t->repeatCount_ > 0 && t->count_ >= t->repeatCount_)
            t->running_ = false;
        else
            t->due_ += t->delay_;
        if (t->handler_) {
            auto h = t->handler_;  // the handler may replace itself
            h(*t);
        }
    }
    std::erase_if(c.running, [](const TimerPtr& t) {
        if (t->running_) return false;
        t->listed_ = false;
        return true;
    });
}

size_t Timers::runningCount() const {
    return std::count_if(core_->running.begin(), core_->running.end(),
                         [](const TimerPtr& t) { return t->running(); });
}

}  // namespace engine
