/*
 * Turns the command line into one run of the game, or into a short answer that needs no game.
 * Help, version and the contact sheet return before a save folder is touched. Otherwise the input
 * script is loaded, the save folder prepared unless this is a demo, and the game built, in that
 * order, before the headless or window runner takes over. Bad options or an unloadable script exit
 * with 2, a failed sheet or save folder with 1.
 */
#include <cstdio>
#include <memory>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Product.h"
#include "app/Runner.h"
#include "app/ScriptInput.h"
#include "engine/desktop/ContactSheet.h"
#include "engine/desktop/Fonts.h"
#include "engine/platform/JsonFileStore.h"
#include "engine/platform/Log.h"

namespace {

// Failing font metrics only bring a warning, but a single unreadable picture makes the result 1
// even when the sheet was written.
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

// The folder the save records go to, made ready before anything is shown: a player must never
// play a session whose progress cannot be kept. False after saying why, in one line.
bool prepareSaveDir(Options& o) {
    if (o.saveDir.empty()) o.saveDir = engine::JsonFileStore::defaultDir(product::kName);
    if (o.saveDir.empty()) {
        engine::log::error() << "no save folder: HOME and XDG_DATA_HOME are not set to a path; "
                                "give one with --save-dir";
        return false;
    }
    std::string reason;
    if (engine::JsonFileStore::prepareDir(o.saveDir, &reason)) return true;
    engine::log::error() << "cannot keep progress in the save folder \""
                         << engine::log::printable(o.saveDir) << "\": " << reason;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::setSink(engine::log::stderrSink(product::logPrefix()));
    ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        engine::log::error() << engine::log::printable(parsed.error) << "\n" << usageText();
        return 2;
    }
    Options o = parsed.options;
    if (o.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    if (!o.contactSheet.empty()) return writeContactSheet(o.contactSheet);
    // Stays null without an input file, and the runner is then passed a null pointer; declared
    // before the game, it is destroyed after it.
    std::unique_ptr<engine::InputScriptPlayer> script;
    if (!o.inputFile.empty() && !loadInputScript(o.inputFile, script)) return 2;
    // Fills an empty o.saveDir in place, so it must run before makeGame is given o.
    if (!o.demo && !prepareSaveDir(o)) return 1;
    auto game = makeGame(o);
    return o.headless ? runHeadless(o, *game, script.get()) : runWindow(o, *game, script.get());
}
