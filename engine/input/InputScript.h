#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

class InputDispatcher;
class Stage;

// One line of an input script (the format is in docs/input-script.md).
struct ScriptStep {
    enum class Kind { Wait, Press, Move, Release, Tap, Screenshot, Deactivate, Activate, Away };
    Kind kind = Kind::Wait;
    int line = 0;
    int64_t seconds = 0;         // away: Unix seconds to move the clock (negative: back)
    int frames = 0;              // wait: frames to let pass; screenshot: the frame (0: this one)
    std::optional<Point> point;  // a stage point, or else...
    std::string path;            // ...the centre of this instance path's stage bounds
    std::string file;            // screenshot file
};

// A parsed script. Errors read "line N: what is wrong"; a script with errors should not run.
class InputScript {
  public:
    // The most frames one wait (or a screenshot's frame number) may name: far more than a
    // run lasts, and small enough that the frame counts never overflow.
    static constexpr int kMaxFrames = 100000000;

    static InputScript parse(std::string_view text, std::vector<std::string>& errors);
    // Reads and parses a file; errors are prefixed with the file name.
    static bool load(const std::string& file, InputScript& out, std::vector<std::string>& errors);

    const std::vector<ScriptStep>& steps() const { return steps_; }

  private:
    std::vector<ScriptStep> steps_;
};

// Plays a script into the dispatcher, frame by frame. Call beforeFrame() once before each
// logic frame: the samples it queues are dispatched in that frame's input phase.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // What the app is told before this frame's input: the window losing and regaining focus,
    // and time passing while it is away (deactivate, activate, away), in script order.
    struct AppEvent {
        ScriptStep::Kind kind;
        int64_t seconds = 0;  // away only
    };
    struct FrameActions {
        std::vector<std::string> screenshots;  // files to save once this frame is drawn
        std::vector<AppEvent> appEvents;
        std::vector<std::string> errors;  // steps that could not run (also logged)
    };
    FrameActions beforeFrame(InputDispatcher& input, const Stage& stage, int64_t nowMs);

    // Every step has run, every screenshot has been handed out and a last wait has passed.
    bool finished() const;
    // The frame of the last beforeFrame() call (the first is 1).
    int frame() const { return frame_; }

  private:
    bool pointOf(const ScriptStep& s, const Stage& stage, Point& out, std::string& error) const;

    InputScript script_;
    size_t next_ = 0;
    int frame_ = 0;
    int resumeAt_ = 1;
    struct Pending {
        int frame;
        std::string file;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
