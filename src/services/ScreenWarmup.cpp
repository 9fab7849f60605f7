#include "src/services/ScreenWarmup.h"

#include "engine/display/PictureWarmup.h"
#include "engine/timeline/LayoutShows.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/services/Services.h"

namespace {

engine::PictureWarmup* takenWarmup(const Services& services) {
    engine::PictureWarmup* warmup = services.warmup;
    return warmup && warmup->taken() ? warmup : nullptr;
}

}  // namespace

void prepareScreen(const Services& services, std::string_view symbol,
                   const std::vector<engine::PicturePtr>& chosen) {
    engine::PictureWarmup* warmup = takenWarmup(services);
    if (!warmup) return;
    for (const engine::PicturePtr& p : chosen) warmup->want(p);
    engine::LayoutShows shows = engine::layoutShows(services.library, symbol);
    for (const engine::PicturePtr& p : shows.pictures) warmup->want(p);
    for (const auto& t : shows.texts) warmup->wantText(t);
}

void prepareMovie(const Services& services, std::string_view symbol) {
    engine::PictureWarmup* warmup = takenWarmup(services);
    const engine::SymbolDef* d = services.library.symbol(symbol);
    if (!warmup || !d) return;
    // Texts are kept ready for a moment only: those of its first frame.
    prepareScreen(services, symbol);
    for (const engine::PicturePtr& p :
         engine::layoutShows(services.library, symbol, d->frames).pictures)
        warmup->want(p);
}
