/*
 * Holds one table of effect calls on MainSound with the playback each must produce. The channel
 * test runs each row against a silent audio service and checks name, volume, repeat count and
 * channel, while the loudness test uses the asset and level columns to measure the sound files. A
 * row added here is therefore checked by both, and its asset must exist as a file.
 */
#pragma once

#include <functional>
#include <vector>

#include "src/services/MainSound.h"

// Every effect method with the asset, volume level and channel it must use.
struct EffectCase {
    // Only a label for failure messages; the call itself is in the next field. Methods that choose
    // between two sounds have one row for each, with the argument in the label.
    const char* method;
    std::function<void(MainSound&)> call;
    const char* asset;
    // The volume expected while the sound is on. It is a gain and not a fraction, so it may exceed
    // 1, as the 2 of DonSound does.
    double level;
    // True when the playback must be kept in seChannel, where the next exclusive effect cuts it
    // off.
    bool exclusive;
    // Rows that leave this out expect a single play; phoneSE gives 10000.
    int times = 1;
};

inline const std::vector<EffectCase>& effectCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that loop over it.
    static const std::vector<EffectCase> cases = {
        {"clickSE", [](MainSound& s) { s.clickSE(); }, "ClickSound", 1, false},
        {"d_clickSE", [](MainSound& s) { s.d_clickSE(); }, "DoubleClickSound", 1, false},
        {"cancelSE", [](MainSound& s) { s.cancelSE(); }, "CancelSound", 1, false},
        {"alertSE", [](MainSound& s) { s.alertSE(); }, "AlertSound", 1, false},
        {"addSE", [](MainSound& s) { s.addSE(); }, "AddSound", 1, false},
        {"autoDoorSE", [](MainSound& s) { s.autoDoorSE(); }, "AutoDoorSound", 0.5, false},
        {"gachaSE", [](MainSound& s) { s.gachaSE(); }, "GachaSound", 0.5, false},
        {"fallSE", [](MainSound& s) { s.fallSE(); }, "FallSound", 0.5, false},
        {"pitfallSE", [](MainSound& s) { s.pitfallSE(); }, "PitfallSound", 1, false},
        {"kickSE", [](MainSound& s) { s.kickSE(); }, "KickSound", 1, false},
        {"singleCoinSE", [](MainSound& s) { s.singleCoinSE(); }, "SingleCoinSound", 1, false},
        {"manyCoinSE", [](MainSound& s) { s.manyCoinSE(); }, "ManyCoinSound", 1, false},
        {"normaSE", [](MainSound& s) { s.normaSE(); }, "NormaSound", 0.7, false},
        {"bossyuSE", [](MainSound& s) { s.bossyuSE(); }, "BossyuSound", 1, false},
        {"laughSE", [](MainSound& s) { s.laughSE(); }, "LaughSound", 1, false},
        {"shutterSE", [](MainSound& s) { s.shutterSE(); }, "ShutterSound", 0.5, false},
        {"billSE", [](MainSound& s) { s.billSE(); }, "BillSound", 0.5, false},
        {"kaisouSE", [](MainSound& s) { s.kaisouSE(); }, "KaisouSound", 1, false},
        {"loseSE", [](MainSound& s) { s.loseSE(); }, "LoseSound", 1, false},
        {"flipSE", [](MainSound& s) { s.flipSE(); }, "FlipSound", 1, false},
        {"chainSE(1)", [](MainSound& s) { s.chainSE(1); }, "ChainSound", 1, false},
        {"chainSE(2)", [](MainSound& s) { s.chainSE(2); }, "Chain2Sound", 1, false},
        {"donSE", [](MainSound& s) { s.donSE(); }, "DonSound", 2, false},
        {"totalSE", [](MainSound& s) { s.totalSE(); }, "TotalSound", 0.5, false},
        {"rankupSE(1)", [](MainSound& s) { s.rankupSE(1); }, "HoshuViewSound", 1, false},
        {"rankupSE(2)", [](MainSound& s) { s.rankupSE(2); }, "HoshuAfterSound", 1, false},
        {"hensai2SE", [](MainSound& s) { s.hensai2SE(); }, "Hensai2Sound", 1, false},
        {"trushSE", [](MainSound& s) { s.trushSE(); }, "TrushSound", 1, false},
        {"hirakuSE", [](MainSound& s) { s.hirakuSE(); }, "E6Sound", 1, false},
        {"rouletteSE", [](MainSound& s) { s.rouletteSE(); }, "RouletteSound", 0.5, true},
        {"callingSE", [](MainSound& s) { s.callingSE(); }, "CallingSound", 1, true},
        {"interruptSE", [](MainSound& s) { s.interruptSE(); }, "InterruptSound", 1, true},
        {"phoneSE", [](MainSound& s) { s.phoneSE(); }, "PhoneSound", 1, true, 10000},
        {"shockSE", [](MainSound& s) { s.shockSE(); }, "E1Sound", 1, true},
        {"hensaiSE", [](MainSound& s) { s.hensaiSE(); }, "Hensai1Sound", 1, true},
        {"endSE", [](MainSound& s) { s.endSE(); }, "EndSound", 1, true},
        {"winSE", [](MainSound& s) { s.winSE(); }, "WinSound", 1, true},
    };
    return cases;
}
