#pragma once

#include <string>

// The physical screen in stage units: the stage is scaled to fit without distortion, so one
// of the two sizes stays the stage's and the other grows with the screen's aspect.
struct DeviceGeometry {
    int displayWidth = 640;
    int displaynHeight = 960;
    int stageWidth = 640;
    int stageHeight = 960;

    // How far each of the screen's top and bottom edges lies beyond the stage on a screen
    // taller than it: the edge controls move by this much.
    double edgeShift() const { return (displaynHeight - stageHeight) / 2.0; }
};

// screenW x screenH are the screen's pixels; osName is the system name (a Windows desktop
// always counts as exactly the stage).
DeviceGeometry computeDeviceGeometry(int screenW, int screenH, const std::string& osName,
                                     int stageWidth = 640, int stageHeight = 960);
