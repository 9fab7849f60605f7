/*
 * Posts share texts through a recording share-sheet service and checks what the device sheet
 * receives, what goes to the tweet page instead, and when a sheet is let go. The result of post
 * tells the route: true when the sheet was tried, even if it could not be made, and false when the
 * text went to the tweet page. The fixture's links write into tweets and read movie at the time of
 * the call, so a test can change either side between posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ShareSheet.h"
#include "src/common/SharePoster.h"

namespace {

// A poster with a recording device and shell links that write down the tweets.
struct Posting : ::testing::Test {
    engine::RecordingShareSheetService sheets;
    std::vector<std::string> tweets;
    std::string movie;
    ShareLinks links{[this](const std::string& t) { tweets.push_back(t); },
                     [this] { return movie; }, "http://example.test/vq-tobrel"};
    // Declared last, so it is destroyed first, while the service and the links are still there.
    SharePoster poster;

    // Needs at least one sheet made; back() on an empty list is undefined.
    engine::RecordingShareSheet& last() { return *sheets.made.back(); }
};

TEST_F(Posting, TheSheetGetsTheDownloadLineAndTheMovieAddress) {
    for (const std::string address : {"", "http://example.test/movie.mp4"}) {
        movie = address;
        EXPECT_TRUE(poster.post(&sheets, &links, "花子:你好"));
        engine::RecordingShareSheet& s = last();
        EXPECT_EQ(s.service, engine::ShareSheetService::kTwitter);
        EXPECT_EQ(s.clears, 1);
        EXPECT_EQ(s.message, "花子:你好 - Velmora\n软件下载：http://example.test/vq-tobrel\n\n");
        EXPECT_EQ(s.urls, std::vector<std::string>{address}) << "attached unchanged, empty too";
        EXPECT_EQ(s.launches, 1);
    }
    EXPECT_TRUE(tweets.empty());
}

// An unsupported service and a null one take the same route. The tweet text lacks the download
// line that a sheet gets, and no sheet is even made.
TEST_F(Posting, WithoutASheetTheTweetPageGetsTheShareTextAloneAndNoClick) {
    sheets.isSupported = false;
    EXPECT_FALSE(poster.post(&sheets, &links, ":"));
    EXPECT_FALSE(poster.post(nullptr, &links, "本日的利益0円成功了！"));
    EXPECT_EQ(tweets, (std::vector<std::string>{": - Velmora", "本日的利益0円成功了！ - Velmora"}));
    EXPECT_TRUE(sheets.made.empty());
}

TEST_F(Posting, FailuresAreSwallowedAndStillClick) {
    // A sheet that cannot be made leaves the poster holding nothing, and the text does not fall
    // back to the tweet page.
    sheets.failMake = true;
    EXPECT_TRUE(poster.post(&sheets, &links, "x"));
    EXPECT_FALSE(poster.holdsSheet());
    sheets.failMake = false;
    EXPECT_TRUE(poster.post(&sheets, nullptr, "x"))
        << "no shell links: an empty download link and URL";
    EXPECT_EQ(last().urls, std::vector<std::string>{""});
    last().failLaunch = true;
    EXPECT_TRUE(poster.post(&sheets, &links, "y"));
    EXPECT_TRUE(tweets.empty());
}

TEST_F(Posting, OneSheetAtATimeAndItsAnswerLetsItGo) {
    poster.post(&sheets, &links, "a");
    // Held here so that the old sheet can still answer after the poster has dropped it.
    auto first = sheets.made.back();
    poster.post(&sheets, &links, "b");
    EXPECT_TRUE(first->released()) << "a new post releases the old sheet first";
    EXPECT_FALSE(last().released());
    first->playerShares();  // a late answer of the old sheet reaches nobody
    EXPECT_TRUE(poster.holdsSheet());

    last().playerShares();
    EXPECT_FALSE(poster.holdsSheet());
    EXPECT_TRUE(sheets.made.back()->released());

    // Cancelling must free the sheet just as sharing does.
    poster.post(&sheets, &links, "c");
    last().playerCancels();
    EXPECT_FALSE(poster.holdsSheet());
    EXPECT_TRUE(last().released());
}

TEST_F(Posting, ASheetAnsweringAfterItsPosterIsGoneCallsNothing) {
    std::shared_ptr<engine::RecordingShareSheet> sheet;
    {
        SharePoster gone;
        gone.post(&sheets, &links, "a");
        // This handle keeps the sheet alive past the end of the block, where the poster's
        // destructor has to release it.
        sheet = sheets.made.back();
    }
    EXPECT_TRUE(sheet->released());
    sheet->playerShares();  // would call into the freed poster (ASan)
    sheet->playerCancels();
}

TEST(ShareSheet, AListenerMayLetGoOfTheLastHandleWhileItRuns) {
    auto sheet = std::make_shared<engine::RecordingShareSheet>("twitter");
    std::weak_ptr<engine::RecordingShareSheet> watch = sheet;
    int calls = 0;
    // The listener moves the only owning handle into a local that dies when it returns, so the
    // sheet has to keep itself alive until playerShares is done. Capturing by reference matters: a
    // copied handle would make the sheet own itself and never expire.
    sheet->onCompletion([&] {
        ++calls;
        std::shared_ptr<engine::RecordingShareSheet> held = std::move(sheet);
        held->release();
    });
    // A plain pointer adds no owner, so it does not hide a lifetime mistake.
    auto raw = sheet.get();
    raw->playerShares();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired()) << "gone once the answer is through";
}

}  // namespace
