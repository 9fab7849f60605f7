/*
 * Checks which addresses may be handed to a browser and how the desktop opener starts its program.
 * Small shell scripts in a scratch directory take the place of the real program and leave files
 * behind, which the tests then look for. Refusals and failed starts are read from the captured
 * log.
 */
#include "engine/platform/BrowserOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/LogCapture.h"
#include "support/ScratchDir.h"

using engine::BrowserOpener;
using engine::DesktopBrowserOpener;

TEST(BrowserOpener, OnlyWebAddressesAreOpenable) {
    // The scheme may be in capitals, but a host must follow it, and a space or line break anywhere
    // refuses the address. Shell characters do not. The httpad scheme is refused here, although
    // the HTTP client accepts it.
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://apps.test/api_v1/review.php?app_id=84", true},
        {"HTTPS://apps.test/", true},
        {"http://apps.test/a?in_msg=%E4%BB%8A&x=$(rm${IFS}-rf${IFS}~)",
         true},  // one argument, no shell
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"http://", false},
        {"http:///x", false},
        {"http://apps.test/a b", false},
        {"http://apps.test/\n--help", false},
        {"httpad://apps.test/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BrowserOpener::openableUrl(c.url), c.ok) << c.url;
}

TEST(BrowserOpener, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    ScratchDir dir;
    // A stand-in for xdg-open that writes its arguments one per line.
    const std::string fake = dir.file("fake-open");
    const std::string out = dir.file("args");
    // The script writes to a .part file and renames it when done, so the waiting loop below cannot
    // see the result half written.
    ScratchDir::write(fake, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + out +
                                ".part && mv " + out + ".part " + out + "\n");
    ::chmod(fake.c_str(), 0755);

    DesktopBrowserOpener opener(fake);
    // The address holds three kinds of shell syntax: a semicolon, $( ) and backquotes. If a shell
    // read it, the touch commands would create the file pwned.
    const std::string url = "http://apps.test/tw?in_msg=a;touch${IFS}" + dir.file("pwned") +
                            "&b=$(touch${IFS}" + dir.file("pwned") + ")|`id`";
    opener.open(url);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The program runs as a process of its own, so the test polls for its file for up to five
    // seconds.
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The script prints one line for each argument, so a split address would show up as extra
    // lines.
    EXPECT_EQ(ScratchDir::read(out), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST(BrowserOpener, RefusedAddressesStartNothing) {
    ScratchDir dir;
    const std::string fake = dir.file("fake-open");
    ScratchDir::write(fake, "#!/bin/sh\ntouch " + dir.file("started") + "\n");
    ::chmod(fake.c_str(), 0755);
    DesktopBrowserOpener opener(fake);
    LogCapture logged;
    opener.open("file:///etc/passwd");
    opener.open("");
    std::string err = logged.take();
    EXPECT_NE(err.find("refusing"), std::string::npos);
    EXPECT_EQ(err.find("\"\""), std::string::npos);  // the empty address is silent
    // That nothing was started can only be seen by waiting: this gives a script started by mistake
    // time to leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(dir.file("started")));
}

TEST(BrowserOpener, MissingProgramIsReportedNotFatal) {
    DesktopBrowserOpener opener("/nonexistent/velmora-no-such-opener");
    LogCapture logged;
    opener.open("http://apps.test/");
    // The log is read as soon as open() returns, so the failed start has to be noticed inside that
    // call.
    std::string err = logged.take();
    EXPECT_NE(err.find("could not start"), std::string::npos) << err;
}

TEST(BrowserOpener, RecordingOpenerKeepsEveryAddress) {
    engine::RecordingBrowserOpener opener;
    opener.open("http://apps.test/a");
    opener.open("");
    // The recorder does no filtering, so the empty address is kept as well.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"http://apps.test/a", ""}));
}
