/*
 * Checks text scripts that stand in for a player's input, in two stages. InputScript::parse turns
 * text into steps and puts problems into the caller's vector as "line N: ..." strings, carrying on
 * after a bad line. InputScriptPlayer then runs the steps against a stage: beforeFrame is called
 * once a frame, ahead of the dispatcher's dispatchQueued, and hands back that frame's screenshots,
 * app events and run-time errors. The tests count frames from 1 and pass in made-up times, so
 * results do not depend on a real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputScript.h"

using namespace engine;

TEST(InputScript, ParsesEveryKindOfLine) {
    std::vector<std::string> errors;
    auto script = InputScript::parse(
        "# a flow\n"
        "\n"
        "wait 30\r\n"
        "press 320 480\n"
        "  move 330.5 -12\n"
        "release 330 480\n"
        "tap _window.close_btn\n"
        "screenshot 60 shots/title screen.png\n"
        "shot now.png",
        errors);
    // The streamed part runs only when the assertion fails, so front() is not called on an empty
    // vector.
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto& s = script.steps();
    ASSERT_EQ(s.size(), 7u);
    using K = ScriptStep::Kind;
    EXPECT_EQ(s[0].kind, K::Wait);
    EXPECT_EQ(s[0].frames, 30);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, K::Press);
    EXPECT_DOUBLE_EQ(s[1].point->x, 320);
    EXPECT_DOUBLE_EQ(s[2].point->x, 330.5);
    EXPECT_DOUBLE_EQ(s[2].point->y, -12);
    EXPECT_EQ(s[3].kind, K::Release);
    EXPECT_EQ(s[4].kind, K::Tap);
    // A tap aimed at an object path carries no point; the place is worked out when the player runs
    // the step.
    EXPECT_FALSE(s[4].point);
    EXPECT_EQ(s[4].path, "_window.close_btn");
    EXPECT_EQ(s[5].kind, K::Screenshot);
    EXPECT_EQ(s[5].frames, 60);
    // The file name is the rest of the line, so the space inside it survives.
    EXPECT_EQ(s[5].file, "shots/title screen.png");
    // A shot line holds a frame count of 0: it is taken in the frame the script has reached.
    EXPECT_EQ(s[6].frames, 0);
    EXPECT_EQ(s[6].file, "now.png");
    EXPECT_EQ(s[6].line, 9);
}

TEST(InputScript, ErrorsNameTheLine) {
    // One bad script and the beginning of the single error it must give.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"prss 1 2", "line 1: unknown command \"prss\""},
        {"wait\n", "line 1: wait takes"},
        {"\nwait -3", "line 2: wait takes"},
        {"wait 2.5", "line 1: wait takes"},
        {"# c\n\npress 1", "line 3: press takes"},
        {"tap 1 2 3", "line 1: tap takes"},
        {"move x 2", "line 1: move takes"},
        {"release a..b", "line 1: release takes"},
        {"tap nan 4", "line 1: tap takes"},
        {"screenshot out.png", "line 1: screenshot takes"},
        {"screenshot 0 out.png", "line 1: screenshot takes"},
        {"shot", "line 1: shot takes"},
        // Frame counts that would overflow once added to the frame the script stands on.
        {"wait 2147483647", "line 1: wait takes"},
        {"wait 100000001", "line 1: wait takes"},
        {"wait 99999999999999999999", "line 1: wait takes"},
        {"screenshot 2147483648 a.png", "line 1: screenshot takes"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        InputScript::parse(c.text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // line number and command are fixed, the rest of the wording may change.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
    std::vector<std::string> errors;
    InputScript::parse("wait 1\nbad\nwait 2\nworse", errors);
    EXPECT_EQ(errors.size(), 2u);
}

TEST(InputScript, TheLongestWaitIsAccepted) {
    std::vector<std::string> errors;
    auto script = InputScript::parse("wait 100000000\nscreenshot 100000000 a.png", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(script.steps().size(), 2u);
    // The limit itself is allowed: 100000000 passes here, while 100000001 is refused in the test
    // above.
    EXPECT_EQ(script.steps()[0].frames, InputScript::kMaxFrames);
}

// What a script holds reaches the terminal only escaped: an escape sequence must not recolour
// it or move the cursor.
TEST(InputScript, ControlCharactersInMessagesAreEscaped) {
    std::vector<std::string> errors;
    InputScript::parse("\x1b[2J\x1b[31mtap 1 2\nwa\x07it 3", errors);
    ASSERT_EQ(errors.size(), 2u);
    // Only the control byte is rewritten, as a backslash, x and two hex digits. The printable rest
    // of the sequence, such as [2J, stays readable and does nothing without its escape byte.
    EXPECT_EQ(errors[0], "line 1: unknown command \"\\x1b[2J\\x1b[31mtap\"");
    EXPECT_EQ(errors[1], "line 2: unknown command \"wa\\x07it\"");
    // The bytes are read as unsigned char because a plain char may be signed, and a byte from 0x80
    // up would then look smaller than 0x20.
    for (const auto& e : errors)
        for (unsigned char c : e) EXPECT_GE(c, 0x20) << e;

    InputScript s;
    // The two parse errors are dropped first, so that the count below is load's own. A path is
    // escaped just like script text.
    errors.clear();
    EXPECT_FALSE(InputScript::load("/nonexistent/\x1b]0;title\x07.txt", s, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/nonexistent/\\x1b]0;title\\x07.txt: cannot be read");
}

TEST(InputScript, AFolderIsNoScript) {
    InputScript s;
    std::vector<std::string> errors;
    const std::string dir = ::testing::TempDir();
    EXPECT_FALSE(InputScript::load(dir, s, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], dir + ": is a folder, not a script");
}

TEST(InputScript, MissingFileIsReported) {
    InputScript s;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::load("/nonexistent/flow.txt", s, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/flow.txt"), std::string::npos);
}

TEST(InputScriptPlayer, FeedsTheDispatcherAtTheRightFrames) {
    auto stage = std::make_shared<Stage>();
    auto win = std::make_shared<Container>();
    win->name = "_window";
    auto btn = std::make_shared<Shape>();
    btn->name = "close_btn";
    btn->addRect({0, 0, 40, 20}, 0xFFFFFFFF);
    win->addChild(btn);
    stage->addChild(win);
    InputDispatcher input(*stage);
    std::vector<std::string> log;
    // Makes a handler that logs name, time and whole-number stage position as text. The name is
    // captured by value because the parameter is gone by the time the handler runs; the log is
    // shared by reference.
    auto note = [&](const char* what) {
        return [&, what](InputEvent& e) {
            log.push_back(std::string(what) + "@" + std::to_string(e.timeMs) + " " +
                          std::to_string(static_cast<int>(e.stagePoint.x)) + "," +
                          std::to_string(static_cast<int>(e.stagePoint.y)));
        };
    };
    // Listening on the stage catches presses that hit nothing, like the one at 500,600, as well as
    // those on the button. Click is heard on the button alone, so the first press and release must
    // not log one.
    stage->on(EventType::Press, note("press"));
    stage->on(EventType::Release, note("release"));
    btn->on(EventType::Click, note("click"));

    std::vector<std::string> errors;
    InputScriptPlayer player(
        InputScript::parse("press 500 600\n"
                           "wait 2\n"
                           "release 500 600\n"
                           "screenshot 4 a.png\n"
                           "wait 2\n"
                           "tap _window.close_btn\n"
                           "tap _window.gone\n"
                           "shot b.png\n",
                           errors));
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> shots;
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame == 5) win->x = 100;  // the path is resolved when its step runs
        auto act = player.beforeFrame(input, *stage, frame * 33);
        // This has to follow beforeFrame, so that what the script feeds in for this frame is
        // delivered in the same frame and with its time.
        input.dispatchQueued();
        for (auto& s : act.screenshots) shots.push_back(std::to_string(frame) + ":" + s);
        if (frame == 5) {
            ASSERT_EQ(act.errors.size(), 1u);
            // A path that leads nowhere cannot be known when parsing, so it shows up only here, in
            // the frame its step runs. The script carries on: the shot on the next line is still
            // taken.
            EXPECT_EQ(act.errors[0], "line 7: no object at _window.gone");
        }
    }
    // The press comes in frame 1 (33 ms); wait 2 puts the release in frame 3 (99 ms); the second
    // wait 2 puts the tap in frame 5 (165 ms). The tap lands in the middle of the 40 by 20 button,
    // at 20,10, moved right by the window's new x of 100.
    EXPECT_EQ(
        log, (std::vector<std::string>{"press@33 500,600", "release@99 500,600", "press@165 120,10",
                                       "release@165 120,10", "click@165 120,10"}));
    // The number after screenshot is a frame of the whole run, not a delay: a.png is due in frame
    // 4 though the script stands on frame 3. It does not hold up later lines either, or the tap
    // would come after frame 5.
    EXPECT_EQ(shots, (std::vector<std::string>{"4:a.png", "5:b.png"}));
    EXPECT_TRUE(player.finished());
}

// A button that is hidden, or inside something hidden, is not there for a script: its line
// is reported and skipped, and nothing drawn beneath it is pressed.
TEST(InputScriptPlayer, AHiddenObjectIsSkippedAndNothingBeneathItIsPressed) {
    // The order of adding matters: next_day goes in first and so lies beneath the dialog, and its
    // 100 by 100 area covers the whole button. A tap let through by a hidden button would land on
    // it.
    auto stage = std::make_shared<Stage>();
    auto under = std::make_shared<Shape>();
    under->name = "next_day";
    under->addRect({0, 0, 100, 100}, 0xFFFFFFFF);
    stage->addChild(under);
    auto dialog = std::make_shared<Container>();
    dialog->name = "dialog";
    auto button = std::make_shared<Shape>();
    button->name = "ok_btn";
    button->addRect({20, 20, 40, 40}, 0xFFFFFFFF);
    dialog->addChild(button);
    stage->addChild(dialog);
    InputDispatcher input(*stage);
    int pressedBeneath = 0, pressedButton = 0;
    under->on(EventType::Release, [&](InputEvent&) { ++pressedBeneath; });
    button->on(EventType::Release, [&](InputEvent&) { ++pressedButton; });

    std::vector<std::string> errors;
    InputScriptPlayer player(
        InputScript::parse("tap dialog.ok_btn\n"
                           "wait 1\n"
                           "tap dialog.ok_btn\n"
                           "wait 1\n"
                           "tap dialog.ok_btn\n",
                           errors));
    ASSERT_TRUE(errors.empty());
    struct Frame {
        bool buttonShown, dialogShown;
        const char* error;
    } frames[] = {
        {false, true, "line 1: dialog.ok_btn is hidden"},
        {true, false, "line 3: dialog.ok_btn is hidden (inside hidden dialog)"},
        {true, true, nullptr},
    };
    for (const auto& f : frames) {
        button->visible = f.buttonShown;
        dialog->visible = f.dialogShown;
        auto act = player.beforeFrame(input, *stage, 0);
        input.dispatchQueued();
        if (f.error) {
            ASSERT_EQ(act.errors.size(), 1u);
            EXPECT_EQ(act.errors[0], f.error);
        } else {
            EXPECT_TRUE(act.errors.empty());
        }
    }
    // The third tap counts here too: it goes to the button on top and must not reach next_day as
    // well.
    EXPECT_EQ(pressedBeneath, 0) << "a hidden button let the tap through";
    EXPECT_EQ(pressedButton, 1) << "the shown button is pressed";
}

// How many frames a run that lasts until the script is over takes: a last wait keeps it going.
TEST(InputScriptPlayer, TheScriptIsOverOnceItsLastWaitHasPassed) {
    // A script and the number of beforeFrame calls until finished() turns true. A wait of n moves
    // the script n frames on: with tap, wait 3, tap, the second tap falls in frame 4. A further
    // wait 30 leads to frame 34, so the run is over after 33. A numbered screenshot keeps the run
    // going until its frame.
    struct Case {
        const char* text;
        int frames;
    } cases[] = {
        {"shot a.png", 1},
        {"wait 0", 1},
        {"wait 3", 3},
        {"tap 1 1\nwait 3\ntap 2 2", 4},
        {"tap 1 1\nwait 3\ntap 2 2\nwait 30", 33},
        {"screenshot 5 a.png", 5},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        InputScriptPlayer player(InputScript::parse(c.text, errors));
        ASSERT_TRUE(errors.empty()) << c.text;
        auto stage = std::make_shared<Stage>();
        InputDispatcher input(*stage);
        int frames = 0;
        // The limit of 100 lies above the longest case, so a player that never finishes fails the
        // comparison below instead of hanging the test.
        while (!player.finished() && frames < 100) {
            player.beforeFrame(input, *stage, 0);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.text;
    }
}

// The app going away and coming back: handed to the runner in script order, with the frame
// they stand in, for it to tell the lifecycle and the clock.
TEST(InputScriptPlayer, HandsOverDeactivateAwayAndActivateInTheirFrames) {
    std::vector<std::string> errors;
    InputScriptPlayer player(
        InputScript::parse("wait 1\n"
                           "deactivate\n"
                           "away 900\n"
                           "away -60\n"
                           "wait 1\n"
                           "activate\n",
                           errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto stage = std::make_shared<Stage>();
    InputDispatcher input(*stage);
    using K = ScriptStep::Kind;
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 3; ++frame) {
        // Naming the data member appEvents directly keeps a returned temporary alive for the whole
        // loop.
        for (const auto& e : player.beforeFrame(input, *stage, frame * 33).appEvents) {
            std::string what = e.kind == K::Deactivate ? "deactivate"
                               : e.kind == K::Activate ? "activate"
                                                       : "away " + std::to_string(e.seconds);
            seen.push_back(std::to_string(frame) + ":" + what);
        }
    }
    // Events of one frame keep their script order, and nothing is merged: both away lines arrive
    // in frame 2, the negative one with its sign. Frame 1 gives none, since wait 1 comes first.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2:deactivate", "2:away 900", "2:away -60", "3:activate"}));
}

TEST(InputScript, AppLinesTakeExactlyTheirWords) {
    // Covers extra words, a missing number, a fraction, a word in place of a number and a number
    // too large to accept.
    const char* bad[] = {"deactivate now", "activate 1",       "away", "away 1.5", "away soon",
                         "away 10 20",     "away 999999999999"};
    for (const char* text : bad) {
        std::vector<std::string> errors;
        InputScript::parse(text, errors);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].rfind("line 1: ", 0), 0u) << errors[0];
    }
}
