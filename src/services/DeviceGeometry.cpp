/*
 * Works out the screen's size in stage units by extending one side of the stage.
 */
#include "src/services/DeviceGeometry.h"

DeviceGeometry computeDeviceGeometry(int screenW, int screenH, const std::string& osName,
                                     int stageWidth, int stageHeight) {
    DeviceGeometry g{stageWidth, stageHeight, stageWidth, stageHeight};
    if (osName.find("Windows") != std::string::npos || screenW <= 0 || screenH <= 0) return g;
    // Compare H/W with the stage's aspect in integers, so an exact match is exact.
    long long lhs = static_cast<long long>(screenH) * stageWidth;
    long long rhs = static_cast<long long>(stageHeight) * screenW;
    if (lhs < rhs) {
        g.displayWidth = static_cast<int>(static_cast<double>(screenW) / screenH * stageHeight);
    } else if (lhs > rhs) {
        // The cast drops the fraction: 1080 x 1920 gives 1920 / 1080 * 640 = 1137 units, so
        // edgeShift is 88.5.
        g.displaynHeight = static_cast<int>(static_cast<double>(screenH) / screenW * stageWidth);
    }
    return g;
}
