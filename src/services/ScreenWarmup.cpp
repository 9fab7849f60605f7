/*
 * Looks up what a symbol's layout shows and passes it to the picture warm-up as wants. Each entry
 * point first goes through takenWarmup() and does nothing when that gives null. A movie starts
 * with prepareMovie(), and later stretches come through prepareMovieFrames().
 */
#include "src/services/ScreenWarmup.h"

#include "engine/display/PictureWarmup.h"
#include "engine/timeline/LayoutShows.h"
#include "src/services/Services.h"

namespace {

engine::PictureWarmup* takenWarmup(const Services& services) {
    engine::PictureWarmup* warmup = services.warmup;
    return warmup && warmup->taken() ? warmup : nullptr;
}

// With texts false only pictures are asked for: a text wanted for a frame further ahead could
// lapse before it shows.
void want(engine::PictureWarmup& warmup, const engine::LayoutShows& shows, bool texts) {
    for (const engine::PicturePtr& p : shows.pictures) warmup.want(p);
    if (texts)
        for (const auto& t : shows.texts) warmup.wantText(t);
}

}  // namespace

void prepareScreen(const Services& services, std::string_view symbol,
                   const std::vector<engine::PicturePtr>& chosen) {
    engine::PictureWarmup* warmup = takenWarmup(services);
    if (!warmup) return;
    // Comes before the wants below; the movie functions leave it out and only add wants.
    warmup->newScreen();
    for (const engine::PicturePtr& p : chosen) warmup->want(p);
    want(*warmup, engine::layoutShows(services.library, symbol), true);
}

void prepareMovie(const Services& services, std::string_view symbol) {
    engine::PictureWarmup* warmup = takenWarmup(services);
    if (!warmup) return;
    want(*warmup, engine::layoutShows(services.library, symbol), true);
    prepareMovieFrames(services, symbol, 1, kMovieLookAhead);
}

void prepareMovieFrames(const Services& services, std::string_view symbol, int from, int to) {
    if (engine::PictureWarmup* warmup = takenWarmup(services))
        want(*warmup, engine::layoutShows(services.library, symbol, from, to), false);
}
