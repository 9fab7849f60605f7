#include <cstdio>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Runner.h"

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
    auto game = makeGame(o);
    return o.headless ? runHeadless(o, *game) : runWindow(o, *game);
}
