#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GameState;
struct Services;

// What the phone dialog asks of the front desk that places it; the phone's day part fills it.
struct TelOwner {
    GameState* state = nullptr;
    Services* services = nullptr;
    int dayMusic = 0;  // the music a won duel goes back to (the business day's)
    // The reward a won duel brings for a company, in yen (shown, credited and thanked for).
    std::function<int64_t(int company)> getGumbleReward;
    // The duel was won: the reward goes to the day's gamble reward.
    std::function<void(int company)> onSuceedGumbling;
    // The call is over (once per call).
    std::function<void()> phone_end;
    // An integer from lowest to highest, both included (the event of a call).
    std::function<int(int lowest, int highest)> draw;
    // The front desk's tutorial host, for the duel's topics: true when the topic is read or
    // there is no overlay (empty: true); a topic shown without the read test.
    std::function<bool(const std::string& topic, std::function<void()> endFunc)> check_tutorial;
    std::function<void(const std::string& topic)> call_tutorial;
};
