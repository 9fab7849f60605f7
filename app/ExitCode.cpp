/*
 * Picks a finished run's exit code: a quit with code 0 falls through to the save and screenshot
 * checks, and a platform without a store skips the save check.
 */
#include "app/ExitCode.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"

int exitCodeOf(const engine::Platform& platform, bool screenshotsFailed) {
    if (platform.lifecycle.quitRequested() && platform.lifecycle.exitCode() != 0)
        return platform.lifecycle.exitCode();
    if (platform.store && platform.store->unsaved()) {
        engine::log::error() << "the last save did not reach the save folder: the progress "
                                "since the last good save is lost";
        return 1;
    }
    return screenshotsFailed ? 1 : 0;
}
