#include "app/Screenshots.h"

#include <cstdio>

#include "engine/desktop/Offscreen.h"

Screenshots::Screenshots(const Options& options, int width, int height)
    : options_(options), width_(width), height_(height) {}

Screenshots::~Screenshots() = default;

void Screenshots::shoot(const engine::Stage& stage, const std::string& path) {
    try {
        if (!renderer_) renderer_ = std::make_unique<engine::OffscreenRenderer>(width_, height_);
        renderer_->render(stage, stage.stageWidth, stage.stageHeight);
        std::string err;
        if (!renderer_->savePng(path, &err)) {
            std::fprintf(stderr, "velmora: screenshot failed: %s\n", err.c_str());
            failed_ = true;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: screenshot failed: %s\n", e.what());
        failed_ = true;
    }
}

void Screenshots::afterFrame(int n, const engine::Stage& stage) {
    for (const auto& [frame, path] : options_.screenshotsAt)
        if (frame == n) shoot(stage, path);
}

void Screenshots::atEnd(const engine::Stage& stage) {
    if (!options_.screenshot.empty()) shoot(stage, options_.screenshot);
}
