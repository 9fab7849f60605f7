#include <cstdio>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Product.h"
#include "app/Runner.h"
#include "engine/desktop/ContactSheet.h"
#include "engine/desktop/Fonts.h"
#include "engine/platform/Log.h"

namespace {

int writeContactSheet(const std::string& path) {
    std::string err;
    if (!engine::installFontTextMetrics(&err)) engine::log::warning() << err;
    engine::PictureLibrary pictures;
    engine::ContactSheetResult r = engine::renderContactSheet(pictures, path);
    if (!r.written) engine::log::error() << "contact sheet: " << r.error;
    for (const auto& name : r.unreadable)
        engine::log::error() << "picture '" << name << "' could not be read";
    return r.written && r.unreadable.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::setSink(engine::log::stderrSink(product::logPrefix()));
    ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        engine::log::error() << parsed.error << "\n" << usageText();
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
