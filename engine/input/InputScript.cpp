/*
 * Turns script text into a list of steps and plays them into the input dispatcher one frame at a
 * time. A bad line adds an error and no step, while the lines after it are still read. The player
 * holds a cursor into the steps, a frame counter and the frame to resume at: beforeFrame() runs
 * steps until a wait moves the resume frame ahead, and hands screenshots, app events and errors
 * back to its caller. Screenshots for later frames stay in a pending list until their frame comes.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Dropping '\r' lets files with CRLF line ends parse like the others. A blank line gives an empty
// view.
std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The views point into s, so they live only as long as its text. parse() also relies on this to
// turn a token's address back into an offset in its line.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) out.push_back(s.substr(b, i - b));
    }
    return out;
}

bool toNumber(std::string_view s, double& out) {
    // from_chars takes a leading minus but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole token must be used up, so "12px" fails. The finite check turns away "inf" and
    // "nan", which from_chars accepts.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A frame count from 0 to InputScript::kMaxFrames; larger ones would overflow once added to
// the frame the script stands on.
bool toCount(std::string_view s, int& out) {
    // On failure out may already hold the rejected value, as with "-1", so callers drop the step.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0 &&
           out <= InputScript::kMaxFrames;
}

// Seconds of Unix time, either way, up to ten years: enough for any absence a flow needs.
bool toSeconds(std::string_view s, int64_t& out) {
    // 10 * 366 * 86400 = 316224000 seconds; the limits themselves are accepted.
    constexpr int64_t kMaxSeconds = 10LL * 366 * 24 * 3600;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= -kMaxSeconds &&
           out <= kMaxSeconds;
}

// Names joined by single dots. Bytes from 0x80 up pass, so UTF-8 names work. A token that reads as
// a number is no path: "tap 12.5" is then reported as a bad line instead of failing later as an
// object that isn't found.
bool isPath(std::string_view s) {
    if (s.empty() || s.front() == '.' || s.back() == '.') return false;
    if (s.find("..") != std::string_view::npos) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.' || c == '$' || (static_cast<unsigned char>(c) >= 0x80);
        if (!ok) return false;
    }
    double d;
    return !toNumber(s, d);
}

std::string quoted(std::string_view s) {
    return "\"" + log::printable(s) + "\"";
}

}  // namespace

InputScript InputScript::parse(std::string_view text, std::vector<std::string>& errors) {
    InputScript script;
    int lineNo = 0;
    size_t pos = 0;
    // The last line needs no newline: its end is the text's size, which puts pos one past it and
    // stops the loop even when the line is skipped by a continue.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;

        auto fail = [&](const std::string& what) {
            errors.push_back("line " + std::to_string(lineNo) + ": " + what);
        };
        auto tok = tokens(line);
        // A trimmed line that isn't empty has at least one token.
        std::string_view cmd = tok[0];
        ScriptStep step;
        step.line = lineNo;

        if (cmd == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            if (tok.size() != 2 || !toCount(tok[1], step.frames)) {
                fail("wait takes a whole number of frames up to " + std::to_string(kMaxFrames) +
                     ", as in \"wait 30\"");
                continue;
            }
        } else if (cmd == "deactivate" || cmd == "activate") {
            step.kind =
                cmd == "deactivate" ? ScriptStep::Kind::Deactivate : ScriptStep::Kind::Activate;
            if (tok.size() != 1) {
                fail(std::string(cmd) + " takes nothing after it");
                continue;
            }
        } else if (cmd == "away") {
            step.kind = ScriptStep::Kind::Away;
            if (tok.size() != 2 || !toSeconds(tok[1], step.seconds)) {
                fail(
                    "away takes a whole number of seconds, as in \"away 900\" (\"away -60\" "
                    "sets the clock back)");
                continue;
            }
        } else if (cmd == "press" || cmd == "move" || cmd == "release" || cmd == "tap") {
            step.kind = cmd == "press"     ? ScriptStep::Kind::Press
                        : cmd == "move"    ? ScriptStep::Kind::Move
                        : cmd == "release" ? ScriptStep::Kind::Release
                                           : ScriptStep::Kind::Tap;
            double x, y;
            // Only one of point and path is set; pointOf() looks at the point first.
            if (tok.size() == 3 && toNumber(tok[1], x) && toNumber(tok[2], y)) {
                step.point = Point{x, y};
            } else if (tok.size() == 2 && isPath(tok[1])) {
                step.path = std::string(tok[1]);
            } else {
                fail(std::string(cmd) + " takes a stage point (X Y) or an instance path");
                continue;
            }
        } else if (cmd == "screenshot" || cmd == "shot") {
            step.kind = ScriptStep::Kind::Screenshot;
            size_t fileTok = 1;
            if (cmd == "screenshot") {
                // Frame 0 is refused here because it is the value "shot" leaves in the step,
                // meaning the frame the script stands on.
                if (tok.size() < 3 || !toCount(tok[1], step.frames) || step.frames == 0) {
                    fail("screenshot takes a frame number from 1 to " + std::to_string(kMaxFrames) +
                         " and a file, as in \"screenshot 60 out.png\"");
                    continue;
                }
                fileTok = 2;
            } else if (tok.size() < 2) {
                fail("shot takes a file name");
                continue;
            }
            // The file is the rest of the line, so names may hold spaces.
            size_t at = static_cast<size_t>(tok[fileTok].data() - line.data());
            // In "screenshot 60 my shot.png" the third token starts at offset 14, so the file is
            // "my shot.png".
            step.file = std::string(line.substr(at));
        } else {
            fail("unknown command " + quoted(cmd));
            continue;
        }
        script.steps_.push_back(std::move(step));
        if (end == text.size()) break;
    }
    return script;
}

bool InputScript::load(const std::string& file, InputScript& out,
                       std::vector<std::string>& errors) {
    const std::string name = log::printable(file);
    std::error_code ec;
    // On Linux a folder can open as a stream and fail only when read, so it is told apart first.
    // With ec the check doesn't throw, and a missing file falls through to the open below.
    if (std::filesystem::is_directory(file, ec)) {
        errors.push_back(name + ": is a folder, not a script");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    if (in) buf << in.rdbuf();
    // An empty file passes: inserting nothing marks buf as failed, not in, and the result is a
    // script with no steps.
    if (!in || in.bad()) {
        errors.push_back(name + ": cannot be read");
        return false;
    }
    // Collected apart from errors, which may already hold entries, so the result speaks for this
    // file alone. The steps that did parse are in out even when it returns false.
    std::vector<std::string> found;
    out = parse(buf.str(), found);
    for (auto& e : found) errors.push_back(name + ": " + e);
    return found.empty();
}

// Paths are looked up when the step runs, so the touch lands where the object is in that frame. On
// false, error is set and out is left alone.
bool InputScriptPlayer::pointOf(const ScriptStep& s, const Stage& stage, Point& out,
                                std::string& error) const {
    if (s.point) {
        out = *s.point;
        return true;
    }
    DisplayPtr o = stage.find(s.path);
    if (!o) {
        error = "line " + std::to_string(s.line) + ": no object at " + s.path;
        return false;
    }
    // A hidden object takes no touch: its centre would press whatever lies there instead.
    if (const DisplayObject* hidden = o->hiddenBy()) {
        error = "line " + std::to_string(s.line) + ": " + s.path + " is hidden" +
                (hidden == o.get() ? "" : " (inside hidden " + hidden->name + ")");
        return false;
    }
    Rect b = o->getBounds(nullptr);
    if (b.empty()) {
        error = "line " + std::to_string(s.line) + ": " + s.path + " has no size to touch";
        return false;
    }
    // Bounds at (100, 40) sized 60 by 20 give the point (130, 50).
    out = {b.x + b.w / 2, b.y + b.h / 2};
    return true;
}

InputScriptPlayer::FrameActions InputScriptPlayer::beforeFrame(InputDispatcher& input,
                                                               const Stage& stage, int64_t nowMs) {
    FrameActions act;
    // The first call makes this 1, which equals the initial resumeAt_, so the script starts on
    // that frame.
    ++frame_;
    // The predicate also hands out the file it is about to erase. This comes before the steps, so
    // screenshots that were pending precede those added in this frame.
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.frame > frame_) return false;
        act.screenshots.push_back(p.file);
        return true;
    });
    const auto& steps = script_.steps();
    // All steps up to the next wait that lasts run in the same frame, in script order.
    while (frame_ >= resumeAt_ && next_ < steps.size()) {
        const ScriptStep& s = steps[next_++];
        using K = ScriptStep::Kind;
        if (s.kind == K::Wait) {
            // "wait 30" reached on frame 1 resumes on frame 31. "wait 0" leaves the loop condition
            // true, so the next step still runs in this frame.
            resumeAt_ = frame_ + s.frames;
            continue;
        }
        if (s.kind == K::Deactivate || s.kind == K::Activate || s.kind == K::Away) {
            act.appEvents.push_back({s.kind, s.seconds});
            continue;
        }
        if (s.kind == K::Screenshot) {
            // "shot" has 0 here and is due at once; a "screenshot" whose frame has already passed
            // is also taken now.
            if (s.frames <= frame_)
                act.screenshots.push_back(s.file);
            else
                pending_.push_back({s.frames, s.file});
            continue;
        }
        Point p;
        std::string error;
        // A step without a usable point is skipped, and the script goes on with the next one in
        // the same frame.
        if (!pointOf(s, stage, p, error)) {
            engine::log::warning() << "input script " << error;
            act.errors.push_back(error);
            continue;
        }
        auto sample = [&](RawPointer::Kind k) { input.enqueue({k, p, nowMs}); };
        switch (s.kind) {
            case K::Press:
                sample(RawPointer::Kind::Down);
                break;
            case K::Move:
                sample(RawPointer::Kind::Move);
                break;
            case K::Release:
                sample(RawPointer::Kind::Up);
                break;
            case K::Tap:
                // Both samples carry the same point and time, and are queued in this order within
                // one frame.
                sample(RawPointer::Kind::Down);
                sample(RawPointer::Kind::Up);
                break;
            default:
                break;
        }
    }
    return act;
}

// With a last "wait 5" on frame 10, resumeAt_ is 15 and this turns true after frame 14. An empty
// script is finished before its first frame, since 0 + 1 reaches the initial 1.
bool InputScriptPlayer::finished() const {
    // A last wait counts too: it keeps the run going until the frame after it would come.
    return next_ >= script_.steps().size() && pending_.empty() && frame_ + 1 >= resumeAt_;
}

}  // namespace engine
