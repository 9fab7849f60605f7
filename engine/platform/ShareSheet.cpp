#include "engine/platform/ShareSheet.h"

namespace engine {

void ShareSheet::release() {
    completed_ = nullptr;
    cancelled_ = nullptr;
    if (released_) return;
    released_ = true;
    dismiss();
}

void ShareSheet::notify(const std::function<void()>& listener) {
    if (released_ || !listener) return;
    // A copy: the listener usually releases the sheet, which drops the original under it.
    // The sheet too is kept alive: its last owner may be the one that lets it go.
    std::function<void()> run = listener;
    std::shared_ptr<ShareSheet> keep = weak_from_this().lock();
    run();
}

void RecordingShareSheet::clear() {
    ++clears;
    message.clear();
    urls.clear();
}

bool RecordingShareSheet::launch() {
    ++launches;
    return !failLaunch;
}

std::shared_ptr<ShareSheet> RecordingShareSheetService::make(const std::string& service) {
    if (failMake) return nullptr;
    auto sheet = std::make_shared<RecordingShareSheet>(service);
    made.push_back(sheet);
    return sheet;
}

}  // namespace engine
