#include <cstdio>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "engine/desktop/ContactSheet.h"
#include "engine/desktop/Fonts.h"

namespace {

int writeContactSheet(const std::string& path) {
    std::string err;
    if (!engine::installFontTextMetrics(&err)) std::fprintf(stderr, "velmora: %s\n", err.c_str());
    engine::PictureLibrary pictures;
    engine::ContactSheetResult r = engine::renderContactSheet(pictures, path);
    if (!r.written) std::fprintf(stderr, "velmora: contact sheet: %s\n", r.error.c_str());
    for (const auto& name : r.unreadable)
        std::fprintf(stderr, "velmora: picture '%s' could not be read\n", name.c_str());
    return r.written && r.unreadable.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", parsed.error.c_str(), usageText());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    if (!o.contactSheet.empty()) return writeContactSheet(o.contactSheet);
    auto game = makeGame(o);
    return o.headless ? runHeadless(o, *game) : runWindow(o, *game);
}
