#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "tools/appserver/LocalAppServer.h"
#include "tools/appserver/Pictures.h"

// The end of a run is decided in the binary's own code, which is no library; built in here.
#include "app/ExitCode.cpp"

namespace {

struct Outcome {
    int code = -1;
    std::string stderrText;
};

// Runs the game binary with these arguments (already quoted for the shell), in the scratch
// folder, keeping its exit code and what it wrote on stderr; shell lines before it (limits)
// end in "&&".
Outcome velmora(const ScratchDir& dir, const std::string& args, const std::string& before = "") {
    const std::string cmd = "cd '" + dir.path() + "' && " + before +
                            " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" VELMORA_BINARY "' " +
                            args + " 2>&1 >/dev/null";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.stderrText.append(buf, n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        ScratchDir::write(dir.file("file"), "not a folder\n");
        ScratchDir::write(dir.file("short.txt"), "wait 2\nshot shot.png\n");
        ScratchDir::write(dir.file("long_wait.txt"), "wait 2147483647\n");
        std::filesystem::create_directory(dir.file("scripts"));
    }

    void expectRun(const std::string& args, int code, const std::string& firstWords) {
        SCOPED_TRACE(args);
        Outcome r = velmora(dir, args);
        EXPECT_EQ(r.code, code) << r.stderrText;
        EXPECT_EQ(r.stderrText.rfind(firstWords, 0), 0u) << r.stderrText;
    }

    ScratchDir dir;
};

TEST_F(CommandLine, FailuresSayWhyOnStderrAndExitNonZero) {
    struct Case {
        std::string args;
        int code;
        std::string firstWords;
    } cases[] = {
        {"--headless --frames 10 --screenshot-at 11:a.png", 2,
         "velmora: --screenshot-at 11:a.png is after the run's last frame (10)"},
        {"--headless --screenshot-at 31:a.png", 2, "velmora: --screenshot-at 31:a.png is after"},
        {"--headless --input scripts", 2, "velmora: scripts: is a folder, not a script"},
        {"--headless --input missing.txt", 2, "velmora: missing.txt: cannot be read"},
        {"--headless --input long_wait.txt", 2, "velmora: long_wait.txt: line 1: wait takes"},
        {"--headless --appserver -x", 2, "velmora: --appserver needs HOST"},
        {"--headless --appserver 'http://h/x'", 2, "velmora: --appserver needs HOST"},
        {"--headless --save-dir file", 1,
         "velmora: cannot keep progress in the save folder \"file\": it is not a folder"},
        {"--headless --save-dir file/save", 1,
         "velmora: cannot keep progress in the save folder \"file/save\": it cannot be created"},
        // A folder nobody may write in, not even the administrator.
        {"--headless --save-dir /proc", 1,
         "velmora: cannot keep progress in the save folder \"/proc\": no file can be written"},
        // A run of unknown length (a script) that ends before a screenshot's frame.
        {"--headless --save-dir save --input short.txt --screenshot-at 50:late.png", 1,
         "velmora: screenshot late.png not written: the run ended after frame 3"},
    };
    for (const auto& c : cases) expectRun(c.args, c.code, c.firstWords);
    EXPECT_FALSE(std::filesystem::exists(dir.file("late.png")));
}

TEST_F(CommandLine, GoodRunsExitZero) {
    expectRun("--headless --frames 3 --save-dir save --appserver '[::1]:8080'", 0, "");
    expectRun("--headless --save-dir new/deeper/save --input short.txt", 0, "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("new/deeper/save")))
        << "a missing save folder is made before the title";
    EXPECT_TRUE(std::filesystem::exists(dir.file("shot.png")));
}

// The window replays a script as the headless run does, then ends when it is over.
TEST_F(CommandLine, TheWindowPlaysAnInputScript) {
    expectRun("--save-dir save --input short.txt", 0, "");
    EXPECT_TRUE(std::filesystem::exists(dir.file("shot.png")));
}

// Leaving the app stops its frames; both runners go on reading the script, so it can come
// back, and the run ends when the script does.
TEST_F(CommandLine, AScriptCanLeaveTheAppAndComeBack) {
    ScratchDir::write(dir.file("away.txt"),
                      "wait 2\ndeactivate\naway 900\nwait 3\nactivate\nwait 2\n");
    for (const char* runner : {"--headless ", ""}) {
        std::filesystem::remove_all(dir.file("save"));
        expectRun(std::string(runner) + "--save-dir save --input away.txt", 0, "");
        std::string record = ScratchDir::read(dir.file("save/tobrel.json"));
        EXPECT_NE(record.find("\"lastAppData\""), std::string::npos) << runner << record;
    }
}

TEST_F(CommandLine, AReadOnlySaveFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "the administrator may write anywhere";
    std::filesystem::create_directory(dir.file("locked"));
    ::chmod(dir.file("locked").c_str(), 0500);
    expectRun("--headless --save-dir locked", 1,
              "velmora: cannot keep progress in the save folder \"locked\": no file can be "
              "written in it");
    ::chmod(dir.file("locked").c_str(), 0700);
}

// A save record whose last flush failed when the run ends means lost progress: exit 1.
TEST(RunEnd, AFailingLastFlushMakesTheRunFail) {
    engine::Platform platform;
    auto store = std::make_unique<engine::MemoryStore>();
    engine::MemoryStore& memory = *store;
    platform.store = std::move(store);
    auto record = platform.store->open("tobrel");
    auto other = platform.store->open("other");
    EXPECT_EQ(exitCodeOf(platform, false), 0);
    EXPECT_EQ(exitCodeOf(platform, true), 1) << "a screenshot failed";

    LogCapture log;
    memory.failFlushes = true;
    EXPECT_FALSE(record->flush());
    EXPECT_FALSE(other->flush());
    log.clear();
    EXPECT_EQ(exitCodeOf(platform, false), 1);
    EXPECT_NE(log.take().find("the last save did not reach the save folder"), std::string::npos);

    memory.failFlushes = false;  // the folder came back: the retries at the next flushes work
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(exitCodeOf(platform, false), 1) << "the other record is still not saved";
    EXPECT_TRUE(other->flush());
    EXPECT_EQ(exitCodeOf(platform, false), 0);

    platform.lifecycle.requestQuit(3);
    EXPECT_EQ(exitCodeOf(platform, false), 3) << "the game's own exit code comes first";
}

}  // namespace

TEST(HostileServer, AHeadlessDayUnderAThreeGigabyteAddressLimitExitsZero) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    // Every page shows another hostile picture: the footer, which loads at start-up, a GIF of
    // 20000 x 20000 (decoded, 1.6 GB), the icon at the front desk a JPEG of 30000 x 30000.
    appserver::LocalAppServer server;
    const auto hostile = appserver::hostilePictures();
    auto named = [&](const std::string& name) {
        for (const auto& p : hostile)
            if (p.name == name) return p;
        throw std::runtime_error("no hostile picture " + name);
    };
    const std::pair<const char*, const char*> pages[] = {
        {appserver::LocalAppServer::kFooter, "gif20000"},
        {appserver::LocalAppServer::kIcon, "jpeg30000"},
        {appserver::LocalAppServer::kRectangle, "svg8000"},
        {appserver::LocalAppServer::kFullScreen, "gif4000"},
        {appserver::LocalAppServer::kHeader, "bmp23000"},
        {appserver::LocalAppServer::kOwnApps, "png-truncated"},
    };
    for (const auto& [page, name] : pages) {
        const auto p = named(name);
        server.setPicture(page, p.bytes, p.contentType);
    }
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("save"));
    ScratchDir::write(dir.file("save/tobrel.json"),
                      "{\"played_openningA\": 1, \"played_openningB\": 1, \"tutorialEndFlg\": 1}");
    Outcome r = velmora(dir,
                        "--headless --appserver " + server.hostPort() +
                            " --save-dir save --input '" VELMORA_FIXTURE_DIR
                            "/flows/first_day_refusing.txt'",
                        "ulimit -v 3000000 &&");
    EXPECT_EQ(r.code, 0) << r.stderrText;
    auto record = nlohmann::json::parse(ScratchDir::read(dir.file("save/tobrel.json")));
    EXPECT_EQ(record.value("dayCnt", 0), 2) << "the day was played to its end";
    for (const char* page : {appserver::LocalAppServer::kFooter, appserver::LocalAppServer::kIcon})
        EXPECT_FALSE(server.requestsTo(std::string("/served-pictures") + page).empty()) << page;
}
