/*
 * Turns the command line into an Options value in one pass from left to right, and holds the help
 * text that goes with it. Options that take a value fetch it through one local helper, from after
 * '=' or from the next argument, and numbers and sizes then go through strict parsers. The first
 * bad option ends the pass with an error text. The check that needs several options together waits
 * until the loop is over.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

#include "src/ads/AppServer.h"

namespace {

// The whole text must be a decimal number within lo to hi: "12x", "+5" and a number too big for
// the type are refused. A number that parses but lies outside the range is still written to out,
// so callers read it only on true.
bool parseInt(std::string_view s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

// "640x1136" splits at the first x into 640 and 1136; "640x11x36" fails because "11x36" is not a
// number. w and h change only when both halves are good.
bool parseSize(std::string_view s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    long long a, b;
    if (x == std::string_view::npos || !parseInt(s.substr(0, x), 1, 16384, a) ||
        !parseInt(s.substr(x + 1), 1, 16384, b))
        return false;
    w = int(a);
    h = int(b);
    return true;
}

}  // namespace

// Nothing ties this list to the branches in parseOptions(), so a new option needs an entry in
// both.
const char* usageText() {
    return "usage: velmora [options]\n"
           "  --headless              run without a window, as fast as possible\n"
           "  --frames N              stop after N frames\n"
           "  --seed N                seed the random source\n"
           "  --size WxH              emulate a screen of W x H pixels (e.g. 640x1136)\n"
           "  --screenshot FILE.png   write the last frame to FILE.png\n"
           "  --screenshot-at N:FILE.png  write frame N to FILE.png (repeatable)\n"
           "  --save-dir DIR          keep save records in DIR\n"
           "  --appserver HOST[:PORT] the app server to talk to (IPv6 as [::1]:8080)\n"
           "  --input FILE            a script of pointer input to play (headless or not)\n"
           "  --contact-sheet FILE.png  write every picture of the game in a grid, then exit\n"
           "  --demo                  show the engine's demo scene instead of the game\n"
           "  --help                  show this text\n"
           "  --version               show the version\n";
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions r;
    Options& o = r.options;
    // Returns a copy of the result as it stands, with the options read so far, so a caller must
    // look at error before using them.
    auto bad = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (arg.substr(0, 2) == "--") {
            // Only the first '=' splits: "--save-dir=a=b" gives the value "a=b".
            size_t eq = arg.find('=');
            if (eq != std::string_view::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // Moves i past a value taken from the next argument, so the loop does not read it as an
        // option; call it once per option. The value may look like an option itself: "--frames
        // --demo" gets "--demo" here and fails as a number.
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        std::string name(arg);
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--frames") {
            long long n;
            if (!needValue() || !parseInt(value, 0, 100000000, n))
                return bad("--frames needs a whole number of frames (0 or more)");
            // The upper limit of 100000000 keeps this cast from losing anything.
            o.frames = int(n);
        } else if (arg == "--seed") {
            long long n;
            if (!needValue() || !parseInt(value, 0, INT64_MAX, n))
                return bad("--seed needs a whole number (0 or more)");
            o.seed = uint64_t(n);
            // Tells "--seed 0" apart from no seed at all.
            o.seedGiven = true;
        } else if (arg == "--size") {
            if (!needValue() || !parseSize(value, o.width, o.height))
                return bad("--size needs WIDTHxHEIGHT in pixels, e.g. 640x1136");
        } else if (arg == "--screenshot") {
            if (!needValue() || value.empty()) return bad("--screenshot needs a file name");
            o.screenshot = std::string(value);
        } else if (arg == "--screenshot-at") {
            long long n;
            // A missing value and a missing colon both end as npos, so one test refuses both. The
            // first colon splits, so "12:a:b.png" means frame 12 and the file "a:b.png", while
            // "12:" has no file and is refused.
            size_t colon = needValue() ? value.find(':') : std::string_view::npos;
            if (colon == std::string_view::npos ||
                !parseInt(value.substr(0, colon), 1, 100000000, n) || colon + 1 >= value.size())
                return bad("--screenshot-at needs FRAME:FILE.png with a frame of 1 or more");
            o.screenshotsAt.push_back({int(n), std::string(value.substr(colon + 1))});
        } else if (arg == "--save-dir") {
            if (!needValue() || value.empty()) return bad("--save-dir needs a directory");
            o.saveDir = std::string(value);
        } else if (arg == "--appserver") {
            // Exactly what the game's address check takes; anything else (a URL, a path, a
            // following option) is refused here rather than ignored later.
            if (!needValue() || !AppServer::validHost(std::string(value)))
                return bad(
                    "--appserver needs HOST, HOST:PORT, [IPv6] or [IPv6]:PORT (a host name of "
                    "letters, digits, '.' and '-', a port from 1 to 65535)");
            o.appserver = std::string(value);
        } else if (arg == "--contact-sheet") {
            if (!needValue() || value.empty()) return bad("--contact-sheet needs a file name");
            o.contactSheet = std::string(value);
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--input") {
            if (!needValue() || value.empty()) return bad("--input needs a file");
            o.inputFile = std::string(value);
        } else {
            // Quotes the argument as typed, with any "=value" that was cut from arg.
            return bad("unknown option " + std::string(argv[i]));
        }
    }
    // A screenshot after a frame the run never reaches would silently never be written.
    const int runFrames = o.frames >= 0                       ? o.frames
                          : o.headless && o.inputFile.empty() ? Options::kDefaultHeadlessFrames
                                                              : -1;  // until closed or scripted
    // Checked after the loop so that --frames may come before or after. With "--frames 10", frame
    // 10 passes and frame 12 is refused; a run of unknown length skips the check.
    for (const auto& [frame, file] : o.screenshotsAt)
        if (runFrames >= 0 && frame > runFrames)
            return bad("--screenshot-at " + std::to_string(frame) + ":" + file +
                       " is after the run's last frame (" + std::to_string(runFrames) + ")");
    return r;
}
