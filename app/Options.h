#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the command line asked for.
struct Options {
    bool headless = false;
    int frames = -1;  // -1: the window runs until closed; headless runs kDefaultHeadlessFrames
    bool seedGiven = false;
    uint64_t seed = 0;
    int width = 0, height = 0;  // --size; 0: the window's own size (640x960 headless)
    std::string screenshot;     // after the last frame
    std::vector<std::pair<int, std::string>> screenshotsAt;  // after frame N (1-based)
    std::string saveDir;
    std::string appserver;  // HOST or HOST:PORT as the address check takes it; empty: none
    std::string inputFile;
    std::string contactSheet;  // write every picture in a grid to this PNG, then exit
    bool demo = false;         // the engine's demo scene instead of the game
    bool help = false;
    bool version = false;

    static constexpr int kDefaultHeadlessFrames = 30;
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: the command line is bad (exit code 2)
};

ParsedOptions parseOptions(int argc, const char* const* argv);
const char* usageText();
