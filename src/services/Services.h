#pragma once

#include "src/services/DeviceGeometry.h"

namespace engine {
class Scheduler;
class SymbolLibrary;
class RandomSource;
class HttpClient;
class BrowserOpener;
class PictureDecoder;
class KeyValueRecord;
class PictureWarmup;
class ShareSheetService;
}  // namespace engine
class Tables;
class BitMapMasta;
class MainSound;
class ShellCalls;
struct AdSlots;
struct ShareLinks;

// What scenes and dialogs use of the running game, handed to them at _init instead of being
// reached through Main. Main builds it once its tables are read and keeps it for the run; the
// objects it names live as long as Main. The pointers are null when the platform has no such
// service (no save store, no network, no browser).
struct Services {
    engine::Scheduler& scheduler;
    const engine::SymbolLibrary& library;
    const Tables& tables;
    BitMapMasta& bitmaps;
    MainSound& sound;
    engine::RandomSource& random;
    ShellCalls& shell;  // the ad latch and the review page
    // The screen: a screen taller than the stage moves the edge controls by edgeShift().
    DeviceGeometry geometry;
    engine::KeyValueRecord* so = nullptr;
    engine::HttpClient* http = nullptr;
    engine::BrowserOpener* browser = nullptr;
    engine::PictureWarmup* warmup = nullptr;  // pictures to make ready before they show
    engine::PictureDecoder* pictureDecoder = nullptr;
    // The banner slots and the shell's ad calls; there from the start-up on.
    AdSlots* ads = nullptr;
    // The device's share sheets (null: none, posts go to the tweet page) and what posts link.
    engine::ShareSheetService* shareSheets = nullptr;
    const ShareLinks* shareLinks = nullptr;

    double edgeShift() const { return geometry.edgeShift(); }
};
