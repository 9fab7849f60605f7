/*
 * Draws the stage again off screen and saves it as a PNG for each picture asked for. A failure,
 * thrown or returned, is logged and kept in a flag that is never cleared, so the run goes on and
 * reports it at the end. atEnd() relies on the frame number that afterFrame() stored last.
 */
#include "app/Screenshots.h"

#include "engine/desktop/Offscreen.h"
#include "engine/platform/Log.h"

Screenshots::Screenshots(const Options& options, int width, int height)
    : options_(options), width_(width), height_(height) {}

// Defined here because the header only declares OffscreenRenderer, and the unique_ptr needs the
// full type to delete it.
Screenshots::~Screenshots() = default;

void Screenshots::shoot(const engine::Stage& stage, const std::string& path) {
    try {
        // Made for the first picture and then reused.
        if (!renderer_) renderer_ = std::make_unique<engine::OffscreenRenderer>(width_, height_);
        renderer_->render(stage, stage.stageWidth, stage.stageHeight);
        std::string err;
        if (!renderer_->savePng(path, &err)) {
            engine::log::error() << "screenshot failed: " << engine::log::printable(err);
            failed_ = true;
        }
    } catch (const std::exception& e) {
        engine::log::error() << "screenshot failed: " << e.what();
        failed_ = true;
    }
}

void Screenshots::afterFrame(int n, const engine::Stage& stage) {
    lastFrame_ = n;
    for (const auto& [frame, path] : options_.screenshotsAt)
        if (frame == n) shoot(stage, path);
}

void Screenshots::atEnd(const engine::Stage& stage) {
    if (!options_.screenshot.empty()) shoot(stage, options_.screenshot);
    // A run whose length was not known beforehand (a script, a closed window) may end first.
    for (const auto& [frame, path] : options_.screenshotsAt) {
        if (frame <= lastFrame_) continue;
        engine::log::error() << "screenshot " << engine::log::printable(path) << " not written: "
                             << "the run ended after frame " << lastFrame_ << ", before frame "
                             << frame;
        failed_ = true;
    }
}
