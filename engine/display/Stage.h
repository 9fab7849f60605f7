#pragma once

#include <string>

#include "engine/display/Container.h"

namespace engine {

// The root of the display tree: a fixed stage of stageWidth x stageHeight units, scaled to the
// screen without distortion and centred. Children may sit outside the stage rectangle (in the
// letterbox bands); they are drawn there, not clipped.
class Stage : public Container {
  public:
    static constexpr int kDefaultWidth = 640;
    static constexpr int kDefaultHeight = 960;
    static constexpr double kNominalFrameRate = 30;

    int stageWidth = kDefaultWidth;
    int stageHeight = kDefaultHeight;
    // The nominal rate the stage was authored at; the running rate can differ (0: no frames).
    double nominalFrameRate = kNominalFrameRate;
    double frameRate = kNominalFrameRate;
    // "high" or "low"; low turns smoothing of scaled pictures off.
    std::string quality = "high";
    // Views laid over the whole stage (our web views): drawn after everything in the stage and
    // hit before it. Their events go up to this layer, never into the stage.
    std::shared_ptr<Container> overlay = std::make_shared<Container>();
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine
