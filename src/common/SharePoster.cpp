/*
 * Posts a message through a share sheet, or through the tweet page where sheets are unsupported.
 * post builds, fills and launches the sheet, which stays in sheet_ until release() lets go of it.
 */
#include "src/common/SharePoster.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/ShareSheet.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"

std::string SharePoster::shareText(const std::string& message) {
    return message + kTitleSuffix;
}

std::string SharePoster::sheetText(const std::string& shareText, const std::string& downloadLink) {
    return shareText + "\n软件下载：" + downloadLink + "\n\n";
}

bool SharePoster::post(engine::ShareSheetService* sheets, const ShareLinks* links,
                       const std::string& message) {
    const std::string text = shareText(message);
    try {
        if (!sheets || !sheets->supported()) {
            if (links && links->tweet) links->tweet(text);
            return false;
        }
        release();
        sheet_ = sheets->make(engine::ShareSheetService::kTwitter);
        // No sheet still counts as the sheet's way, so tapped plays the click.
        if (!sheet_) return true;
        // Both callbacks are set before launch, so an early end of the sheet is not missed.
        sheet_->onCompletion([this] { release(); });
        sheet_->onCancellation([this] { release(); });
        sheet_->clear();
        sheet_->setMessage(sheetText(text, links ? links->downloadLink : ""));
        sheet_->addUrl(links && links->movieUrl ? links->movieUrl() : "");
        // A sheet that did not open stays held until the next post or the teardown.
        if (!sheet_->launch()) engine::log::info() << "the share sheet did not open";
    } catch (const std::exception& e) {
        // A post that fails leaves the game as it was.
        engine::log::warning() << "share post failed: " << e.what();
    }
    return true;
}

void SharePoster::tapped(const Services& services, const std::string& message) {
    if (post(services.shareSheets, services.shareLinks, message)) services.sound.clickSE();
}

void SharePoster::release() {
    if (!sheet_) return;
    // Moving the pointer out empties sheet_ first, so a callback fired by the sheet's release
    // returns at once, while the local pointer keeps the sheet alive until that call ends.
    std::shared_ptr<engine::ShareSheet> sheet = std::move(sheet_);
    sheet->release();
}
